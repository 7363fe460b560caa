// Small shapes that icons, badges and memo marks have in common.
#pragma once

#include <vector>

#include "content/pictures/canvas.h"
#include "content/pictures/palette.h"

namespace sandtown::content::art {

// A star of `points` points; the first points up.
std::vector<Vec2> StarPolygon(Vec2 centre, float outer, float inner, int points);
// A heart about `size` wide, centred on `centre`.
float HeartDistance(Vec2 p, Vec2 centre, float size);
// A drop with its tip up, `size` tall.
float DropDistance(Vec2 p, Vec2 centre, float size);
// A lightning bolt filling the box.
std::vector<Vec2> BoltPolygon(Box box);
// A broad arrow of `size` pointing along `angle` (0 = right).
std::vector<Vec2> ArrowPolygon(Vec2 centre, float size, float angle);

// Marks as distances, so they can be drawn plain (memo marks) or inked (icons). `size` is
// their height.
float QuestionDistance(Vec2 p, Vec2 centre, float size);
float ExclamationDistance(Vec2 p, Vec2 centre, float size);
float CheckDistance(Vec2 p, Vec2 centre, float size);
float CrossDistance(Vec2 p, Vec2 centre, float size);

// The shape filled and outlined in ink.
template <class Distance>
void Inked(Canvas& c, Box bounds, Distance&& distance, const Paint& fill, float ink) {
    c.Outlined(bounds, distance, fill, pal::kInk, ink);
}
void InkedPolygon(Canvas& c, const std::vector<Vec2>& points, const Paint& fill, float ink, float round = 0.0f);
void InkedCircle(Canvas& c, Vec2 centre, float radius, const Paint& fill, float ink);
void InkedBox(Canvas& c, Box box, float radius, const Paint& fill, float ink);
void InkedLine(Canvas& c, Vec2 a, Vec2 b, float width, const Paint& fill, float ink);

// A four-pointed twinkle.
void Twinkle(Canvas& c, Vec2 centre, float size, Color color);

}  // namespace sandtown::content::art
