#include "engine/line_breaking.h"

#include <cstdint>

#include "engine/utf8.h"

namespace engine {
namespace {

struct Glyph {
    std::string_view bytes;
    char32_t code;
};

std::vector<Glyph> Decode(std::string_view text) {
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character c = Utf8CharacterAt(text, i);
        glyphs.push_back({text.substr(i, c.size), c.code});
        i += c.size;
    }
    return glyphs;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Ideographs, kana and full-width forms: a line may break on either side of them.
bool BreaksAround(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) ||   // kana
           (c >= 0x3400 && c <= 0x9FFF) ||   // ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x3000 && c <= 0x303F);     // CJK punctuation
}

// Marks that must not start a line: closing brackets and punctuation, the small kana, the
// prolonged sound mark, the iteration marks and the wave dash.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！‼⁇⁈⁉ー〜～゠」』）］｝〕〉》】〙〗〟’”｠»々〻ゝゞヽヾ…‥!?),.:;%]}"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ｡､｣ｧｨｩｪｫｬｭｮｯｰ";
    return kClosing.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF);  // small katakana
}

// Marks that must not end a line.
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"「『（［｛〔〈《【(";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }

// Whether a line may break between glyphs a and b (the blank case is handled apart).
bool MayBreakBetween(char32_t a, char32_t b) {
    if (NoBreakBefore(b) || NoBreakAfter(a)) return false;
    // A number keeps its unit and the colon of its label: "3個", "マナストーン：100".
    if (IsDigit(a) || (IsDigit(b) && (a == U'：' || a == U':'))) return false;
    return BreaksAround(a) || BreaksAround(b);
}

// Whether a line may break at the blank `at`: not when a mark that must not start a line
// follows the blanks ("Reward :", "Prêt ?").
bool MayBreakAtBlank(const std::vector<Glyph>& glyphs, std::size_t at) {
    while (at < glyphs.size() && IsBlank(glyphs[at].code)) ++at;
    return at == glyphs.size() || !NoBreakBefore(glyphs[at].code);
}

std::string Join(const std::vector<Glyph>& glyphs, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += glyphs[i].bytes;
    return text;
}

void BreakParagraph(std::string_view paragraph, int maxWidth, const TextMeasure& measure, std::vector<std::string>& lines,
                    bool& wordBroken) {
    const std::vector<Glyph> glyphs = Decode(paragraph);
    std::size_t start = 0;
    while (start < glyphs.size()) {
        // The longest run from `start` that fits, ending at a break opportunity if there is one.
        std::size_t lastBreak = 0;       // the end of the line at the last opportunity (0: none)
        std::size_t resumeAfterBreak = 0;
        std::size_t end = start;
        while (end < glyphs.size()) {
            const std::size_t next = end + 1;
            if (measure(Join(glyphs, start, next)) > maxWidth && end > start) break;
            end = next;
            if (end < glyphs.size()) {
                if (IsBlank(glyphs[end].code)) {
                    if (MayBreakAtBlank(glyphs, end)) {
                        lastBreak = end;
                        resumeAfterBreak = end + 1;
                    }
                } else if (!IsBlank(glyphs[end - 1].code) && MayBreakBetween(glyphs[end - 1].code, glyphs[end].code)) {
                    lastBreak = end;
                    resumeAfterBreak = end;
                }
            }
        }
        if (end >= glyphs.size()) {
            lines.push_back(Join(glyphs, start, glyphs.size()));
            return;
        }
        if (lastBreak <= start) wordBroken = true;
        std::size_t lineEnd = lastBreak > start ? lastBreak : end;
        std::size_t resume = lastBreak > start ? resumeAfterBreak : end;
        // Trailing blanks of a broken line are dropped, and so are leading ones of the next.
        while (lineEnd > start && IsBlank(glyphs[lineEnd - 1].code)) --lineEnd;
        lines.push_back(Join(glyphs, start, lineEnd));
        while (resume < glyphs.size() && IsBlank(glyphs[resume].code)) ++resume;
        start = resume;
    }
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const TextMeasure& measure,
                                    bool* wordBroken) {
    std::vector<std::string> lines;
    bool broken = false;
    std::size_t from = 0;
    while (true) {
        const std::size_t newline = text.find('\n', from);
        const std::string_view paragraph = text.substr(from, newline == std::string_view::npos ? text.size() - from : newline - from);
        if (paragraph.empty()) {
            lines.emplace_back();
        } else {
            BreakParagraph(paragraph, maxWidth, measure, lines, broken);
        }
        if (newline == std::string_view::npos) break;
        from = newline + 1;
    }
    if (wordBroken) *wordBroken = broken;
    return lines;
}

}  // namespace engine
