/*
 * Decodes UTF-8 strictly: a sequence is accepted whole, or its first byte alone is reported as
 * stray. A reader therefore moves on by at least one byte and can pick up the next good character,
 * which is how ValidUtf8 rebuilds a text.
 */
#include "engine/utf8.h"

namespace engine {

Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at) {
    constexpr Utf8Character kStray{U'\uFFFD', 1};
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    // Continuation bytes (80 to BF) and the leads C0, C1 and F5 to FF start nothing valid and get
    // size 0.
    const std::size_t size = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    if (size == 0 || at + size > text.size()) return kStray;
    // Keeps the lead's payload bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> size);
    for (std::size_t k = 1; k < size; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return kStray;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const bool overlong = (size == 3 && code < 0x800) || (size == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return kStray;
    return {code, size};
}

std::string ValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Character character = Utf8CharacterAt(bytes, i);
        // A stray byte reads as U+FFFD of one byte; a real U+FFFD takes three and is kept.
        if (character.size == 1 && character.code == U'\uFFFD') text += "\xEF\xBF\xBD";
        else text.append(bytes.substr(i, character.size));
        i += character.size;
    }
    return text;
}

}  // namespace engine
