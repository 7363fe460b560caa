// Where a profile lives: $XDG_DATA_HOME/sandtown, else ~/.local/share/sandtown.
#pragma once

#include <filesystem>

namespace sandtown {

// Throws std::runtime_error, asking for --profile, when neither XDG_DATA_HOME nor HOME is an
// absolute path (see engine::BaseDirectory).
std::filesystem::path DefaultProfileDirectory();

}  // namespace sandtown
