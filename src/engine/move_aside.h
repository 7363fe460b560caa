// Files that cannot be used are moved aside, never deleted, so a player can still get them back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileToMoveAside {
    std::filesystem::path path;
    // Files named after this one (SQLite's "-wal" and the like) that belong with it. They keep
    // following its new name, so that a moved database still opens with its log.
    std::vector<std::string> companions;
};

// Moves every file of the set (those that exist) to its own name followed by one suffix shared
// by the whole set: ".<why>-<local time>", with "-2", "-3" ... added when a name is taken.
// Companions move before their file, and the folders are written to disk after the moves, so
// that a power cut cannot undo them. Returns the suffix; throws std::runtime_error when a
// file cannot be moved.
std::string MoveAside(const std::vector<FileToMoveAside>& files, std::string_view why);

}  // namespace engine
