#include "foundation/cipher_key.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/crypto.h"
#include "engine/log.h"

namespace sandtown {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char* kKeyFileName = "cipher.key";

// The key is written whole into a private file beside the key file and then linked into
// place, so a crash or a kill at any moment leaves either no key file or the whole key, never
// an empty one. link() refuses an existing name, so a key file is never replaced.
void WriteKeyFile(const std::filesystem::path& file, const std::string& key) {
    std::string draft = file.string() + ".new-XXXXXX";
    const int fd = ::mkostemp(draft.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) throw std::runtime_error("cannot create the key file " + file.string() + ": " + std::strerror(errno));
    const std::string content = key + "\n";
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    const int linked = written && synced ? ::link(draft.c_str(), file.c_str()) : -1;
    const int linkError = errno;
    ::unlink(draft.c_str());
    if (!written || !synced) throw std::runtime_error("cannot write the key file " + file.string());
    if (linked != 0)
        throw std::runtime_error("cannot create the key file " + file.string() + ": " + std::strerror(linkError));
}

}  // namespace

std::string NewCipherKey() {
    // Rejection sampling keeps every character equally likely: 248 = 4 * 62.
    std::string key;
    while (key.size() < 32) {
        for (std::uint8_t byte : engine::crypto::RandomBytes(48)) {
            if (byte < 248 && key.size() < 32) key += kAlphabet[byte % kAlphabet.size()];
        }
    }
    return key;
}

bool IsWellFormedCipherKey(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of(kAlphabet) == std::string_view::npos;
}

std::filesystem::path CipherKeyFile(const std::filesystem::path& profileDirectory) {
    return profileDirectory / kKeyFileName;
}

CipherKey ReadCipherKey(const std::filesystem::path& profileDirectory) {
    if (const char* setting = std::getenv("SANDTOWN_KEY"); setting && *setting) {
        if (IsWellFormedCipherKey(setting)) return {setting, CipherKeySource::Setting};
        engine::Log::Error("SANDTOWN_KEY is set but is not 32 ASCII letters and digits; using the profile's key file");
    }

    const std::filesystem::path file = CipherKeyFile(profileDirectory);
    if (std::filesystem::exists(file)) {
        std::ifstream in(file);
        // A file that cannot be opened says nothing about the key in it.
        if (!in) throw std::runtime_error("cannot read the cipher key file " + file.string());
        std::string line;
        std::getline(in, line);
        // An editor on another system may end the line with CR, or leave blanks after the key.
        const std::string key = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        if (IsWellFormedCipherKey(key)) return {key, CipherKeySource::KeyFile};
        engine::Log::Error("the cipher key file " + file.string() + " does not hold a well-formed key");
    }
    return {NewCipherKey(), CipherKeySource::Made};
}

void WriteCipherKeyFile(const std::filesystem::path& profileDirectory, const std::string& key) {
    std::filesystem::create_directories(profileDirectory);
    WriteKeyFile(CipherKeyFile(profileDirectory), key);
}

}  // namespace sandtown
