// Pages that show the board (the rules, the title) are composed from the game's own cells and
// icons, fetched by name, so a change to a cell shows everywhere it is pictured.
#pragma once

#include <string_view>

#include "content/pictures/canvas.h"
#include "engine/resources.h"

namespace sandtown::content::art {

Canvas FromImage(const engine::ImageData& image);

// `source` averaged down (or stretched up) to w x h. Drawing a 128-pixel cell at a third of its
// size through bilinear sampling alone would drop most of its pixels and shimmer.
Canvas Resized(const Canvas& source, int w, int h);

// Paints `source` fitted into `box` (both rounded to whole pixels, so the result stays crisp).
void Place(Canvas& c, const Canvas& source, Box box, float opacity = 1.0f);

// The board cells, covers, stones, icons, badges and effects by name. Each page keeps its own
// set and lets it go when drawn, so nothing it borrowed stays in memory.
class GameCells {
public:
    GameCells();
    // The named picture; an empty 1 x 1 canvas for a name nobody draws.
    Canvas operator()(std::string_view name) const;

private:
    engine::Resources resources_;
};

}  // namespace sandtown::content::art
