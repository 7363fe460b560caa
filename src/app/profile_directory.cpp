/*
 * Builds the path only: the folder is not created here, and when no base directory is found the
 * exception names the --profile way out.
 */
#include "app/profile_directory.h"

#include <stdexcept>

#include "engine/base_directory.h"

namespace sandtown {

std::filesystem::path DefaultProfileDirectory() {
    if (auto data = engine::BaseDirectory("XDG_DATA_HOME", ".local/share")) return *data / "sandtown";
    throw std::runtime_error(
        "there is no folder for the profile: HOME is not set to an absolute path, nor is XDG_DATA_HOME.\n"
        "Give the game its profile folder with --profile DIR.");
}

}  // namespace sandtown
