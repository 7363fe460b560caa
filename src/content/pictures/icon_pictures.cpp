// Interface icons: bold inked shapes that stay readable at a quarter of their size.
#include <functional>
#include <string>
#include <utility>

#include "content/pictures/buildings.h"
#include "content/pictures/crystal.h"
#include "content/pictures/families.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

// Paints the interface's symbols, one drawing function per picture, each working in the
// coordinates of a 128 by 128 canvas with y growing downward. RegisterIconPictures pairs the
// functions with resource names and wraps each pair in a callback that makes a new canvas, draws
// on it and returns the image. The functions share constants and small helpers but no changing
// state, so the order of the table is free. Inside a function the order of calls matters, because
// later shapes cover earlier ones.
constexpr float kInk = 6.0f;
// Half the canvas size on both axes. Round and Arrow are built around it, so it has to change
// together with the 128 in RegisterIconPictures.
constexpr Vec2 kMid{64, 64};

// Both ends of the gradient sit at x = 0, so the colour depends on y alone. The default 10 to 118
// suits a shape that nearly fills the canvas; a shorter one passes its own range to show the whole
// gradient.
Paint Vertical(Color top, Color bottom, float y0 = 10, float y1 = 118) {
    return Paint::Linear({0, y0}, top, {0, y1}, bottom);
}

void Ranger(Canvas& c) {
    // The handle starts at (80, 80), about 36.8 pixels from the lens centre and so under the rim
    // of radius 38. Drawing it first hides that end.
    InkedLine(c, {80, 80}, {112, 112}, 18, Vertical(pal::kWood, pal::kWoodDark, 80, 112), kInk);
    InkedCircle(c, {54, 54}, 38, pal::kGreen, kInk);
    InkedCircle(c, {54, 54}, 25, Paint::Radial({44, 44}, 34, pal::kWhite, pal::kManaLight), 4);
    c.Ellipse({46, 44}, 9, 6, WithAlpha(pal::kWhite, 0.9f));
}

void Constructor(Canvas& c) {
    InkedLine(c, {40, 112}, {78, 46}, 16, Vertical(pal::kWood, pal::kWoodDark), kInk);
    // The handle's upper end (78, 46) lies just inside this outline, whose lower edge is at y =
    // 48.7 there, so the head drawn second covers the joint.
    const std::vector<Vec2> head{{46, 30}, {94, 58}, {106, 38}, {60, 12}};
    InkedPolygon(c, head, Vertical(Rgb(0xd8d2c8), pal::kGreyDark, 12, 58), kInk, 3);
    c.Line({62, 20}, {96, 40}, 4, WithAlpha(pal::kWhite, 0.6f));
}

// The box overhangs the canvas by 8 pixels left and right, 10 above and 4 below, which asks for a
// house larger than the picture itself.
void HouseIcon(Canvas& c) { DrawHouse(c, {-8, -10, 136, 132}, BoardHouse(0)); }

void MonsterIcon(Canvas& c) {
    const Color body = Rgb(0x7b4c9a);
    // The horns mirror about x = 64, with tips at 16 and 112. They come before the body so that it
    // covers their bases.
    for (float side : {-1.0f, 1.0f})
        InkedPolygon(c, {{64 + side * 18, 36}, {64 + side * 48, 8}, {64 + side * 40, 48}}, pal::kGoldLight, kInk, 1);
    Inked(c, Around({64, 70}, 48, 46), [](Vec2 p) { return sdf::Ellipse(p, {64, 70}, 46, 44); },
          Paint::Radial({50, 52}, 60, Shade(body, 0.2f), Shade(body, -0.3f)), kInk);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 e{64 + side * 17, 62};
        InkedCircle(c, e, 12, pal::kWhite, 3.5f);
        // Subtracting along `side` turns both pupils inward: the eyes are centred at x = 47 and
        // 81, the pupils at 50 and 78.
        c.Circle(e + Vec2{-side * 3, 2}, 6, pal::kInk);
        // The inner end of each brow is at y = 46 and the outer at 40, and this slope makes the
        // frown.
        c.Line({64 + side * 5, 46}, {64 + side * 30, 40}, 6, pal::kInk);
    }
    InkedPolygon(c, {{44, 86}, {84, 86}, {64, 102}}, Rgb(0x3a1730), 3, 1);
    // The fangs hang from the mouth's upper edge at y = 86 and mirror each other about x = 64.
    c.Polygon({{49, 86}, {56, 86}, {52.5f, 94}}, pal::kCream);
    c.Polygon({{72, 86}, {79, 86}, {75.5f, 94}}, pal::kCream);
}

void Mana(Canvas& c) {
    // The glow is laid down first, so the drop covers its middle and leaves a halo.
    c.Glow({64, 72}, 60, WithAlpha(pal::kManaLight, 0.6f));
    Inked(c, {18, 8, 110, 120}, [](Vec2 p) { return DropDistance(p, {64, 64}, 104); },
          Paint::Radial({52, 70}, 56, pal::kManaLight, pal::kManaDeep), kInk);
    c.Ellipse({48, 78}, 8, 13, WithAlpha(pal::kWhite, 0.8f));
    Twinkle(c, {80, 58}, 9, pal::kWhite);
}

void Fatigue(Canvas& c) {
    InkedPolygon(c, BoltPolygon({20, 6, 108, 122}), Vertical(pal::kGoldLight, Rgb(0xf08a3a)), kInk, 2);
    c.Line({60, 24}, {38, 58}, 5, WithAlpha(pal::kWhite, 0.6f));
}

void Gem(Canvas& c) {
    // The facets and edge lines below repeat these corners as plain numbers, so a corner moved
    // here must be moved there too.
    const std::vector<Vec2> gem{{30, 40}, {46, 18}, {82, 18}, {98, 40}, {64, 112}};
    InkedPolygon(c, gem, pal::kMana, kInk, 2);
    c.Polygon({{30, 40}, {98, 40}, {82, 18}, {46, 18}}, Vertical(pal::kManaLight, pal::kMana, 18, 40), Blend::Atop);
    // With the next facet this sets the light: pale in the middle, dark on the right, while the
    // lower left keeps the plain fill.
    c.Polygon({{48, 40}, {64, 112}, {80, 40}}, WithAlpha(pal::kManaLight, 0.6f), Blend::Atop);
    c.Polygon({{80, 40}, {98, 40}, {64, 112}}, WithAlpha(pal::kManaDeep, 0.7f), Blend::Atop);
    // The edges follow the facets, which would otherwise paint over them. The points at x = 48 and
    // 80 are where the middle facet meets its neighbours.
    for (auto [a, b] : {std::pair<Vec2, Vec2>{{30, 40}, {98, 40}}, {{48, 40}, {64, 112}}, {{80, 40}, {64, 112}},
                        {{48, 40}, {58, 18}}, {{80, 40}, {70, 18}}})
        c.Line(a, b, 2.5f, WithAlpha(pal::kManaNight, 0.8f));
    Twinkle(c, {44, 30}, 8, pal::kWhite);
}

void ScaleIcon(Canvas& c) {
    const Paint gold = Vertical(pal::kGoldLight, pal::kGold);
    InkedBox(c, {40, 104, 88, 116}, 5, gold, kInk);
    InkedLine(c, {64, 24}, {64, 106}, 10, gold, kInk);
    InkedLine(c, {20, 34}, {108, 34}, 10, gold, kInk);
    for (float x : {26.0f, 102.0f}) {
        c.Line({x, 36}, {x - 16, 74}, 3, pal::kInk);
        c.Line({x, 36}, {x + 16, 74}, 3, pal::kInk);
        // The second term is negative only below y = 74, so a disc centred at y = 62 leaves a
        // shallow bowl from 74 to 84. It is about 18 pixels wide to each side at the rim, enough
        // to take the strings that end 16 pixels out.
        Inked(c, Around({x, 74}, 24, 16), [x](Vec2 p) { return sdf::Intersect(sdf::Circle(p, {x, 62}, 22), 74 - p.y); },
              gold, 5);
    }
    InkedCircle(c, {64, 22}, 8, pal::kGoldLight, 4);
}

void Pause(Canvas& c) {
    for (float x : {44.0f, 84.0f}) InkedBox(c, {x - 13, 18, x + 13, 110}, 9, Vertical(pal::kCream, pal::kSand), kInk);
}

void Memo(Canvas& c) {
    InkedBox(c, {18, 14, 96, 116}, 10, pal::kCream, kInk);
    for (float y : {42.0f, 62.0f, 82.0f}) c.Line({32, y}, {78, y}, 4, pal::kSandDark);
    // Blend::Atop keeps the band to pixels already painted, so it cannot spill past the sheet's
    // rounded corners.
    c.RoundRect({18, 14, 96, 30}, 8, pal::kRed, Blend::Atop);
    const Vec2 tip{70, 100}, end{112, 44};
    // The barrel starts a little behind the tip; the pale cone and then the dark point are drawn
    // over that end.
    InkedLine(c, tip + Vec2{6, -8}, end, 16, Vertical(pal::kGoldLight, pal::kGold), kInk);
    InkedPolygon(c, {tip, tip + Vec2{2, -18}, tip + Vec2{14, -9}}, pal::kSandLight, 4);
    c.Circle(tip + Vec2{2, -3}, 3, pal::kInk);
}

// The coin behind Info, Help, Close and Check, which add their white sign after calling it. The
// gradient's centre lies up and left of the coin's, so the light falls from there.
void Round(Canvas& c, Color face) {
    InkedCircle(c, kMid, 52, Paint::Radial({50, 46}, 70, Shade(face, 0.25f), Shade(face, -0.15f)), kInk);
}

void Info(Canvas& c) {
    Round(c, pal::kMana);
    c.Circle({64, 38}, 9, pal::kWhite);
    c.Line({64, 58}, {64, 92}, 16, pal::kWhite);
}

void Help(Canvas& c) {
    Round(c, pal::kGreen);
    c.Shape(c.Bounds(), [](Vec2 p) { return QuestionDistance(p, {64, 64}, 74); }, pal::kWhite);
}

void Arrow(Canvas& c, float angle) {
    const auto arrow = ArrowPolygon(kMid, 96, angle);
    // The gradient follows the arrow from tail to head: for angle 0 it runs from (24, 64) to (104,
    // 64), for kPi / 2 from (64, 24) to (64, 104).
    InkedPolygon(c, arrow, Paint::Linear(Polar(kMid, 40, angle + kPi), pal::kCream, Polar(kMid, 40, angle), pal::kSandLight),
                 kInk, 5);
}

void Close(Canvas& c) {
    Round(c, pal::kRed);
    c.Shape(c.Bounds(), [](Vec2 p) { return CrossDistance(p, {64, 64}, 70); }, pal::kWhite);
}

// The equipped character's mark: a white tick on a green coin.
void Check(Canvas& c) {
    Round(c, pal::kGreen);
    // Both strokes use (56, 88), which keeps the corner of the tick closed.
    c.Line({36, 66}, {56, 88}, 16, pal::kWhite);
    c.Line({56, 88}, {94, 42}, 16, pal::kWhite);
}

void Ad(Canvas& c) {
    InkedBox(c, {10, 22, 118, 100}, 14, Vertical(Rgb(0x5a4a6a), Rgb(0x3a2e48), 22, 100), kInk);
    InkedLine(c, {44, 112}, {84, 112}, 8, pal::kGreyDark, 4);
    InkedPolygon(c, {{52, 40}, {84, 61}, {52, 82}}, pal::kGoldLight, 4, 2);
    c.RoundRect({20, 30, 60, 38}, 4, WithAlpha(pal::kWhite, 0.25f));
}

void Star(Canvas& c) {
    // With one point upright, a star reaches 58 pixels above its centre but only about 47 below.
    // Centring it at y = 68 balances that, giving roughly 10 to 115.
    InkedPolygon(c, StarPolygon({64, 68}, 58, 26, 5), Vertical(pal::kGoldLight, pal::kGold), kInk, 3);
    c.Polygon({{64, 24}, {56, 52}, {64, 60}}, WithAlpha(pal::kWhite, 0.55f));
}

void Speaker(Canvas& c) {
    InkedPolygon(c, {{14, 48}, {36, 48}, {64, 22}, {64, 106}, {36, 80}, {14, 80}}, Vertical(pal::kCream, pal::kSand), kInk, 2);
    for (float r : {26.0f, 46.0f}) {
        // Subtracting 9 from the distance to a thin arc makes a band 18 pixels wide with round
        // ends. The cream band below is 8 wide, which leaves 5 pixels of ink on both sides.
        c.Shape(c.Bounds(), [r](Vec2 p) { return sdf::Arc(p, {60, 64}, r, -0.8f, 0.8f) - 9; }, pal::kInk);
        c.Shape(c.Bounds(), [r](Vec2 p) { return sdf::Arc(p, {60, 64}, r, -0.8f, 0.8f) - 4; }, pal::kCream);
    }
}

void Music(Canvas& c) {
    const Paint fill = Vertical(pal::kCream, pal::kSand);
    InkedPolygon(c, {{40, 30}, {104, 14}, {104, 30}, {40, 46}}, fill, kInk);
    InkedLine(c, {44, 40}, {44, 96}, 8, fill, kInk);
    InkedLine(c, {100, 24}, {100, 82}, 8, fill, kInk);
    Inked(c, Around({32, 98}, 18, 14), [](Vec2 p) { return sdf::Ellipse(p, {32, 98}, 16, 12); }, fill, kInk);
    Inked(c, Around({88, 84}, 18, 14), [](Vec2 p) { return sdf::Ellipse(p, {88, 84}, 16, 12); }, fill, kInk);
    // Beam, stems and note heads are inked separately, so outlines cross where they meet. These
    // plain strips, just narrower than the stems, repaint the inside and join the parts.
    c.Rect({41, 36, 47, 96}, fill);
    c.Rect({97, 20, 103, 82}, fill);
}

void Shop(Canvas& c) {
    InkedBox(c, {20, 50, 108, 116}, 6, pal::kCream, kInk);
    InkedBox(c, {50, 76, 78, 116}, 4, pal::kWood, 4);
    InkedPolygon(c, {{10, 54}, {22, 18}, {106, 18}, {118, 54}}, pal::kCream, kInk, 2);
    for (int i = 0; i < 6; i += 2) {
        const float x0 = 10 + 108 * i / 6.0f, x1 = 10 + 108 * (i + 1) / 6.0f;
        // A stripe's top corners move a fifth of the way toward x = 64, following the roof's
        // slant: the first runs from 10 to 28 below and 20.8 to 35.2 above. The roof's top starts
        // at 22, so Atop trims the excess.
        c.Polygon({{x0, 54}, {x1, 54}, {x1 + (64 - x1) * 0.2f, 18}, {x0 + (64 - x0) * 0.2f, 18}}, pal::kRed, Blend::Atop);
    }
    for (int i = 0; i < 6; ++i) {
        const float x = 10 + 108 * (i + 0.5f) / 6.0f;
        // Half discs below y = 54, of radius 9 and 18 pixels apart, so that neighbours just touch.
        // Even ones are red and odd ones cream, matching the stripes above them.
        Inked(c, Around({x, 56}, 10, 10), [x](Vec2 p) { return sdf::Intersect(sdf::Circle(p, {x, 54}, 9), 54 - p.y); },
              i % 2 ? pal::kCream : pal::kRed, 4);
    }
}

void Stats(Canvas& c) {
    const Color bars[] = {pal::kMana, pal::kGreen, pal::kGold};
    // Smaller y is higher, so the bars grow to the right: 40, 66 and 94 pixels tall above the
    // common bottom at 110.
    const float tops[] = {70, 44, 16};
    for (int i = 0; i < 3; ++i) {
        const float x = 18 + i * 34.0f;
        InkedBox(c, {x, tops[i], x + 24, 110}, 5, Vertical(Shade(bars[i], 0.2f), Shade(bars[i], -0.15f), tops[i], 110), kInk);
    }
    InkedLine(c, {8, 114}, {120, 114}, 6, pal::kInkSoft, 3);
}

void Play(Canvas& c) {
    InkedPolygon(c, {{34, 16}, {108, 64}, {34, 112}}, Vertical(pal::kGrassLight, pal::kGreen), kInk, 6);
    c.Polygon({{42, 30}, {78, 54}, {42, 54}}, WithAlpha(pal::kWhite, 0.4f));
}

void Elixir(Canvas& c) {
    InkedBox(c, {50, 6, 78, 20}, 4, pal::kWood, 4);
    InkedBox(c, {52, 18, 76, 48}, 4, Rgb(0xe9f4f6), kInk);
    InkedCircle(c, {64, 80}, 40, Rgb(0xe9f4f6), kInk);
    // Radius 34 inside a flask of 40 leaves a rim of glass, and the second term keeps only what is
    // below y = 70, the liquid's level.
    c.Shape(Around({64, 80}, 36, 36), [](Vec2 p) { return sdf::Intersect(sdf::Circle(p, {64, 80}, 34), 70 - p.y); },
            Paint::Radial({56, 84}, 40, Rgb(0x9ff08a), pal::kGreenDark));
    c.Ellipse({48, 68}, 7, 12, WithAlpha(pal::kWhite, 0.8f));
    c.Circle({74, 92}, 4, WithAlpha(pal::kWhite, 0.6f));
    c.Circle({66, 102}, 2.5f, WithAlpha(pal::kWhite, 0.6f));
}

void Apple(Canvas& c) {
    InkedLine(c, {64, 36}, {70, 12}, 7, pal::kWoodDark, 4);
    // The leaf is the overlap of two discs of radius 26 whose centres are 40 apart: a lens 12
    // pixels thick and about 33 long.
    Inked(c, {78, 6, 116, 40}, [](Vec2 p) { return sdf::Intersect(sdf::Circle(p, {84, 40}, 26), sdf::Circle(p, {108, 8}, 26)); },
          pal::kGreen, 4);
    Inked(c, Around({64, 74}, 52, 48), [](Vec2 p) {
        return sdf::SmoothUnion(sdf::Circle(p, {46, 72}, 32), sdf::Circle(p, {82, 72}, 32), 10);
    }, Paint::Radial({48, 60}, 70, pal::kRedLight, pal::kRedDark), kInk);
    c.Ellipse({44, 62}, 8, 12, WithAlpha(pal::kWhite, 0.6f));
}

// Assemble: three of the team gathered together.
void Assemble(Canvas& c) {
    // Each entry holds the centre line, the lift and the shirt colour. A lifted figure is also
    // drawn at 0.85 size, and the middle one comes last to stand in front.
    const std::tuple<float, float, Color> team[] = {{30, 8, pal::kGreen}, {98, 8, pal::kRoofBlue}, {64, 0, pal::kRed}};
    for (const auto& [left, lift, shirt] : team) {
        const float x = left;  // a plain variable: the lambdas below capture it, which clang 14 refuses for a binding
        const float y = 70 - lift;
        const float s = lift > 0 ? 0.85f : 1.0f;
        Inked(c, {x - 30 * s, y + 12, x + 30 * s, 122}, [&](Vec2 p) {
            return sdf::Intersect(sdf::Ellipse(p, {x, y + 50 * s + 12}, 28 * s, 46 * s), p.y - 118);
        }, shirt, 5);
        InkedCircle(c, {x, y}, 20 * s, pal::kSkin, 5);
        c.Shape(Around({x, y - 6}, 22, 16), [&](Vec2 p) {
            return sdf::Intersect(sdf::Circle(p, {x, y}, 20 * s), p.y - (y - 6 * s));
        }, pal::kWoodDark, Blend::Atop);
    }
}

// Capitalism: a fat money bag with coins.
void Capitalism(Canvas& c) {
    // The smooth union blends the flared neck into the round sack over 8 pixels. The red cord then
    // crosses the neck near its narrowest part.
    Inked(c, {14, 30, 110, 120}, [](Vec2 p) {
        return sdf::SmoothUnion(sdf::Ellipse(p, {62, 84}, 44, 34), sdf::Polygon(p, {{44, 34}, {80, 34}, {70, 56}, {54, 56}}), 8);
    }, Paint::Radial({48, 70}, 70, Rgb(0xe6c78c), pal::kSandDeep), kInk);
    InkedLine(c, {48, 54}, {76, 54}, 7, pal::kRed, 3.5f);
    InkedCircle(c, {62, 86}, 16, pal::kGoldLight, 4);
    c.Ring({62, 86}, 9, 3, pal::kGoldDark);
    // The coins go from the bottom up, so each one overlaps the coin below it.
    for (float y : {108.0f, 98.0f, 88.0f})
        Inked(c, Around({100, y}, 18, 8), [y](Vec2 p) { return sdf::Ellipse(p, {100, y}, 16, 7); },
              Vertical(pal::kGoldLight, pal::kGold, y - 7, y + 7), 4);
}

void Kit(Canvas& c) {
    // The carrying handle.
    c.Shape({32, 8, 96, 44}, [](Vec2 p) { return sdf::Subtract(sdf::RoundBox(p, {36, 12, 92, 60}, 14), sdf::RoundBox(p, {50, 26, 78, 60}, 4)); },
            pal::kInk);
    // The grey handle is 6 pixels thick inside an ink one of 14, leaving 4 of ink on both sides.
    // Both are cut off at y = 44, and the case, starting at 36, hides the open ends.
    c.Shape({32, 8, 96, 44}, [](Vec2 p) { return sdf::Subtract(sdf::RoundBox(p, {40, 16, 88, 60}, 11), sdf::RoundBox(p, {46, 22, 82, 60}, 6)); },
            pal::kGreyDark);
    InkedBox(c, {12, 36, 116, 112}, 12, Vertical(pal::kRedLight, pal::kRedDark, 36, 112), kInk);
    c.Rect({12, 62, 116, 70}, WithAlpha(pal::kInk, 0.7f), Blend::Atop);
    InkedBox(c, {52, 56, 76, 76}, 4, pal::kGoldLight, 4);
    c.RoundRect({22, 42, 106, 50}, 4, WithAlpha(pal::kWhite, 0.35f));
}

void LevelUp(Canvas& c) {
    InkedPolygon(c, ArrowPolygon({64, 70}, 100, -kPi / 2), Vertical(pal::kGrassLight, pal::kGreen, 20, 120), kInk, 4);
    Twinkle(c, {100, 26}, 16, pal::kGoldLight);
    Twinkle(c, {24, 40}, 10, pal::kGoldLight);
}

void WizardHat(Canvas& c) {
    // One paint in canvas coordinates serves both cone and brim, so the gradient runs on across
    // them.
    const Paint robe = Paint::Linear({30, 20}, Rgb(0x3f8be0), {100, 110}, pal::kManaDeep);
    InkedPolygon(c, {{28, 98}, {100, 98}, {80, 56}, {96, 12}, {56, 40}}, robe, kInk, 2);
    InkedBox(c, {10, 92, 118, 112}, 10, robe, kInk);
    c.Rect({30, 84, 98, 96}, pal::kGold, Blend::Atop);
    Twinkle(c, {58, 66}, 10, pal::kGoldLight);
    Twinkle(c, {76, 48}, 6, pal::kGoldLight);
}

}  // namespace

void RegisterIconPictures(engine::Resources& r) {
    // std::function lets plain functions share the table with the arrow lambdas, which fix an
    // angle.
    const std::pair<const char*, std::function<void(Canvas&)>> icons[] = {
        {"IconRanger", Ranger},
        {"IconConstructor", Constructor},
        {"IconHouse", HouseIcon},
        {"IconMonster", MonsterIcon},
        {"IconMana", Mana},
        {"IconFatigue", Fatigue},
        {"IconManastone", Gem},
        {"IconScale", ScaleIcon},
        {"IconPause", Pause},
        {"IconMemo", Memo},
        {"IconInfo", Info},
        {"IconHelp", Help},
        {"IconArrowLeft", [](Canvas& c) { Arrow(c, kPi); }},
        {"IconArrowRight", [](Canvas& c) { Arrow(c, 0); }},
        {"IconArrowUp", [](Canvas& c) { Arrow(c, -kPi / 2); }},
        {"IconArrowDown", [](Canvas& c) { Arrow(c, kPi / 2); }},
        {"IconClose", Close},
        {"IconCheck", Check},
        {"IconAd", Ad},
        {"IconStar", Star},
        {"IconSound", Speaker},
        {"IconMusic", Music},
        {"IconShop", Shop},
        {"IconStats", Stats},
        {"IconPlay", Play},
        {"IconElixir", Elixir},
        {"IconApple", Apple},
        {"IconAssemble", Assemble},
        {"IconCapitalism", Capitalism},
        {"IconKit", Kit},
        {"IconLevelUp", LevelUp},
        {"IconWizard", WizardHat},
    };
    for (const auto& [name, draw] : icons) {
        // The callback holds its own copy of the drawing function, because the table is local and
        // ends with this call.
        r.AddImage(name, [draw = draw] {
            Canvas c(128, 128);
            draw(c);
            return c.ToImage();
        });
    }
}

}  // namespace sandtown::content::art
