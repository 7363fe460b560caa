// The cipher key of a profile: a setting of 32 ASCII letters and digits, never in the source
// and never logged.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sandtown {

enum class CipherKeySource {
    Setting,  // SANDTOWN_KEY
    KeyFile,  // the profile's key file, holding a well-formed key
    Damaged,  // a key file that holds no well-formed key, or is no regular file: a key just made
    Made,     // no setting and no key file: a key just made, not written anywhere yet
};

struct CipherKey {
    std::string text;
    CipherKeySource source;
};

// The key in the text of a key file or of the setting: its first line that is not blank,
// without a byte-order mark before it or blanks, tabs and a CR around it.
std::string_view KeyIn(std::string_view text);

// The key from the setting SANDTOWN_KEY when it is set; else the one in the profile's key
// file; else a new key, with a log line when a key file is there but holds no well-formed key
// or is no regular file (a FIFO, a folder, a link to nothing). Reads only and never waits:
// nothing is written or moved. Throws std::runtime_error when the setting does not hold a
// well-formed key, or when the key file is there but cannot be read.
CipherKey ReadCipherKey(const std::filesystem::path& profileDirectory);

// A new key from the cryptographic random source.
std::string NewCipherKey();

// The profile's key file, whether it exists or not.
std::filesystem::path CipherKeyFile(const std::filesystem::path& profileDirectory);

// Creates the key file with mode 0600; throws std::runtime_error when one is there already, and
// engine::WriteError when it cannot be written (a full disk, a folder that cannot be written).
void WriteCipherKeyFile(const std::filesystem::path& profileDirectory, const std::string& key);

bool IsWellFormedCipherKey(std::string_view text);

}  // namespace sandtown
