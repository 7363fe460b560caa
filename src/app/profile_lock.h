// A profile is held by one running game at a time. Each game reads the store once and serves
// its values from memory, so two games on one profile would lose each other's progress, and
// two first starts would race in the key check. The game holds an exclusive lock on
// `profile.lock` in the profile folder from before it reads the key file or opens the store
// until it ends; the system lets go of it when the process dies, however it dies, so no lock
// outlives its game. The lock file stays in the profile: were it removed, a game that had just
// opened it would lock a file that is gone while the next game locks a new one, and both run.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace sandtown {

// Another running game holds the profile; this one has changed nothing there.
class ProfileInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ProfileLock {
public:
    // Makes the profile folder when there is none and takes the lock. Throws ProfileInUse when
    // another game holds it, std::runtime_error when the lock file cannot be used (a symbolic
    // link, a folder, a file system without locks).
    explicit ProfileLock(std::filesystem::path profileDirectory);
    ~ProfileLock();
    ProfileLock(ProfileLock&& other) noexcept;
    ProfileLock& operator=(ProfileLock&&) = delete;
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    const std::filesystem::path& Directory() const { return directory_; }

    static constexpr const char* kFileName = "profile.lock";

private:
    std::filesystem::path directory_;
    int fd_ = -1;
};

}  // namespace sandtown
