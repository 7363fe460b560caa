/*
 * Renames a set of files out of the way under one shared suffix, chosen before anything moves so
 * that no target name is in use. The folders are synced once all the renames are done. The first
 * rename that fails throws, and files moved before it keep their new names.
 */
#include "engine/move_aside.h"

#include <ctime>
#include <set>
#include <stdexcept>
#include <system_error>

#include "engine/sync_to_disk.h"

namespace engine {
namespace {

// Appends to the whole name, extension included: "save.db" and "-wal" give "save.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

// Looks at a symbolic link itself, so a dangling link still counts as a taken name.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Companion names are checked as well, because a rename would silently replace a file already
// there.
bool AnyTaken(const std::vector<FileToMoveAside>& files, const std::string& suffix) {
    for (const FileToMoveAside& file : files) {
        const std::filesystem::path target = WithSuffix(file.path, suffix);
        if (Exists(target)) return true;
        for (const std::string& companion : file.companions)
            if (Exists(WithSuffix(target, companion))) return true;
    }
    return false;
}

void Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) throw std::runtime_error("could not move " + from.string() + " aside: " + error.message());
}

}  // namespace

std::string MoveAside(const std::vector<FileToMoveAside>& files, std::string_view why) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);

    const std::string base = "." + std::string(why) + "-" + stamp;
    std::string suffix = base;
    // The stamp counts whole seconds, so a second move for the same reason within one second finds
    // its name taken and gets "-2", then "-3".
    for (int attempt = 2; AnyTaken(files, suffix); ++attempt) suffix = base + "-" + std::to_string(attempt);

    // A set, so a folder holding several of the files is synced once.
    std::set<std::filesystem::path> folders;
    for (const FileToMoveAside& file : files) {
        folders.insert(file.path.parent_path());
        const std::filesystem::path target = WithSuffix(file.path, suffix);
        // A log left behind next to a fresh file of the same name could be replayed into it.
        for (const std::string& companion : file.companions) {
            const std::filesystem::path from = WithSuffix(file.path, companion);
            // Checked apart from the main file: a companion is moved even when its main file no
            // longer exists.
            if (Exists(from)) Move(from, WithSuffix(target, companion));
        }
        if (Exists(file.path)) Move(file.path, target);
    }
    for (const std::filesystem::path& folder : folders) SyncToDisk(folder);
    return suffix;
}

}  // namespace engine
