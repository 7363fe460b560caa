// The meadow every revealed board cell stands on. It tiles, so a board of cells reads as one
// field; houses, streams and stones are drawn over the same ground.
#pragma once

#include "content/pictures/canvas.h"

namespace sandtown::content::art {

inline constexpr int kCell = 128;  // board cell pictures are this square

// Made once; every cell picture starts from a copy.
const Canvas& GroundCell();

}  // namespace sandtown::content::art
