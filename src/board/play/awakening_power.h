// The badge of a character's awakening power, as every screen that shows one draws it.
#pragma once

#include <array>

#include "engine/object.h"
#include "engine/ui.h"

namespace sandtown {

// Power 0 hides `badge`; 1 to 4 show it with sprites[power - 1]; any other power shows it with
// the picture it had.
void ShowAwakeningBadge(engine::Object& badge, const std::array<engine::Sprite, 4>& sprites, int power);

}  // namespace sandtown
