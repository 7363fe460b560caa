/*
 * Writes into a stack buffer and copies up to the returned end, since std::to_chars adds no
 * terminating null.
 */
#include "foundation/number_text.h"

#include <charconv>
#include <system_error>

namespace sandtown {

std::string FormatInt(long long value) {
    // The longest value, -9223372036854775808, takes 20 characters.
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string FormatFloat(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, end);
}

}  // namespace sandtown
