// Number text that ignores the locale: decimal integers, and floats with at most 7 significant
// digits and "." as the decimal point.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandtown {

std::string FormatInt(long long value);
// The whole text must be a decimal integer ("-" allowed, no "+", blanks or separators) that
// fits in 32 bits; anything else, the empty text included, gives nothing.
std::optional<int> ParseInt(std::string_view text);

// At most 7 significant digits, no trailing zeros: "0", "25", "33.4".
std::string FormatFloat(float value);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace sandtown
