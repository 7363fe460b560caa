// A rename or a link into place is only an entry in its folder until the folder itself is
// written to disk: without that a power cut can undo it, even after the file's own data is safe.
#pragma once

#include <filesystem>

namespace engine {

// Writes what the system holds of `path` (a file, or a folder and its entries; an empty path
// is the working folder) to the disk. False when it cannot; the log says so.
bool SyncToDisk(const std::filesystem::path& path);

}  // namespace engine
