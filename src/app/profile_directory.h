// Where a profile lives: $XDG_DATA_HOME/sandtown, else ~/.local/share/sandtown.
#pragma once

#include <filesystem>

namespace sandtown {

std::filesystem::path DefaultProfileDirectory();

}  // namespace sandtown
