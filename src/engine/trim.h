// Text without the blanks around it (spaces, tabs and the carriage return of a Windows line).
#pragma once

#include <string_view>

namespace engine {

inline std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace engine
