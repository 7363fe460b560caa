// A small writer of one-line JSON, enough for the scripted driver's answers.
#pragma once

#include <string>
#include <string_view>

namespace sandtown {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    // Always valid UTF-8: a broken sequence becomes U+FFFD; control characters are escaped.
    JsonWriter& String(std::string_view value);
    JsonWriter& Number(double value);
    JsonWriter& Integer(long long value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    const std::string& Text() const { return text_; }

private:
    void Separate();

    std::string text_;
    bool needComma_ = false;
};

}  // namespace sandtown
