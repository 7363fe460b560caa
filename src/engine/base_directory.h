// The user's folders by the XDG base directory rules: $XDG_DATA_HOME, $XDG_CACHE_HOME and the
// like, else their place under $HOME. The rules ask that a value that is not an absolute path
// be ignored, so that the folder never depends on where the program was started; such a
// value is logged and passed over, and so is a HOME that is not an absolute path.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// $`variable` when it is an absolute path, else $HOME/`underHome` when HOME is one; nothing
// when neither is.
std::optional<std::filesystem::path> BaseDirectory(const char* variable, const std::filesystem::path& underHome);

}  // namespace engine
