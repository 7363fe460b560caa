/*
 * Builds JSON by appending to one string, with a single flag deciding where commas go. Nesting is
 * not tracked, so the caller must pair the Begin and End calls and write a Key before each value
 * in an object.
 */
#include "app/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/utf8.h"

namespace sandtown {

// In [1,2] the bracket clears the flag, 1 goes in bare and sets it, and 2 then gets its comma.
void JsonWriter::Separate() {
    if (needComma_) text_ += ',';
    needComma_ = true;
}

JsonWriter& JsonWriter::BeginObject() {
    Separate();
    text_ += '{';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    text_ += '}';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Separate();
    text_ += '[';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    text_ += ']';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    String(key);
    text_ += ':';
    // String has just set the flag; left so, the value would follow as "key":,1.
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    Separate();
    text_ += '"';
    // Readers of the answers expect strict UTF-8, and names or values may come from damaged files.
    for (unsigned char c : engine::ValidUtf8(value)) {
        switch (c) {
            case '"': text_ += "\\\""; break;
            case '\\': text_ += "\\\\"; break;
            case '\n': text_ += "\\n"; break;
            case '\r': text_ += "\\r"; break;
            case '\t': text_ += "\\t"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    text_ += escaped;
                } else {
                    text_ += static_cast<char>(c);
                }
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::Number(double value) {
    // JSON has no NaN or infinity. This comes before Separate because Null calls it itself, and
    // two calls would write two commas.
    if (!std::isfinite(value)) return Null();
    Separate();
    char buffer[32];
    // Gives the shortest text that reads back as the same double, whatever the locale, and no
    // terminating zero.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, end);
    return *this;
}

JsonWriter& JsonWriter::Integer(long long value) {
    Separate();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Separate();
    text_ += "null";
    return *this;
}

}  // namespace sandtown
