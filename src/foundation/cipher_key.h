// The cipher key of a profile: a setting of 32 ASCII letters and digits, never in the source
// and never logged.
#pragma once

#include <filesystem>
#include <string>

namespace sandtown {

// The key from the setting SANDTOWN_KEY when it is set and well formed; else the key file
// in the profile directory, created from the cryptographic random source on first use with
// mode 0600. A key file that is not a well-formed key is moved aside (never deleted) and a new
// key is made; values protected with the old key then read as their defaults.
std::string LoadOrCreateCipherKey(const std::filesystem::path& profileDirectory);

bool IsWellFormedCipherKey(std::string_view text);

}  // namespace sandtown
