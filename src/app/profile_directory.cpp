#include "app/profile_directory.h"

#include <cstdlib>

namespace sandtown {

std::filesystem::path DefaultProfileDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "sandtown";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "sandtown";
    return std::filesystem::current_path() / "sandtown-profile";
}

}  // namespace sandtown
