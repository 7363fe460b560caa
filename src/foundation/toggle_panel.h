// The toggle buttons of the screens and the board: one flag, one sound, one panel.
#pragma once

#include "engine/object.h"

namespace sandtown {

// What every toggle button does first: flips the screen's `open` flag, plays the toggle sound
// (7; the stage screens' popups use 14) and shows or hides `panel`. Returns the new state, so
// that a caller refills the panel's texts only when it opens.
bool TogglePanel(bool& open, engine::Object& panel, int sound = 7);

}  // namespace sandtown
