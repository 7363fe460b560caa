// Files of the profile that a player or another program may have replaced by something else:
// a FIFO or a device would keep a reader waiting or never end, and a folder or a link to
// nothing holds no text. Such a file is opened without waiting and read only when it is a
// regular file (or a link to one).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct RegularFileText {
    enum class Outcome {
        Absent,      // nothing by that name
        Read,        // a regular file, whole in `text`
        NotAFile,    // something else by that name: `problem` says what
        Unreadable,  // a regular file that could not be opened or read: `problem` says why
    };
    Outcome outcome;
    std::string text;
    std::string problem;
};

RegularFileText ReadRegularFile(const std::filesystem::path& file);

// What is at `path` when something is there but no regular file ("a FIFO", "a folder", "a
// link to nothing", ...); nothing when a regular file is there or nothing at all. Opens nothing.
std::optional<std::string> NotARegularFile(const std::filesystem::path& path);

}  // namespace engine
