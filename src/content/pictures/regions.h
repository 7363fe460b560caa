// The look of the six regions (chapters 1..6): soil, sky and landscape colours shared by the
// sand covers, backgrounds, chapter tiles and stage houses.
#pragma once

#include "content/pictures/color.h"

namespace sandtown::content::art {

struct Region {
    Color soil, soilLight, soilDark;  // the sand covers
    Color skyTop, skyBottom;
    Color far, near;  // hills or dunes, back and front
    Color accent;     // what grows or shines there
    Color roof, wall;  // the region's houses
};

// Chapter 1..6; anything else is chapter 1.
const Region& RegionOf(int chapter);

}  // namespace sandtown::content::art
