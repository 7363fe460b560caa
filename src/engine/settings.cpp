/*
 * Parses text into a map of strings and converts a value only when it is asked for. FromFile reads
 * the file and hands its text to FromText, which fills the map; Text, Number and Flag then look
 * keys up there. A malformed number or flag is therefore logged at each lookup, not at load.
 */
#include "engine/settings.h"

#include <charconv>
#include <cmath>

#include "engine/line_reader.h"
#include "engine/log.h"
#include "engine/regular_file.h"
#include "engine/trim.h"

namespace engine {

Settings Settings::FromText(std::string_view text, std::string_view origin) {
    Settings settings;
    LineReader lines(text);
    while (const auto raw = lines.Next()) {
        const std::string_view line = TrimBlanks(*raw);
        const int number = lines.Number();
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        // An empty key counts as malformed too, so "=5" is skipped with the same warning.
        if (equals == std::string_view::npos || TrimBlanks(line.substr(0, equals)).empty()) {
            Log::Warning(std::string(origin) + ":" + std::to_string(number) + ": not a \"key = value\" line, skipped");
            continue;
        }
        // Only the first '=' splits, so "a=b=c" stores "b=c" under "a". A repeated key overwrites,
        // so its last line wins.
        settings.values_[std::string(TrimBlanks(line.substr(0, equals)))] = std::string(TrimBlanks(line.substr(equals + 1)));
    }
    return settings;
}

Settings Settings::FromFile(const std::filesystem::path& file) {
    const RegularFileText read = ReadRegularFile(file);
    switch (read.outcome) {
        case RegularFileText::Outcome::Absent:
            return {};
        case RegularFileText::Outcome::NotAFile:
            Log::Warning(file.string() + " is " + read.problem + ", not a settings file; using the defaults");
            return {};
        case RegularFileText::Outcome::Unreadable:
            Log::Warning("cannot read " + file.string() + " (" + read.problem + "); using the defaults");
            return {};
        case RegularFileText::Outcome::Read:
            break;
    }
    return FromText(read.text, file.string());
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    // A key with nothing after its '=' is still present, so it gives the empty string, not the
    // fallback.
    return found == values_.end() ? std::string(fallback) : found->second;
}

float Settings::Number(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const std::string& text = found->second;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check rejects "12px";
    // "inf" and "nan" do parse, and isfinite rejects them.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Log::Warning("setting " + std::string(key) + " = \"" + text + "\" is not a number; using the default");
        return fallback;
    }
    return value;
}

bool Settings::Flag(std::string_view key, bool fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // The match is exact and case-sensitive: "True" or "on" is logged and gives the fallback.
    if (found->second == "true" || found->second == "yes" || found->second == "1") return true;
    if (found->second == "false" || found->second == "no" || found->second == "0") return false;
    Log::Warning("setting " + std::string(key) + " = \"" + found->second + "\" is not true or false; using the default");
    return fallback;
}

}  // namespace engine
