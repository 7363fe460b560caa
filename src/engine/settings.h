// Settings: "key = value" lines from one file, each read with the default the code gives it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    Settings() = default;
    // Blank lines and lines starting with '#' are skipped; a line without '=' is logged and
    // skipped. A missing file is no settings at all, and so is one that cannot be read or is no
    // regular file (a FIFO, a folder), with a log line.
    static Settings FromText(std::string_view text, std::string_view origin);
    static Settings FromFile(const std::filesystem::path& file);

    // A value that is absent reads as the default; one that does not parse reads as the
    // default with a log line naming the key.
    std::string Text(std::string_view key, std::string_view fallback) const;
    float Number(std::string_view key, float fallback) const;
    bool Flag(std::string_view key, bool fallback) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
