// Reading UTF-8 text one character at a time, and making outside text (deciphered values,
// files, names) valid UTF-8 before anything shows or sends it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct Utf8Character {
    char32_t code;     // U+FFFD for a byte that starts no well-formed character
    std::size_t size;  // the bytes it takes; 1 for such a byte, so reading goes on after it
};

// The character that starts at byte `at` of `text` (at < text.size()).
Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at);

// The text with every byte that does not start a valid UTF-8 sequence replaced by U+FFFD:
// stray continuation bytes, cut-off sequences, overlong forms, surrogates and values past
// U+10FFFF. Valid text comes back unchanged.
std::string ValidUtf8(std::string_view bytes);

}  // namespace engine
