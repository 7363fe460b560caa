/*
 * Cuts the raw script text for the dialogue player: a line into its pieces, a code into its three
 * fields, and a text into whole characters.
 */
#include "story/story_line.h"

namespace sandtown::story_line {
namespace {

std::optional<int> Digit(std::string_view code, std::size_t at) {
    if (at >= code.size() || code[at] < '0' || code[at] > '9') return std::nullopt;
    return code[at] - '0';
}

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

// "a**b" gives "a", "" and "b", and a star at the end leaves a last empty piece, so the result is
// never empty.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t star = line.find('*', start);
        // Without a further star the count is far too large, and `substr` cuts it to the rest of
        // the line.
        pieces.emplace_back(line.substr(start, star - start));
        if (star == std::string_view::npos) return pieces;
        start = star + 1;
    }
}

LineCode ReadLineCode(std::string_view code) {
    return {Digit(code, 0), code.size() > 1 ? code[1] : '\0', Digit(code, 2)};
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        if (!ContinuesCharacter(text[i]))
            while (end < text.size() && ContinuesCharacter(text[end])) ++end;
        characters.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return characters;
}

}  // namespace sandtown::story_line
