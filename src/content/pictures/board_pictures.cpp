// The revealed board cells: ground, houses, the monster and the wizard.
#include <string>

#include "content/pictures/buildings.h"
#include "content/pictures/families.h"
#include "content/pictures/ground.h"
#include "content/pictures/palette.h"

namespace sandtown::content::art {
namespace {

// Starts each picture from a ground cell, so the figure and its ground form one image and the
// board needs no separate layer. Parts are painted back to front, and later ones hide the joints
// of earlier ones, so moving a call can expose a cut end. Paired parts come from a loop over side,
// -1 for the left and +1 for the right, mirrored about x = 64. The registration at the end gives
// each painter its resource name.
constexpr float kInkWidth = 4.0f;

Canvas House(int index) {
    Canvas c = GroundCell();
    DrawHouse(c, {6, 8, 122, 124}, BoardHouse(index));
    return c;
}

Canvas Monster() {
    Canvas c = GroundCell();
    const Color body = Rgb(0x7b4c9a), bodyDark = Rgb(0x4f2d6e), belly = Rgb(0xb993cf);
    c.Ellipse({64, 112}, 40, 8, pal::kShadow);
    // Horns behind the head.
    for (float side : {-1.0f, 1.0f}) {
        // For side = 1 the points are (84, 40), (108, 10) and (98, 46); for -1 they are (44, 40),
        // (20, 10) and (30, 46). Subtracting 1.5 from the distance grows the horn a little and
        // rounds its corners.
        std::vector<Vec2> horn{{64 + side * 20, 40}, {64 + side * 44, 10}, {64 + side * 34, 46}};
        c.Outlined(BoundsOf(horn), [&](Vec2 p) { return sdf::Polygon(p, horn) - 1.5f; }, pal::kGoldLight, pal::kInk, kInkWidth);
    }
    // Feet and arms.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 foot{64 + side * 20, 106};
        c.Outlined(Around(foot, 14, 10), [&](Vec2 p) { return sdf::Ellipse(p, foot, 13, 8); }, bodyDark, pal::kInk, kInkWidth);
        const Vec2 a{64 + side * 36, 70}, b{64 + side * 52, 84};
        c.Outlined(BoundsOf({a, b}, 9), [&](Vec2 p) { return sdf::Capsule(p, a, b, 7); }, body, pal::kInk, kInkWidth);
        // Two strokes leave the same point of the hand and spread by k: on the right they run from
        // (120, 88) to (121, 95) and to (127, 95).
        for (float k : {-1.0f, 1.0f})
            c.Line(b + Vec2{side * 4, 4}, b + Vec2{side * 8 + k * 3, 11}, 3.0f, pal::kCream);
    }
    const Vec2 m{64, 70};
    // Comes after the horns, arms and feet so that it covers the inner horn roots, the shoulders
    // and the tops of the feet.
    c.Outlined(
        Around(m, 44, 44), [&](Vec2 p) { return sdf::Ellipse(p, m, 40, 38); },
        Paint::Radial({52, 54}, 52, Shade(body, 0.15f), bodyDark), pal::kInk, kInkWidth);
    c.Ellipse({64, 86}, 22, 16, WithAlpha(belly, 0.55f));
    // Two big eyes under angry brows.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 e{64 + side * 15, 62};
        c.Outlined(Around(e, 12, 12), [&](Vec2 p) { return sdf::Circle(p, e, 10.5f); }, pal::kWhite, pal::kInk, 3.0f);
        // -side moves the iris towards the nose: the right eye sits at x = 79 and its iris at
        // 76.5, the left at 49 and 51.5. Both eyes therefore look inwards.
        c.Circle(e + Vec2{-side * 2.5f, 2}, 5.5f, Rgb(0xe8453a));
        c.Circle(e + Vec2{-side * 2.5f, 2}, 2.6f, pal::kInk);
        c.Circle(e + Vec2{-side * 4.5f, -1}, 1.6f, pal::kWhite);
        // The inner end lies at y = 50 and the outer at y = 45; this fall towards the nose makes
        // the look angry.
        c.Line({64 + side * 4, 50}, {64 + side * 27, 45}, 5.0f, pal::kInk);
    }
    // Grin with two fangs.
    std::vector<Vec2> mouth{{46, 82}, {82, 82}, {64, 96}};
    c.Outlined(BoundsOf(mouth), [&](Vec2 p) { return sdf::Polygon(p, mouth) - 2.0f; }, Rgb(0x3a1730), pal::kInk, 2.5f);
    c.Polygon({{50, 82}, {56, 82}, {53, 90}}, pal::kCream);
    c.Polygon({{72, 82}, {78, 82}, {75, 90}}, pal::kCream);
    return c;
}

Canvas Wizard() {
    Canvas c = GroundCell();
    const Color robe = pal::kManaDeep, robeLight = Rgb(0x3f8be0);
    c.Ellipse({62, 114}, 36, 7, pal::kShadow);
    // Staff with a glowing mana orb.
    c.Line({98, 40}, {96, 112}, 7.0f, pal::kInk);
    // The wood is half as wide as the ink below it, which leaves 1.75 pixels of edge on each side.
    // The staff comes before the hand, so the hand closes over it.
    c.Line({98, 40}, {96, 112}, 3.5f, pal::kWood);
    c.Glow({98, 30}, 22, WithAlpha(pal::kManaLight, 0.9f));
    c.Outlined(Around({98, 30}, 10, 10), [](Vec2 p) { return sdf::Circle(p, {98, 30}, 8); },
               Paint::Radial({95, 27}, 9, pal::kWhite, pal::kMana), pal::kInk, 3.0f);
    // Robe.
    std::vector<Vec2> gown{{40, 62}, {84, 62}, {94, 112}, {30, 112}};
    c.Outlined(BoundsOf(gown), [&](Vec2 p) { return sdf::Polygon(p, gown) - 2.0f; },
               Paint::Linear({30, 0}, robeLight, {94, 0}, robe), pal::kInk, kInkWidth);
    c.Line({62, 66}, {62, 110}, 3.0f, WithAlpha(pal::kGold, 0.9f));
    // Hand on the staff.
    c.Outlined(Around({92, 74}, 8, 8), [](Vec2 p) { return sdf::Circle(p, {92, 74}, 6); }, pal::kSkin, pal::kInk, 3.0f);
    // Face and beard.
    c.Outlined(Around({62, 52}, 16, 16), [](Vec2 p) { return sdf::Circle(p, {62, 52}, 14); }, pal::kSkin, pal::kInk, 3.5f);
    std::vector<Vec2> beard{{47, 56}, {77, 56}, {70, 80}, {62, 90}, {54, 80}};
    c.Outlined(BoundsOf(beard), [&](Vec2 p) { return sdf::Polygon(p, beard) - 3.0f; }, pal::kCream, pal::kInk, 3.0f);
    // Eyes and nose follow the beard, because the beard reaches up over the lower face and would
    // hide the nose.
    c.Circle({56, 52}, 2.4f, pal::kInk);
    c.Circle({68, 52}, 2.4f, pal::kInk);
    c.Ellipse({62, 59}, 4.5f, 3, pal::kSkinShade);
    // Pointed hat with a bent tip and a gold band.
    std::vector<Vec2> hat{{34, 44}, {90, 44}, {70, 20}, {76, 6}, {60, 14}};
    c.Outlined(BoundsOf(hat), [&](Vec2 p) { return sdf::Polygon(p, hat) - 2.0f; },
               Paint::Linear({40, 10}, robeLight, {80, 44}, robe), pal::kInk, kInkWidth);
    // At y = 37, the band's upper edge, the hat is about as wide as x = 40 to 84, and it widens
    // below, so the band does not stick out past the cloth.
    c.Rect({40, 37, 84, 43}, pal::kGold, Blend::Atop);
    const Vec2 s{60, 28};
    std::vector<Vec2> star;
    // Ten points, 36 degrees apart, alternate between radius 6 and 2.6 and make a star of five
    // tips. The start at -kPi / 2 points the first tip straight up, as y grows downwards.
    for (int i = 0; i < 10; ++i) star.push_back(Polar(s, i % 2 ? 2.6f : 6.0f, -kPi / 2 + i * kPi / 5));
    c.Polygon(star, pal::kGoldLight);
    return c;
}

}  // namespace

void RegisterBoardPictures(engine::Resources& r) {
    r.AddImage("Ground", [] { return Canvas(GroundCell()).ToImage(); });
    // Capturing i by value gives each painter its own index, 0 to 7, which matches the number in
    // its name.
    for (int i = 0; i < 8; ++i) r.AddImage("House" + std::to_string(i), [i] { return House(i).ToImage(); });
    r.AddImage("Monster", [] { return Monster().ToImage(); });
    r.AddImage("Wizard", [] { return Wizard().ToImage(); });
}

}  // namespace sandtown::content::art
