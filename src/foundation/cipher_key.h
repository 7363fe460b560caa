// The cipher key of a profile: a setting of 32 ASCII letters and digits, never in the source
// and never logged.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sandtown {

enum class CipherKeySource {
    Setting,  // SANDTOWN_KEY, set and well formed
    KeyFile,  // the profile's key file, holding a well-formed key
    Made,     // neither: a key just made, not written anywhere yet
};

struct CipherKey {
    std::string text;
    CipherKeySource source;
};

// The key from the setting SANDTOWN_KEY when it is set and well formed; else the one in the
// profile's key file, whose trailing blanks, CR and LF are not part of it; else a new key, with
// a log line when a key file is there but holds no well-formed key. Reads only: nothing is
// written or moved. Throws std::runtime_error when the key file is there but cannot be opened.
CipherKey ReadCipherKey(const std::filesystem::path& profileDirectory);

// A new key from the cryptographic random source.
std::string NewCipherKey();

// The profile's key file, whether it exists or not.
std::filesystem::path CipherKeyFile(const std::filesystem::path& profileDirectory);

// Creates the key file with mode 0600; throws std::runtime_error when one is there already or
// it cannot be written.
void WriteCipherKeyFile(const std::filesystem::path& profileDirectory, const std::string& key);

bool IsWellFormedCipherKey(std::string_view text);

}  // namespace sandtown
