// How a character's awakening power shows on every screen that shows one: its badge and its
// text.
#pragma once

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

namespace sandtown {

// Power 0 hides `badge`; 1 to 4 show it with sprites[power - 1]; any other power shows it with
// the picture it had.
void ShowAwakeningBadge(engine::Object& badge, const std::array<engine::Sprite, 4>& sprites, int power);

// The awakening power's text in the current language; empty for a power outside 1 to 4.
std::string AwakeningResultText(int power);

}  // namespace sandtown
