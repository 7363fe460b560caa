// Reads a text line by line. "\n" ends a line and is not part of it; the carriage return of
// a Windows line stays for the reader to trim. A last line without "\n" is a line too, unless
// the text is still arriving in pieces (NextComplete).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    // The next line, or nothing once the text is read.
    std::optional<std::string_view> Next() {
        if (rest_.empty()) return std::nullopt;
        const auto end = rest_.find('\n');
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        ++number_;
        return line;
    }

    // The next line that has its "\n", or nothing; what follows the last one stays in Rest().
    std::optional<std::string_view> NextComplete() {
        if (rest_.find('\n') == std::string_view::npos) return std::nullopt;
        return Next();
    }

    // The number of the line read last, from 1.
    int Number() const { return number_; }
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

}  // namespace engine
