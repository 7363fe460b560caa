#include "foundation/cipher_key.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/crypto.h"
#include "engine/errors.h"
#include "engine/log.h"
#include "engine/regular_file.h"
#include "engine/sync_to_disk.h"
#include "engine/trim.h"

namespace sandtown {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char* kKeyFileName = "cipher.key";

engine::WriteError KeyFileError(const char* doing, const std::filesystem::path& file, int error) {
    return engine::WriteError(doing + file.string() + ": " + std::strerror(error), engine::WriteFailureOf(error));
}

// The key is written whole into a private file beside the key file and then linked into
// place, so a crash or a kill at any moment leaves either no key file or the whole key, never
// an empty one; the folder is synced after, so a power cut does not take the link back.
// link() refuses an existing name, so a key file is never replaced.
void WriteKeyFile(const std::filesystem::path& file, const std::string& key) {
    std::string draft = file.string() + ".new-XXXXXX";
    const int fd = ::mkostemp(draft.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) throw KeyFileError("cannot create the key file ", file, errno);
    const std::string content = key + "\n";
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    const bool synced = ::fsync(fd) == 0;
    const int writeError = errno;
    ::close(fd);
    const int linked = written && synced ? ::link(draft.c_str(), file.c_str()) : -1;
    const int linkError = errno;
    ::unlink(draft.c_str());
    engine::SyncToDisk(file.parent_path());
    if (!written || !synced) throw KeyFileError("cannot write the key file ", file, writeError);
    // A key file there already is no passing trouble of the disk.
    if (linked != 0 && linkError == EEXIST)
        throw std::runtime_error("cannot create the key file " + file.string() + ": " + std::strerror(linkError));
    if (linked != 0) throw KeyFileError("cannot create the key file ", file, linkError);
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

std::string_view KeyIn(std::string_view text) {
    // Editors add a byte-order mark, blank lines, blanks or a CR line end around a pasted key.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start);
    return engine::TrimBlanks(text.substr(0, text.find('\n')));
}

CipherKey ReadCipherKey(const std::filesystem::path& profileDirectory) {
    if (const char* setting = std::getenv("SANDTOWN_KEY"); setting && *setting) {
        const std::string_view key = KeyIn(setting);
        if (IsWellFormedCipherKey(key)) return {std::string(key), CipherKeySource::Setting};
        throw std::runtime_error("SANDTOWN_KEY is set but does not hold 32 ASCII letters and digits, so the profile " +
                                 profileDirectory.string() +
                                 " was left as it was; set it to the profile's key, or unset it to use the profile's "
                                 "key file");
    }

    const std::filesystem::path file = CipherKeyFile(profileDirectory);
    const engine::RegularFileText read = engine::ReadRegularFile(file);
    switch (read.outcome) {
        case engine::RegularFileText::Outcome::Absent:
            return {NewCipherKey(), CipherKeySource::Made};
        case engine::RegularFileText::Outcome::Unreadable:
            // A file that cannot be read says nothing about the key in it.
            throw std::runtime_error("cannot read the cipher key file " + file.string() + ": " + read.problem);
        case engine::RegularFileText::Outcome::NotAFile:
            engine::Log::Error("the cipher key file " + file.string() + " is " + read.problem + ", not a key file");
            break;
        case engine::RegularFileText::Outcome::Read:
            if (const std::string_view key = KeyIn(read.text); IsWellFormedCipherKey(key))
                return {std::string(key), CipherKeySource::KeyFile};
            engine::Log::Error("the cipher key file " + file.string() + " does not hold a well-formed key");
            break;
    }
    return {NewCipherKey(), CipherKeySource::Damaged};
}

void WriteCipherKeyFile(const std::filesystem::path& profileDirectory, const std::string& key) {
    std::filesystem::create_directories(profileDirectory);
    WriteKeyFile(CipherKeyFile(profileDirectory), key);
}

}  // namespace sandtown
