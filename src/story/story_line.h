// How the dialogue player reads a story line: its "*"-separated pieces, its line code, and
// its text as the characters it is typed out in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandtown::story_line {

// The pieces between the "*" separators, in order; two separators in a row give an empty
// piece, and a line without any is one piece.
std::vector<std::string> Split(std::string_view line);

// The three characters of a line code that count: the portrait set digit, the side marker and
// the expression digit. Whatever follows them is ignored; a missing or non-digit character
// reads as none.
struct LineCode {
    std::optional<int> portraitSet;
    char sideMarker = '\0';
    std::optional<int> expression;
};
LineCode ReadLineCode(std::string_view code);

// The text cut into whole UTF-8 characters, so typing never shows half of a Korean or Japanese
// character. A stray byte that starts no character stands alone.
std::vector<std::string> Characters(std::string_view text);

}  // namespace sandtown::story_line
