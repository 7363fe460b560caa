#include "foundation/number_text.h"

#include <charconv>
#include <system_error>

namespace sandtown {

std::string FormatInt(long long value) {
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last || text.empty()) return std::nullopt;
    return value;
}

std::string FormatFloat(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, end);
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.0f;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last || text.empty()) return std::nullopt;
    return value;
}

}  // namespace sandtown
