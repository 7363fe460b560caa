/*
 * Makes the profile folder, opens its lock file and takes an exclusive flock, all in the
 * constructor, so an object that exists holds the lock until it is destroyed or moved from.
 * Failures become exceptions that name the folder.
 */
#include "app/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace sandtown {

ProfileLock::ProfileLock(std::filesystem::path profileDirectory) : directory_(std::move(profileDirectory)) {
    const std::filesystem::path file = directory_ / kFileName;
    auto cannot = [&](const std::string& why) {
        return std::runtime_error("cannot open the profile " + directory_.string() + ": " + why);
    };
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error) throw cannot("the folder cannot be made: " + error.message());

    // O_CLOEXEC matters because a flock belongs to the open file: a child program that inherited
    // the descriptor would keep the profile locked.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        if (errno == ELOOP) throw cannot("its lock file " + file.string() + " is a symbolic link; remove it and start again");
        throw cannot("its lock file " + file.string() + " cannot be opened: " + std::strerror(errno));
    }
    int locked;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;
    // Kept before close, which may change errno. The descriptor is closed by hand since no
    // destructor runs when a constructor throws.
    const int why = errno;
    ::close(fd_);
    fd_ = -1;
    if (why == EWOULDBLOCK)
        throw ProfileInUse("another running game holds the profile " + directory_.string() +
                           ",\nso this one changed nothing there and stops. Close the other game first,\n"
                           "or give this one another profile with --profile DIR.");
    throw cannot("its lock file " + file.string() + " cannot be locked: " + std::strerror(why));
}

ProfileLock::~ProfileLock() {
    if (fd_ >= 0) ::close(fd_);
}

// The source is left at -1, so its destructor closes nothing.
ProfileLock::ProfileLock(ProfileLock&& other) noexcept
    : directory_(std::move(other.directory_)), fd_(std::exchange(other.fd_, -1)) {}

}  // namespace sandtown
