// The parts of the game's wordless explaining pages, the rules and the tutorial's slides:
// a warm framed page, patches of board on a wooden tray, arrows, a pointing hand, sparkles.
#pragma once

#include <string>
#include <vector>

#include "content/pictures/canvas.h"
#include "content/pictures/composites.h"
#include "content/pictures/palette.h"
#include "engine/resources.h"

namespace sandtown::content::art {

inline constexpr int kPageW = 900, kPageH = 700;

// Registers a framed page under `name`, drawn by `make` from the game's cells on first use.
using PageMaker = Canvas (*)(const GameCells&);
void AddFramedPage(engine::Resources& r, std::string name, PageMaker make);

// A soft warm page with a low dune along the bottom, under the caption's side of the picture.
Canvas Page();

// The page inside an inked frame with rounded corners, like the chapter tiles.
Canvas Framed(Canvas& page);

// Cell (col, row) of a board of `cols` x `rows` cells that fills `board`.
Box CellBox(Box board, int cols, int rows, int col, int row);

// A patch of board on a wooden tray: `names` row by row.
void Board(Canvas& c, const GameCells& cells, Box board, int cols, const std::vector<std::string>& names);

// A thick gold arrow, like the interface's own.
void Arrow(Canvas& c, Vec2 centre, float size, float angle);

// Dots along a gentle curve from a to b, bending through `via`, with a small head at b.
void DottedArrow(Canvas& c, Vec2 a, Vec2 via, Vec2 b, Color color);

// A pointing hand: the fingertip at `tip`, the finger along `angle` from straight up
// (clockwise), the sleeve trailing behind. `u` is half a finger's width.
void Hand(Canvas& c, Vec2 tip, float u, float angle, Color sleeve);

// Rings spreading from a tap.
void TapRings(Canvas& c, Vec2 at);

// Short strokes radiating from a point: something struck or appearing.
void Burst(Canvas& c, Vec2 at, float r0, float r1, int count, float start, Color color, float width = 7);

// A few twinkles in a gold glow, spread around the box.
void Sparkles(Canvas& c, Box around, int count, unsigned seed, Color color = pal::kWhite);

// A big square game button with an icon.
void BigButton(Canvas& c, const GameCells& cells, Box b, Color top, Color bottom, Color lip, const char* icon);

// A medal for a grade: gold, silver and bronze for the good ones, then plainer and cracked.
void GradeMedal(Canvas& c, Vec2 m, float r, int grade);

// A little scene in a parchment card.
void Card(Canvas& c, Box b);

// A drop of sweat, its tip up.
void Sweat(Canvas& c, Vec2 at, float size);

// A sad, sweating bust of Leon fitted into `face`: a character worn out by the work.
void TiredBust(Canvas& c, const GameCells& cells, Box face);

}  // namespace sandtown::content::art
