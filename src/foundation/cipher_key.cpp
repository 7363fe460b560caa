#include "foundation/cipher_key.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

std::string NewKey() {
    // Rejection sampling keeps every character equally likely: 248 = 4 * 62.
    std::string key;
    while (key.size() < 32) {
        for (std::uint8_t byte : engine::crypto::RandomBytes(48)) {
            if (byte < 248 && key.size() < 32) key += kAlphabet[byte % kAlphabet.size()];
        }
    }
    return key;
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path aside = file.string() + ".damaged-" + stamp;
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = file.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    return aside;
}

void WriteKeyFile(const std::filesystem::path& file, const std::string& key) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create the key file " + file.string() + ": " + std::strerror(errno));
    const std::string content = key + "\n";
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!written || !synced) throw std::runtime_error("cannot write the key file " + file.string());
}

}  // namespace

bool IsWellFormedCipherKey(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of(kAlphabet) == std::string_view::npos;
}

std::string LoadOrCreateCipherKey(const std::filesystem::path& profileDirectory) {
    if (const char* setting = std::getenv("SANDTOWN_KEY"); setting && *setting) {
        if (IsWellFormedCipherKey(setting)) return setting;
        engine::Log::Error("SANDTOWN_KEY is set but is not 32 ASCII letters and digits; using the profile's key file");
    }

    std::filesystem::create_directories(profileDirectory);
    const std::filesystem::path file = profileDirectory / kKeyFileName;
    if (std::filesystem::exists(file)) {
        std::ifstream in(file);
        std::string key;
        std::getline(in, key);
        if (IsWellFormedCipherKey(key)) return key;
        const std::filesystem::path aside = AsideName(file);
        std::filesystem::rename(file, aside);
        engine::Log::Error("the cipher key file is damaged; it was moved to " + aside.string() +
                           " and a new key was made (protected values read as their defaults)");
    }
    const std::string key = NewKey();
    WriteKeyFile(file, key);
    return key;
}

}  // namespace sandtown
