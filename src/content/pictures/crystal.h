// Mana crystals: the stones the streams run out of, and the gem of the currency.
#pragma once

#include "content/pictures/canvas.h"

namespace sandtown::content::art {

// One pointed crystal column standing at `base`, leaning by `tilt` radians.
void DrawCrystal(Canvas& c, Vec2 base, float halfWidth, float height, float tilt, float ink);

// A cluster of crystals on a rock, filling `area` (a square of one or more cells).
void DrawCrystalCluster(Canvas& c, Box area);

}  // namespace sandtown::content::art
