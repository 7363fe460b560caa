/*
 * Draws a pointed crystal from a few proportions, and a cluster of them on a rock. DrawCrystal
 * paints an inked outline and lays facets and a highlight over it, all turned around its base by
 * one helper. DrawCrystalCluster scales everything from the width of its area and relies on paint
 * order for depth: glow and shadow, rock, crystals, then motes of light.
 */
#include "content/pictures/crystal.h"

#include <array>

#include "content/pictures/palette.h"

namespace sandtown::content::art {

void DrawCrystal(Canvas& c, Vec2 base, float hw, float height, float tilt, float ink) {
    // Takes offsets from the base, with negative y pointing up, and applies the tilt, so the code
    // below can treat the crystal as upright.
    auto at = [&](float x, float y) { return Rotate({base.x + x, base.y + y}, base, tilt); };
    // Where the straight sides end and the point begins. With hw 10 and height 50 this is -37, a
    // point 13 tall. The height must exceed 1.3 times hw, or the shoulders drop to the base or
    // below.
    const float shoulder = -height + hw * 1.3f;
    const std::vector<Vec2> outline{at(-hw, 0), at(-hw, shoulder), at(0, -height), at(hw, shoulder), at(hw, 0)};
    c.Outlined(BoundsOf(outline), [&](Vec2 p) { return sdf::Polygon(p, outline); }, pal::kMana, pal::kInk, ink);
    // Facets: a light left face, a deep right face and a bright ridge.
    const std::vector<Vec2> left{at(-hw, 0), at(-hw, shoulder), at(0, -height), at(-hw * 0.15f, shoulder + hw * 0.3f),
                                 at(-hw * 0.15f, 0)};
    c.Polygon(left, Paint::Linear(at(0, -height), pal::kManaLight, at(0, 0), pal::kMana), Blend::Atop);
    const std::vector<Vec2> right{at(hw * 0.45f, 0), at(hw * 0.45f, shoulder + hw * 0.15f), at(0, -height),
                                  at(hw, shoulder), at(hw, 0)};
    c.Polygon(right, Paint::Linear(at(0, -height), pal::kMana, at(0, 0), pal::kManaDeep), Blend::Atop);
    // The minimum width keeps the ridge visible on very small crystals.
    c.Line(at(-hw * 0.62f, -hw * 0.4f), at(-hw * 0.62f, shoulder + hw * 0.1f), std::max(1.5f, hw * 0.22f),
           WithAlpha(pal::kWhite, 0.8f));
}

void DrawCrystalCluster(Canvas& c, Box area) {
    const float s = area.W();
    const Vec2 m = area.Centre();
    // Line width follows the size, but stays at 2 pixels for areas up to about 71 wide.
    const float ink = std::max(2.0f, s * 0.028f);
    const float groundY = area.y0 + s * 0.80f;
    // Mana light spilling on the ground.
    c.Glow({m.x, groundY - s * 0.25f}, s * 0.52f, WithAlpha(pal::kManaLight, 0.75f));
    c.Ellipse({m.x, groundY + s * 0.02f}, s * 0.40f, s * 0.09f, pal::kShadow);
    // The rock the crystals grow from.
    const std::vector<Vec2> rock{{m.x - s * 0.40f, groundY + s * 0.04f}, {m.x - s * 0.33f, groundY - s * 0.10f},
                                 {m.x - s * 0.12f, groundY - s * 0.15f}, {m.x + s * 0.15f, groundY - s * 0.14f},
                                 {m.x + s * 0.36f, groundY - s * 0.08f}, {m.x + s * 0.41f, groundY + s * 0.04f}};
    // Subtracting from the distance grows the rock by a hundredth of s and rounds its corners.
    c.Outlined(BoundsOf(rock), [&](Vec2 p) { return sdf::Polygon(p, rock) - s * 0.01f; },
               Paint::Linear({0, groundY - s * 0.15f}, pal::kStone, {0, groundY + s * 0.04f}, pal::kStoneDark), pal::kInk,
               ink);
    // Back crystals, then the tall one in front.
    DrawCrystal(c, {m.x - s * 0.19f, groundY - s * 0.04f}, s * 0.085f, s * 0.38f, -0.42f, ink);
    DrawCrystal(c, {m.x + s * 0.21f, groundY - s * 0.03f}, s * 0.075f, s * 0.32f, 0.45f, ink);
    DrawCrystal(c, {m.x + s * 0.07f, groundY - s * 0.06f}, s * 0.07f, s * 0.44f, 0.16f, ink);
    DrawCrystal(c, {m.x - s * 0.05f, groundY - s * 0.02f}, s * 0.12f, s * 0.62f, -0.05f, ink);
    // These two small crystals stand slightly below the ground line and come last, so they overlap
    // the rock's front edge.
    DrawCrystal(c, {m.x + s * 0.30f, groundY + s * 0.03f}, s * 0.045f, s * 0.16f, 0.7f, ink);
    DrawCrystal(c, {m.x - s * 0.31f, groundY + s * 0.03f}, s * 0.05f, s * 0.18f, -0.75f, ink);
    // A few motes of light.
    for (auto [dx, dy, r] : {std::array<float, 3>{-0.30f, -0.55f, 0.018f}, std::array<float, 3>{0.28f, -0.62f, 0.014f},
                             std::array<float, 3>{0.05f, -0.78f, 0.012f}}) {
        // dy is negative and so goes up from the ground; the highest mote, at -0.78, sits just 2
        // percent of s below the top of the area.
        const Vec2 p{m.x + s * dx, groundY + s * dy};
        c.Glow(p, s * r * 3.0f, WithAlpha(pal::kWhite, 0.9f));
        c.Circle(p, s * r, pal::kWhite);
    }
}

}  // namespace sandtown::content::art
