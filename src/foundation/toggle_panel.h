// The toggle buttons of the screens and the board: one flag, one sound, one panel or one of
// many help bubbles.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"

namespace sandtown {

// What every toggle button does first: flips the screen's `open` flag, plays the toggle sound
// (7; the stage screens' popups use 14) and shows or hides `panel`. Returns the new state, so
// that a caller refills the panel's texts only when it opens.
bool TogglePanel(bool& open, engine::Object& panel, int sound = 7);

// What every help-bubble button does first: flips the shared `open` flag, plays the bubble
// sound (14) and shows or hides bubble i (an index outside `bubbles` changes no bubble).
// Returns the new state of the flag.
bool ToggleHelpBubble(const std::vector<engine::Ref<engine::Object>>& bubbles, bool& open, int i);

}  // namespace sandtown
