// Text without the blanks around it (spaces, tabs and the carriage return of a Windows line).
#pragma once

#include <string_view>

namespace engine {

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

inline std::string_view TrimBlanksEnd(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return TrimBlanksEnd(text);
}

}  // namespace engine
