/*
 * Stores drawn pictures as files of a fixed header, the picture's name and its raw pixels, and
 * reads them back only if every check passes. Loading goes from cheap checks to costly ones: the
 * header, the name, the sides, the file size, and last the pixels with their checksum. A load that
 * fails gives no picture, and the caller has to draw it. Storing writes a temporary file beside
 * the target and renames it; the first failure to write turns storing off for the life of the
 * cache object.
 */
#include "engine/picture_cache.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base_directory.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'S', 'T', 'P', 'I', 'C', 'T', 'R', '1'};
// Far above any picture the game draws; a header asking for more is damaged.
constexpr int kLargestSide = 8192;

// Written and read as raw memory, so the order and widths of the fields are the file format, in
// the machine's own byte order. The fields take 8 + 6 * 4 + 8 = 40 bytes, and unused brings the
// checksum to offset 32 with no hidden padding. A change here makes older files unreadable.
struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t nameLength;
    std::int32_t width;
    std::int32_t height;
    std::int32_t sliceBorder;
    std::uint32_t unused;
    std::uint64_t checksum;
};

// Word at a time, so checking a full-screen picture costs about a millisecond.
std::uint64_t Checksum(const ImageData& image) {
    // The sides and border go into the start value, so pixels of 4 by 1 and of 1 by 4 differ in
    // checksum though their bytes are the same.
    std::uint64_t h = 0x243F6A8885A308D3ULL ^ (static_cast<std::uint64_t>(image.width) << 32) ^
                      static_cast<std::uint32_t>(image.height) ^ (static_cast<std::uint64_t>(image.sliceBorder) << 16);
    auto mix = [&h](std::uint64_t word) {
        h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
    };
    const std::uint8_t* bytes = image.rgba.data();
    const std::size_t size = image.rgba.size();
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, which would break the aliasing rules.
        std::memcpy(&word, bytes + i, 8);
        mix(word);
    }
    // The 0 to 7 bytes left over, padded with zeros: 20 bytes make two words and a tail of 4.
    // Mixing in the size tells padding from real zero bytes.
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    mix(tail ^ size);
    return h;
}

// Picture names become file names; a name that could leave the folder is never cached.
bool UsableAsFileName(std::string_view name) {
    // Rules out "." and ".." as well as hidden files; the slash is refused below, as it is not
    // among the allowed characters.
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

// Succeeds only with exactly the size asked for. One read may give less, so it goes on from where
// it stopped; the end of the file before that counts as failure.
bool ReadAll(int fd, void* to, std::size_t size) {
    auto* out = static_cast<char*>(to);
    while (size > 0) {
        const ssize_t got = ::read(fd, out, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        out += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const void* from, std::size_t size) {
    const auto* in = static_cast<const char*>(from);
    while (size > 0) {
        const ssize_t put = ::write(fd, in, size);
        if (put < 0 && errno == EINTR) continue;
        // A partial write is continued by the next turn; only an error or no progress at all ends
        // it.
        if (put <= 0) return false;
        in += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// Sole owner of a descriptor, which may be negative after a failed open. Copying is barred because
// two owners would close the same number twice.
class File {
public:
    explicit File(int fd) : fd_(fd) {}
    ~File() {
        if (fd_ >= 0) ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    int Get() const { return fd_; }
    // Closes now, for the writer, which must know that the close went well.
    bool Close() {
        const int fd = fd_;
        // Given up before the close, so the destructor cannot close a number that the system may
        // have handed out again.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

std::filesystem::path PictureCache::DefaultDirectory() {
    if (auto cache = BaseDirectory("XDG_CACHE_HOME", ".cache")) return *cache / "sandtown";
    return std::filesystem::temp_directory_path() / "sandtown-cache";
}

std::filesystem::path PictureCache::FileOf(std::string_view name) const {
    // The suffix is added to the whole name, so "a.b" becomes "a.b.picture".
    return directory_ / (std::string(name) + ".picture");
}

std::optional<ImageData> PictureCache::Load(std::string_view name) const {
    if (!UsableAsFileName(name)) return std::nullopt;
    const std::filesystem::path path = FileOf(name);
    File file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;  // not made yet
    auto damaged = [&path](const char* why) {
        Log::Info("the cached picture " + path.string() + " is " + why + "; it is made again");
        return std::nullopt;
    };
    struct stat status{};
    if (::fstat(file.Get(), &status) != 0) return std::nullopt;
    Header header{};
    if (!ReadAll(file.Get(), &header, sizeof header)) return damaged("short");
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return damaged("not a picture");
    // Another version of the drawing code, or another picture's file: expected, not a fault.
    if (header.version != version_ || header.nameLength != name.size()) return std::nullopt;
    std::string storedName(name.size(), '\0');
    if (!ReadAll(file.Get(), storedName.data(), storedName.size())) return damaged("short");
    if (storedName != name) return std::nullopt;
    if (header.width <= 0 || header.height <= 0 || header.width > kLargestSide || header.height > kLargestSide ||
        header.sliceBorder < 0)
        return damaged("damaged");
    const std::size_t pixels = static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) * 4;
    // Checked before the pixels get memory, so a wrong header cannot cause a large allocation. A
    // picture of 2 by 2 named "stone" must take 40 + 5 + 16 = 61 bytes. Sides within the limit
    // keep the pixels to 256 MiB at most.
    if (static_cast<std::uint64_t>(status.st_size) != sizeof header + name.size() + pixels)
        return damaged("of the wrong size");
    ImageData image;
    image.width = header.width;
    image.height = header.height;
    image.sliceBorder = header.sliceBorder;
    image.rgba.resize(pixels);
    if (!ReadAll(file.Get(), image.rgba.data(), pixels)) return damaged("short");
    // Covers the sides, border and pixels; the version and name were compared with the expected
    // ones above.
    if (Checksum(image) != header.checksum) return damaged("damaged");
    return image;
}

void PictureCache::Store(std::string_view name, const ImageData& image) const {
    // An unusable name or an empty picture is skipped without a message and does not turn storing
    // off.
    if (unwritable_ || !UsableAsFileName(name) || image.width <= 0 || image.height <= 0) return;
    auto cannot = [this](const std::string& why) {
        unwritable_ = true;
        Log::Info("made pictures are not kept for the next start: " + why);
    };
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error) return cannot("cannot make " + directory_.string() + ": " + error.message());

    const std::filesystem::path path = FileOf(name);
    std::string temporary = path.string() + ".XXXXXX";
    // mkostemp replaces the six X in place, so temporary then holds the real name for the rename
    // or unlink. Being in the same folder keeps the rename within one file system, where it is
    // atomic.
    File file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) return cannot("cannot write into " + directory_.string() + ": " + std::strerror(errno));

    // Zeroed first, so the unused field has a fixed value in the file.
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = version_;
    header.nameLength = static_cast<std::uint32_t>(name.size());
    header.width = image.width;
    header.height = image.height;
    header.sliceBorder = image.sliceBorder;
    header.checksum = Checksum(image);
    const bool written = WriteAll(file.Get(), &header, sizeof header) && WriteAll(file.Get(), name.data(), name.size()) &&
                         WriteAll(file.Get(), image.rgba.data(), image.rgba.size());
    // Saved now, since closing can change errno.
    const int writeError = errno;
    // Close stands first so that it runs even after a failed write. It can itself report a write
    // that failed late.
    if (!file.Close() || !written) {
        ::unlink(temporary.c_str());
        return cannot("cannot write " + path.string() + ": " + std::strerror(written ? errno : writeError));
    }
    // Replaces an older file in one step; a process that has the old one open goes on reading the
    // old content.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        cannot("cannot write " + path.string() + ": " + std::strerror(renameError));
    }
}

}  // namespace engine
