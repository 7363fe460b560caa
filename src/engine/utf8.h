// Text from outside the program (deciphered values, files, names) is taken as UTF-8 only after
// its broken sequences are replaced, so everything that shows or sends it gets valid text.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text with every byte that does not start a valid UTF-8 sequence replaced by U+FFFD:
// stray continuation bytes, cut-off sequences, overlong forms, surrogates and values past
// U+10FFFF. Valid text comes back unchanged.
std::string ValidUtf8(std::string_view bytes);

}  // namespace engine
