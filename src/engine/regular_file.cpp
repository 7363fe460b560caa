/*
 * Reads a whole file into a string, but only if it is a regular one, and otherwise says what is
 * there instead. The kind is checked on the opened descriptor; the path is looked at again only
 * when opening failed, to explain why.
 */
#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other than a file";
}

// Needs a valid descriptor, so it is created only after the check that open succeeded. It covers
// every return after that.
class ClosedAtEnd {
public:
    explicit ClosedAtEnd(int fd) : fd_(fd) {}
    ~ClosedAtEnd() { ::close(fd_); }
    ClosedAtEnd(const ClosedAtEnd&) = delete;
    ClosedAtEnd& operator=(const ClosedAtEnd&) = delete;

private:
    int fd_;
};

RegularFileText Unreadable(int error) { return {RegularFileText::Outcome::Unreadable, {}, std::strerror(error)}; }

}  // namespace

// Nothing at the path also gives no answer, so an empty result does not prove that a file exists.
std::optional<std::string> NotARegularFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    // lstat describes the link itself; stat then overwrites info with the target, so a link to a
    // regular file counts as one.
    if (S_ISLNK(info.st_mode) && ::stat(path.c_str(), &info) != 0)
        return errno == ELOOP ? "a loop of links" : "a link to nothing";
    if (S_ISREG(info.st_mode)) return std::nullopt;
    return KindOf(info.st_mode);
}

RegularFileText ReadRegularFile(const std::filesystem::path& file) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved because the calls in NotARegularFile can change errno.
        const int error = errno;
        // Asked before ENOENT is looked at: opening a link to nothing gives ENOENT too, and would
        // pass for an absent file.
        if (auto what = NotARegularFile(file)) return {RegularFileText::Outcome::NotAFile, {}, *what};
        if (error == ENOENT) return {RegularFileText::Outcome::Absent, {}, {}};
        return Unreadable(error);
    }
    const ClosedAtEnd closer(fd);
    struct stat info {};
    // Asks about the descriptor, so the answer holds for what is read below even if the path is
    // replaced meanwhile.
    if (::fstat(fd, &info) != 0) return Unreadable(errno);
    if (!S_ISREG(info.st_mode)) return {RegularFileText::Outcome::NotAFile, {}, KindOf(info.st_mode)};
    // Only the open needed the flag; the reads below are to wait for data as usual.
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) return Unreadable(errno);

    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // An error midway discards the text read so far, so a caller never gets part of a file as
        // Read.
        if (got < 0) return Unreadable(errno);
        if (got == 0) return {RegularFileText::Outcome::Read, std::move(text), {}};
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace engine
