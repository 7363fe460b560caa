// Breaking a text into lines that fit a width, for Latin, Korean, Japanese and Chinese text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Width of a piece of text, in whatever unit `maxWidth` is given in.
using TextMeasure = std::function<int(std::string_view)>;

// "\n" always breaks. Otherwise lines break at blanks (which are dropped at the break), and
// between ideographs and kana, but never before closing punctuation (。、」？ :), a small kana
// or the prolonged sound mark (ゃ ッ ー), even across a blank, nor after opening brackets, nor
// between a number and its unit or the colon of its label. A word wider than the line breaks between characters, and then
// `wordBroken`, when given, is set.
std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const TextMeasure& measure,
                                    bool* wordBroken = nullptr);

}  // namespace engine
