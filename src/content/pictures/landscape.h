// The region landscapes: sky, distant and near hills, and what stands on them. Backgrounds,
// chapter tiles and the menu share these.
#pragma once

#include <cstdint>

#include "content/pictures/canvas.h"

namespace sandtown::content::art {

// Fills `area` below the line y = base - amplitude * noise(x / scale).
void Ridge(Canvas& c, Box area, float base, float amplitude, float scale, std::uint32_t seed, const Paint& paint);
void Cloud(Canvas& c, Vec2 at, float size, float alpha = 0.9f);
void RoundTree(Canvas& c, Vec2 foot, float size, Color leaves);
void PineTree(Canvas& c, Vec2 foot, float size, Color needles, bool snow = false);

// The landscape of a region over all of `area`, the horizon at `horizon` (0..1 of the height).
// `detail` scales the props (trees, rocks) to the picture.
void DrawLandscape(Canvas& c, Box area, int chapter, float horizon, float detail);

}  // namespace sandtown::content::art
