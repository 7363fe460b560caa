/*
 * Opens a path read-only, which works for folders as well as files, and has fsync push it to the
 * disk.
 */
#include "engine/sync_to_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log.h"

namespace engine {

bool SyncToDisk(const std::filesystem::path& path) {
    const int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    // Saved before close, which may change errno.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!synced) Log::Warning("cannot write " + path.string() + " to the disk: " + std::strerror(error));
    return synced;
}

}  // namespace engine
