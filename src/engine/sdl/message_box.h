// A message for a player who started the game from a launcher and sees no terminal: a box
// with an OK button that waits until it is closed. It needs no window of the game's own.
#pragma once

#include <string>

namespace engine::sdl {

// False when no box could be shown (no display to show it on).
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine::sdl
