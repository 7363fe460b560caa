// Number text that ignores the locale: decimal integers, and floats with at most 7 significant
// digits and "." as the decimal point.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace sandtown {

// The whole text must be one number of the type: integers in decimal ("-" allowed, no "+",
// blanks or separators) that fit; anything else, the empty text included, gives nothing.
// Floating types also take "inf" and "nan": check them with std::isfinite where they matter.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last || text.empty()) return std::nullopt;
    return value;
}

std::string FormatInt(long long value);
inline std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

// At most 7 significant digits, no trailing zeros: "0", "25", "33.4".
std::string FormatFloat(float value);
inline std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

}  // namespace sandtown
