/*
 * Passes reads and writes to the current world's preference store and adds the text forms that
 * some values need. Protected values go through VariableManager's Encrypt and Decrypt, so its
 * cipher key has to be set first; flags and codes are kept as plain text. A protected value, flag
 * or code that cannot be read is logged through ReportDamaged and replaced by a fallback for that
 * call only.
 */
#include "foundation/saved_values.h"

#include <exception>

#include "engine/log.h"
#include "engine/world.h"
#include "foundation/number_text.h"
#include "foundation/variable_manager.h"

namespace sandtown::saved {
namespace {

engine::PreferenceStore& Store() { return engine::World::Current().Prefs(); }

void ReportDamaged(std::string_view key, std::string_view why, std::string_view fallback) {
    engine::Log::Warning("saved value \"" + std::string(key) + "\" " + std::string(why) + "; reading \"" +
                         std::string(fallback) + "\" instead");
}

// Text made of blanks alone gives an empty string. For " True\n" first is 1 and last is 4, so
// substr(1, 4) yields "True".
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return std::string(text.substr(first, last - first + 1));
}

// Folds only ASCII A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

int ReadInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
void WriteInt(std::string_view key, int value) { Store().SetInt(key, value); }
float ReadFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
void WriteFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string ReadText(std::string_view key, std::string_view fallback) { return Store().GetString(key, fallback); }
void WriteText(std::string_view key, std::string_view value) { Store().SetString(key, value); }

int ReadProtectedInt(std::string_view key, int fallback) {
    const std::string fallbackText = FormatInt(fallback);
    const std::string stored = Store().GetString(key, fallbackText);
    // Covers an absent key too, since GetString then gives fallbackText. Cipher text cannot be
    // mistaken for it: Base64 over the 16-byte IV alone takes 24 characters, and an int's decimal
    // text at most 11.
    if (stored == fallbackText) return fallback;
    try {
        if (auto value = ParseInt(VariableManager::Decrypt(stored))) return *value;
        ReportDamaged(key, "does not hold a whole number", fallbackText);
    } catch (const std::exception& error) {
        // An unset cipher key lands here as well, because the logic_error from CipherKey is a
        // std::exception.
        ReportDamaged(key, std::string("cannot be deciphered (") + error.what() + ")", fallbackText);
    }
    return fallback;
}

// Encrypt runs before SetString, so when it throws, for instance without a key, the old value
// stays stored. Unlike in a read, the error reaches the caller.
void WriteProtectedInt(std::string_view key, int value) { Store().SetString(key, VariableManager::Encrypt(value)); }

std::string ReadProtectedText(std::string_view key, std::string_view fallback) {
    const std::string stored = Store().GetString(key, fallback);
    if (stored == fallback) return std::string(fallback);
    try {
        return VariableManager::Decrypt(stored);
    } catch (const std::exception& error) {
        ReportDamaged(key, std::string("cannot be deciphered (") + error.what() + ")", fallback);
    }
    return std::string(fallback);
}

// The value must not be empty: Encrypt throws on it before anything is stored.
void WriteProtectedText(std::string_view key, std::string_view value) {
    Store().SetString(key, VariableManager::Encrypt(value));
}

bool ReadFlag(std::string_view key) {
    const std::string flag = Trimmed(Store().GetString(key, "false"));
    if (EqualsIgnoringCase(flag, "true")) return true;
    // A stored text of blanks alone is reported here, while an absent key reads as "false" without
    // a log line.
    if (!EqualsIgnoringCase(flag, "false")) ReportDamaged(key, "is neither true nor false", "false");
    return false;
}

void WriteFlag(std::string_view key, bool value) { Store().SetString(key, value ? "True" : "False"); }

int ReadCode(std::string_view key) {
    if (auto code = ParseInt(Store().GetString(key, "0"))) return *code;
    ReportDamaged(key, "does not hold a whole number", "0");
    return 0;
}

void WriteCode(std::string_view key, int value) { Store().SetString(key, FormatInt(value)); }

}  // namespace sandtown::saved
