// The pictures of the story scenes: the prologue of the first tutorial, one moment of each
// region story, Jubel's past, and the red light of the snow monster. The portraits stand over
// the middle of the screen and the dialog box covers its lower quarter, so every picture tells
// its moment in the upper half and keeps the land below quiet.
#include <array>
#include <string>
#include <vector>

#include "content/pictures/buildings.h"
#include "content/pictures/landscape.h"
#include "content/pictures/noise.h"
#include "content/pictures/page_families.h"
#include "content/pictures/palette.h"
#include "content/pictures/people.h"
#include "content/pictures/regions.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

// Drawn small; the game stretches them over the 1080 x 1920 canvas.
constexpr int kW = 360, kH = 640;
constexpr float kInk = 2.0f;

void House(Canvas& c, Vec2 foot, float size, HouseStyle style) {
    DrawHouse(c, {foot.x - size * 0.5f, foot.y - size, foot.x + size * 0.5f, foot.y}, style);
}

HouseStyle RegionHouse(int index, int chapter) {
    HouseStyle style = BoardHouse(index);
    style.roof = RegionOf(chapter).roof;
    return style;
}

// The region's day sky down to the horizon.
void DaySky(Canvas& c, int chapter, float horizon) {
    const Region& rg = RegionOf(chapter);
    c.Rect(c.Bounds(), Paint::Linear({0, 0}, rg.skyTop, {0, horizon}, rg.skyBottom));
}

void NightSky(Canvas& c, Color top, Color low, float horizon, std::uint32_t seed) {
    c.Rect(c.Bounds(), Paint::Linear({0, 0}, top, {0, horizon}, low));
    for (int i = 0; i < 70; ++i) {
        const Vec2 p{kW * Hash(i, 1, seed), horizon * 0.85f * Hash(i, 2, seed) * Hash(i, 3, seed + 1)};
        const float bright = Hash(i, 4, seed);
        c.Circle(p, 0.5f + 0.7f * bright, WithAlpha(pal::kWhite, 0.4f + 0.5f * bright));
        if (bright > 0.92f) Twinkle(c, p, 4, WithAlpha(pal::kWhite, 0.9f));
    }
}

void Moon(Canvas& c, Vec2 m, float r) {
    c.Glow(m, r * 3.5f, WithAlpha(pal::kCream, 0.3f));
    const Vec2 bite = m + Vec2{r * 0.45f, -r * 0.25f};
    c.Shape(Around(m, r, r), [&](Vec2 p) { return sdf::Subtract(sdf::Circle(p, m, r), sdf::Circle(p, bite, r * 0.85f)); },
            pal::kCream);
}

// Curling bands of blown sand over `area`, thickest at `thickness` of the way down.
void SandSwirl(Canvas& c, Box area, Color sand, float density, std::uint32_t seed) {
    c.Cover(area, [&](Vec2 p) {
        const float swirl = Fbm(p.x / 70.0f + 0.6f * std::sin(p.y / 45.0f), p.y / 38.0f, seed, 4);
        const float band = 0.5f + 0.5f * std::sin(p.y / 22.0f + p.x / 55.0f + swirl * 6.0f);
        return (swirl * 1.4f - 0.45f) * density * (0.6f + 0.4f * band);
    }, sand);
    // Streaks of wind.
    for (int i = 0; i < 14; ++i) {
        const float y = area.y0 + area.H() * Hash(i, 1, seed);
        const float x = area.x0 + area.W() * Hash(i, 2, seed);
        std::vector<Vec2> streak;
        for (float t = 0; t <= 1.0f; t += 0.1f) streak.push_back({x - 40 + 90 * t, y + 10 * std::sin(t * 3.0f + i)});
        c.Stroke(streak, 1.6f, WithAlpha(Shade(sand, 0.35f), 0.55f));
    }
}

// A dune whose crest runs along y = base - amplitude * noise, filled down to the bottom.
void Dunes(Canvas& c, float base, float amplitude, float scale, std::uint32_t seed, Color top, Color bottom) {
    Ridge(c, c.Bounds(), base, amplitude, scale, seed, Paint::Linear({0, base - amplitude}, top, {0, kH}, bottom));
}

void Smoke(Canvas& c, Vec2 from, float size, float alpha) {
    for (int i = 0; i < 4; ++i) {
        const Vec2 puff = from + Vec2{size * (0.25f * i + 0.15f * std::sin(i * 1.7f)), -size * 0.55f * i};
        c.Circle(puff, size * (0.22f + 0.08f * i), WithAlpha(pal::kWhite, alpha * (1.0f - 0.2f * i)));
    }
}

void Bunting(Canvas& c, Vec2 a, Vec2 b, float sag) {
    std::vector<Vec2> rope;
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.0f;
        rope.push_back(Lerp(a, b, t) + Vec2{0, sag * 4 * t * (1 - t)});
    }
    c.Stroke(rope, 1.2f, pal::kInk);
    const std::array<Color, 4> colours{pal::kRed, pal::kGold, pal::kMana, pal::kGreen};
    for (int i = 1; i < 20; i += 2) {
        const Vec2 p = rope[i], q = rope[i + 1];
        InkedPolygon(c, {p, q, Lerp(p, q, 0.5f) + Vec2{0, 9}}, colours[(i / 2) % 4], 1.0f);
    }
}

// The kingdom before the sand: green fields, a road and busy villages.
Canvas Prologue1() {
    Canvas c(kW, kH);
    DrawLandscape(c, c.Bounds(), 1, 0.36f, 1.4f);
    const float h = kH * 0.36f;
    // A road winding from the front up to the far village.
    std::vector<Vec2> road;
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.0f;
        road.push_back({kW * 0.5f + 60 * std::sin(t * 3.2f) * (1 - t), kH - t * (kH - h - 14)});
    }
    for (int i = 0; i < 20; ++i) c.Line(road[i], road[i + 1], 4 + 22 * (1 - i / 20.0f), pal::kSandLight);
    const std::array<std::array<float, 3>, 7> houses{{{60, 0, 44}, {100, 1, 38}, {140, 2, 34}, {232, 4, 36},
                                                       {270, 0, 42}, {306, 5, 38}, {186, 3, 30}}};
    for (const auto& [x, index, s] : houses) House(c, {x, h + 22 + s * 0.35f}, s, RegionHouse(static_cast<int>(index), 1));
    RoundTree(c, {28, h + 74}, 42, pal::kGreen);
    RoundTree(c, {334, h + 80}, 46, pal::kRoofGreen);
    return c;
}

// The night of the Great Sandstorm.
Canvas Prologue2() {
    Canvas c(kW, kH);
    const float h = kH * 0.42f;
    NightSky(c, Rgb(0x231a2e), Rgb(0x7a5a4a), h, 21);
    // The storm wall rolling in from the right.
    c.Cover(c.Bounds(), [&](Vec2 p) {
        const float edge = kW * 0.25f + 60 * Fbm(p.y / 60.0f, 0.3f, 22, 3) - p.x * 0.25f;
        return std::clamp((p.x - edge) / 90.0f, 0.0f, 1.0f) * (p.y < h + 40 ? 1.0f : 0.7f);
    }, Paint::Linear({0, 0}, Rgb(0x8a6444), {0, h}, Rgb(0xc89a66)));
    SandSwirl(c, {0, 0, kW, h + 60}, pal::kSand, 1.2f, 23);
    Dunes(c, h + 18, 16, 120, 24, Rgb(0x7a5a40), Rgb(0x3e2c22));
    // The village bending under the wind, its windows still lit.
    for (const auto& [x, s] : {std::array<float, 2>{70, 40}, std::array<float, 2>{118, 34}, std::array<float, 2>{170, 44}}) {
        House(c, {x, h + 30}, s, BoardHouse(static_cast<int>(x) % 8));
    }
    RoundTree(c, {230, h + 30}, 40, Rgb(0x4a5a3a));
    SandSwirl(c, {0, h - 40, kW, h + 50}, pal::kSandLight, 0.7f, 25);
    return c;
}

// Years later: dunes over everything, roofs and a chimney just showing.
Canvas Prologue3() {
    Canvas c(kW, kH);
    const float h = kH * 0.38f;
    c.Rect(c.Bounds(), Paint::Linear({0, 0}, Rgb(0xf2d6a8), {0, h}, Rgb(0xfff2dc)));
    c.Glow({kW * 0.72f, h * 0.45f}, 90, WithAlpha(pal::kWhite, 0.7f));
    c.Circle({kW * 0.72f, h * 0.45f}, 24, Rgb(0xfff4d8));
    Dunes(c, h + 6, 26, 140, 31, Rgb(0xf0d4a0), pal::kSand);
    // What the sand left: roof tips, a chimney, the top of a mill.
    House(c, {96, h + 50}, 60, BoardHouse(0));
    House(c, {250, h + 52}, 54, BoardHouse(1));
    c.Line({176, h - 30}, {176, h + 20}, 5, pal::kWoodDark);
    for (int blade = 0; blade < 4; ++blade) {
        const Vec2 hub{176, h - 30};
        InkedLine(c, hub, Polar(hub, 34, blade * kPi / 2 + 0.4f), 4, pal::kWood, 1.2f);
    }
    Dunes(c, h + 30, 12, 110, 32, pal::kSandLight, pal::kSandDark);
    Dunes(c, h + 96, 26, 130, 33, pal::kSand, pal::kSandDeep);
    c.ForEachPixel([h](int x, int y, Color& col) {
        if (y > h && Hash(x, y, 34) > 0.985f) col = Mix(col, pal::kCream, 0.6f);
    });
    return c;
}

// The knock on the door of a lonely house, one evening in Juna fields.
Canvas Prologue4() {
    Canvas c(kW, kH);
    const float h = kH * 0.4f;
    NightSky(c, Rgb(0x1a2042), Rgb(0x5a5a8a), h, 41);
    Moon(c, {80, 70}, 20);
    Ridge(c, c.Bounds(), h + 4, 14, 120, 42, Rgb(0x3a4a4a));
    Dunes(c, h + 30, 14, 140, 43, Rgb(0x4a5a3e), Rgb(0x26301e));
    HouseStyle home = BoardHouse(0);
    home.flowers = true;
    House(c, {200, h + 40}, 120, home);
    // Lamplight pouring from the windows onto the grass.
    c.Glow({200, h + 20}, 80, WithAlpha(pal::kGold, 0.35f), Blend::Add);
    c.Rect(c.Bounds(), WithAlpha(Rgb(0x1a2044), 0.25f), Blend::Atop);
    DrawFigure(c, Person::Leon, 118, h + 44, 12);
    return c;
}

// Juna fields in spring: smoke from the chimneys and a banner for the crew.
Canvas Region1() {
    Canvas c(kW, kH);
    DrawLandscape(c, c.Bounds(), 1, 0.34f, 1.3f);
    const float h = kH * 0.34f;
    for (const auto& [x, index, s] : {std::array<float, 3>{54, 0, 56}, std::array<float, 3>{130, 2, 48},
                                      std::array<float, 3>{234, 5, 50}, std::array<float, 3>{306, 0, 58}}) {
        const Vec2 foot{x, h + 40 + s * 0.3f};
        House(c, foot, s, RegionHouse(static_cast<int>(index), 1));
        if (index == 0) Smoke(c, foot + Vec2{s * 0.15f, -s * 1.05f}, s * 0.5f, 0.8f);
    }
    for (float x : {158.0f, 206.0f}) InkedLine(c, {x, h + 92}, {x, h + 26}, 3, pal::kWood, 1.2f);
    Bunting(c, {158, h + 28}, {206, h + 28}, 14);
    // Spring flowers along the front.
    for (int i = 0; i < 40; ++i) {
        const Vec2 p{kW * Hash(i, 1, 15), h + 110 + 60 * Hash(i, 2, 15)};
        c.Circle(p, 2.2f, i % 3 ? pal::kGoldLight : pal::kRedLight);
    }
    return c;
}

// The Sanul Mountains: the sand slide on the slope and the bell of the summit village.
Canvas Region2() {
    Canvas c(kW, kH);
    const Region& rg = RegionOf(2);
    const float h = kH * 0.46f;
    DaySky(c, 2, h);
    Cloud(c, {80, 60}, 30);
    // One great peak with the village on its shoulder, a slope of sand pouring down it.
    const std::vector<Vec2> peak{{-20, h + 10}, {150, 90}, {190, 70}, {230, 96}, {380, h + 10}};
    c.Polygon(peak, Paint::Linear({0, 70}, Rgb(0xb8b2b4), {0, h}, rg.far));
    c.Polygon({{190, 70}, {230, 96}, {380, h + 10}, {250, h + 10}}, WithAlpha(pal::kInk, 0.12f));
    c.Polygon({{150, 90}, {190, 70}, {230, 96}, {208, 112}, {186, 98}, {166, 110}}, pal::kWhite);
    c.Shape(c.Bounds(), [&](Vec2 p) {
        const float mid = 236 + (p.y - 130) * 0.55f + 8 * std::sin(p.y / 18.0f);
        return std::max(std::abs(p.x - mid) - (6 + (p.y - 130) * 0.22f), 130 - p.y) + std::max(0.0f, p.y - h - 10);
    }, Paint::Linear({0, 130}, pal::kSandLight, {0, h}, pal::kSandDark));
    House(c, {150, 118}, 30, RegionHouse(1, 2));
    House(c, {118, 132}, 26, RegionHouse(3, 2));
    // The bell tower, its bell ringing again.
    const Box tower{172, 80, 186, 120};
    InkedBox(c, tower, 1, pal::kStone, 1.2f);
    InkedPolygon(c, {{168, 80}, {179, 64}, {190, 80}}, rg.roof, 1.2f);
    c.Glow({179, 90}, 18, WithAlpha(pal::kGoldLight, 0.6f));
    InkedCircle(c, {179, 92}, 4, pal::kGold, 1);
    for (float side : {-1.0f, 1.0f})
        for (int arc = 1; arc <= 2; ++arc)
            c.Shape(Around({179, 92}, 22, 22), [&](Vec2 p) {
                return sdf::Arc(p, {179, 92}, 8.0f + 6 * arc, side < 0 ? kPi * 0.8f : -kPi * 0.2f, side < 0 ? kPi * 1.2f : kPi * 0.2f) - 0.7f;
            }, WithAlpha(pal::kGoldDark, 0.9f));
    Ridge(c, c.Bounds(), h + 30, 22, 90, 21, Paint::Linear({0, h}, rg.near, {0, kH}, Shade(rg.near, -0.2f)));
    PineTree(c, {34, h + 44}, 50, Rgb(0x5a7f62), true);
    PineTree(c, {326, h + 50}, 44, Rgb(0x5a7f62), true);
    return c;
}

void Palm(Canvas& c, Vec2 foot, float s) {
    std::vector<Vec2> trunk;
    for (int i = 0; i <= 8; ++i) trunk.push_back(foot + Vec2{s * 0.2f * std::sin(i / 8.0f * 1.6f), -s * i / 8.0f});
    c.Stroke(trunk, s * 0.09f, pal::kWoodDark);
    const Vec2 top = trunk.back();
    for (int leaf = 0; leaf < 6; ++leaf) {
        const float a = -kPi * 0.95f + leaf * kPi * 0.38f;
        std::vector<Vec2> frond;
        for (int i = 0; i <= 6; ++i) frond.push_back(Polar(top, s * 0.07f * i, a) + Vec2{0, s * 0.012f * i * i});
        c.Stroke(frond, s * 0.07f, leaf % 2 ? pal::kGreen : pal::kGreenDark);
    }
    c.Circle(top + Vec2{0, s * 0.04f}, s * 0.05f, pal::kWood);
}

// The Dodok Desert: an oasis town at market time, and the desert office by its sign.
Canvas Region3() {
    Canvas c(kW, kH);
    DrawLandscape(c, c.Bounds(), 3, 0.34f, 1.2f);
    const float h = kH * 0.34f;
    c.Ellipse({150, h + 40}, 90, 16, Paint::Linear({0, h + 24}, pal::kManaLight, {0, h + 56}, pal::kMana));
    c.Ellipse({150, h + 36}, 70, 5, WithAlpha(pal::kWhite, 0.45f));
    Palm(c, {70, h + 38}, 90);
    Palm(c, {226, h + 34}, 76);
    // Market stalls under striped awnings.
    for (const auto& [x, colour] : {std::pair<float, Color>{120, pal::kRed}, std::pair<float, Color>{176, pal::kMana}}) {
        InkedBox(c, {x - 20, h + 10, x + 20, h + 30}, 1, pal::kWood, 1.2f);
        for (int stripe = 0; stripe < 4; ++stripe)
            InkedPolygon(c, {{x - 24 + stripe * 12.0f, h}, {x - 12 + stripe * 12.0f, h}, {x - 12 + stripe * 12.0f, h + 10}, {x - 24 + stripe * 12.0f, h + 10}},
                         stripe % 2 ? pal::kCream : colour, 1.0f);
        for (int fruit = 0; fruit < 3; ++fruit) c.Circle({x - 10 + fruit * 10.0f, h + 8}, 3.5f, fruit % 2 ? pal::kGold : pal::kRedLight);
    }
    House(c, {30, h + 30}, 40, RegionHouse(4, 3));
    // The booth at the edge of the sand, its sign on a post.
    InkedBox(c, {276, h + 24, 330, h + 62}, 2, pal::kWood, 1.4f);
    InkedBox(c, {270, h + 16, 336, h + 26}, 2, pal::kRoofRed, 1.4f);
    InkedLine(c, {256, h + 66}, {256, h + 22}, 2.5f, pal::kWoodDark, 1);
    InkedBox(c, {240, h + 14, 272, h + 32}, 2, pal::kParchment, 1.2f);
    c.Circle({250, h + 23}, 3, pal::kGold);
    c.Line({257, h + 20}, {266, h + 20}, 1.2f, pal::kInkSoft);
    c.Line({257, h + 25}, {264, h + 25}, 1.2f, pal::kInkSoft);
    return c;
}

// Kipo Tundra: round stone houses under snow, smoke rising again.
Canvas Region4() {
    Canvas c(kW, kH);
    DrawLandscape(c, c.Bounds(), 4, 0.38f, 1.2f);
    const float h = kH * 0.38f;
    c.Rect({0, h, kW, kH}, WithAlpha(pal::kWhite, 0.35f), Blend::Atop);
    HouseStyle round = BoardHouse(3);
    round.roofShape = RoofShape::Dome;
    round.roof = pal::kStone;
    for (const auto& [x, s] : {std::array<float, 2>{80, 56}, std::array<float, 2>{170, 66}, std::array<float, 2>{264, 52}}) {
        const Vec2 foot{x, h + 36};
        House(c, foot, s, round);
        c.Ellipse(foot - Vec2{0, s * 0.62f}, s * 0.24f, s * 0.07f, pal::kWhite);
        Smoke(c, foot + Vec2{s * 0.05f, -s * 0.85f}, s * 0.5f, 0.75f);
    }
    PineTree(c, {330, h + 50}, 56, Rgb(0x6b7a52), true);
    for (int i = 0; i < 60; ++i) c.Circle({kW * Hash(i, 1, 44), kH * 0.6f * Hash(i, 2, 44)}, 1.2f + Hash(i, 3, 44), WithAlpha(pal::kWhite, 0.85f));
    return c;
}

// Aksul Artic: the gate of ice, the warm villages behind it and the streams glowing under the ice.
Canvas Region5() {
    Canvas c(kW, kH);
    DrawLandscape(c, c.Bounds(), 5, 0.42f, 1.0f);
    const float h = kH * 0.42f;
    for (const auto& [x, s] : {std::array<float, 2>{40, 30}, std::array<float, 2>{320, 34}}) {
        House(c, {x, h + 20}, s, RegionHouse(1, 5));
        c.Glow({x, h + 8}, 14, WithAlpha(pal::kGold, 0.55f), Blend::Add);
    }
    // A warm house seen through the gate.
    House(c, {180, h + 24}, 56, RegionHouse(0, 5));
    c.Glow({180, h - 4}, 40, WithAlpha(pal::kGold, 0.4f), Blend::Add);
    // The gate: two pillars of ice blocks and an arch.
    const Color ice = Rgb(0xd8eef8);
    for (float x : {120.0f, 240.0f})
        for (int block = 0; block < 5; ++block) {
            const float y = h + 30 - block * 24.0f;
            InkedBox(c, {x - 14, y - 24, x + 14, y}, 3, Paint::Linear({x - 14, 0}, pal::kWhite, {x + 14, 0}, ice), 1.4f);
        }
    const Vec2 arch{180, h - 70};
    c.Shape(Around(arch - Vec2{0, 20}, 90, 60), [&](Vec2 p) {
        return std::max(std::abs(sdf::Circle(p, arch, 66)) - 12, p.y - arch.y);
    }, pal::kInk);
    c.Shape(Around(arch - Vec2{0, 20}, 90, 60), [&](Vec2 p) {
        return std::max(std::abs(sdf::Circle(p, arch, 66)) - 10, p.y - arch.y + 1);
    }, Paint::Linear({0, arch.y - 78}, pal::kWhite, {0, arch.y}, ice));
    // Blue streams glowing under the ice in front.
    std::vector<Vec2> stream;
    for (int i = 0; i <= 24; ++i) stream.push_back({i * 15.0f, h + 70 + 10 * std::sin(i * 0.7f)});
    c.Stroke(stream, 12, WithAlpha(pal::kMana, 0.35f));
    c.Stroke(stream, 4, WithAlpha(pal::kManaLight, 0.7f));
    return c;
}

// The walls of the old capital at the end of the snowy road.
Canvas Region6() {
    Canvas c(kW, kH);
    DrawLandscape(c, c.Bounds(), 6, 0.4f, 1.0f);
    const float h = kH * 0.4f;
    c.Rect({0, h + 10, kW, kH}, WithAlpha(pal::kWhite, 0.3f), Blend::Atop);
    // The great wall across the land, with square towers.
    const Color wall = Rgb(0x9a5a50);
    InkedBox(c, {-4, h - 6, kW + 4, h + 16}, 0, Paint::Linear({0, h - 6}, Shade(wall, 0.1f), {0, h + 16}, Shade(wall, -0.2f)), 1.2f);
    for (float x = 10; x < kW; x += 70) InkedBox(c, {x, h - 20, x + 18, h + 16}, 0, wall, 1.2f);
    // The crew's footprints leading to it.
    for (int i = 0; i < 16; ++i) {
        const float t = i / 16.0f;
        c.Ellipse({180 + 30 * std::sin(t * 4) * (1 - t) + (i % 2 ? 5 : -5), kH - 20 - t * (kH - h - 40)}, 5 * (1.2f - t), 3 * (1.2f - t),
                  WithAlpha(pal::kInkSoft, 0.7f));
    }
    return c;
}

// The gate of the Central Citadel, a Demon King in overalls digging it out.
Canvas Region7() {
    Canvas c(kW, kH);
    const float h = kH * 0.46f;
    DaySky(c, 6, h);
    c.Glow({300, 60}, 80, WithAlpha(pal::kGoldLight, 0.5f));
    // The gatehouse fills the top: two towers and a great arch, half buried.
    const Color stone = Rgb(0xb07060);
    for (float x : {40.0f, 320.0f}) {
        InkedBox(c, {x - 40, 40, x + 40, h + 20}, 2, Paint::Linear({x - 40, 0}, Shade(stone, 0.1f), {x + 40, 0}, Shade(stone, -0.2f)), kInk);
        for (int m = 0; m < 4; ++m) InkedBox(c, {x - 40 + m * 22.0f, 28, x - 28 + m * 22.0f, 42}, 1, stone, kInk);
    }
    InkedBox(c, {80, 80, 280, h + 20}, 2, Paint::Linear({0, 80}, stone, {0, h}, Shade(stone, -0.15f)), kInk);
    c.Shape(Around({180, 170}, 70, 90), [](Vec2 p) { return sdf::RoundBox(p, {120, 120, 240, 300}, 60); }, pal::kInk);
    c.Shape(Around({180, 170}, 70, 90), [](Vec2 p) { return sdf::RoundBox(p, {124, 124, 236, 300}, 56); }, Rgb(0x3a2024));
    for (float x : {138.0f, 160.0f, 182.0f, 204.0f, 226.0f}) c.Line({x, 130}, {x, h}, 2.5f, Rgb(0x6a4a3a));
    // The sand still heaped against it, and the dug-out heap beside the digger.
    Dunes(c, h - 10, 30, 90, 71, pal::kSand, pal::kSandDark);
    Ridge(c, c.Bounds(), h + 20, 30, 60, 72, Paint::Linear({0, h}, pal::kSandLight, {0, kH}, pal::kSandDeep));
    DrawFigure(c, Person::Jubel, 262, h - 6, 20);
    // The worn shovel, planted in the heap.
    InkedLine(c, {304, h - 10}, {324, h - 72}, 3, pal::kWood, 1.2f);
    InkedPolygon(c, {{296, h - 12}, {312, h - 8}, {308, h + 10}, {294, h + 6}}, pal::kGrey, 1.2f, 1);
    return c;
}

// Beyond the edge of every map: the black mountain and the Demon King's castle.
Canvas Jubel0() {
    Canvas c(kW, kH);
    const float h = kH * 0.46f;
    NightSky(c, Rgb(0x2a1438), Rgb(0x8a3a5a), h, 81);
    c.Glow({270, 80}, 60, WithAlpha(Rgb(0xff6a6a), 0.4f));
    c.Circle({270, 80}, 18, Rgb(0xffb0a0));
    const Color rock = Rgb(0x1e1624);
    c.Polygon({{-10, h + 20}, {90, 150}, {150, 110}, {190, 120}, {250, 170}, {370, h + 20}}, rock);
    c.Polygon({{150, 110}, {190, 120}, {250, 170}, {200, h + 20}}, WithAlpha(Rgb(0x5a3a6a), 0.35f));
    // Spires on the summit, with one lit window each.
    for (const auto& [x, w, top] : {std::array<float, 3>{140, 8, 56}, std::array<float, 3>{164, 11, 36}, std::array<float, 3>{190, 8, 62}}) {
        c.Rect({x - w, top + 24, x + w, 130}, rock);
        c.Polygon({{x - w - 3, top + 25}, {x, top}, {x + w + 3, top + 25}}, rock);
        c.Glow({x, top + 40}, 8, WithAlpha(Rgb(0xff8a4a), 0.6f));
        c.Rect(Around({x, top + 40}, 1.5f, 3), Rgb(0xffc08a));
    }
    // Crows circling.
    for (int i = 0; i < 7; ++i) {
        const Vec2 p{60 + 230 * Hash(i, 1, 82), 30 + 90 * Hash(i, 2, 82)};
        c.Stroke({p + Vec2{-6, -2}, p, p + Vec2{6, -2}}, 1.6f, rock);
    }
    Ridge(c, c.Bounds(), h + 40, 24, 80, 83, Paint::Linear({0, h}, Rgb(0x2e2230), {0, kH}, Rgb(0x120c14)));
    return c;
}

void Scaffold(Canvas& c, Box b) {
    const Color wood = pal::kWood;
    for (float x = b.x0; x <= b.x1 + 0.1f; x += (b.x1 - b.x0) / 3) c.Line({x, b.y0}, {x, b.y1}, 1.8f, wood);
    for (float y = b.y0; y <= b.y1 + 0.1f; y += (b.y1 - b.y0) / 4) c.Line({b.x0, y}, {b.x1, y}, 1.6f, wood);
    c.Line({b.x0, b.y1}, {b.x1, b.y0}, 1.2f, WithAlpha(wood, 0.8f));
}

// The citadel of old going up: scaffolds, cranes and a thousand workers.
Canvas Jubel1() {
    Canvas c(kW, kH);
    const float h = kH * 0.44f;
    c.Rect(c.Bounds(), Paint::Linear({0, 0}, Rgb(0x9fd3f0), {0, h}, Rgb(0xfbefd8)));
    Cloud(c, {70, 50}, 30);
    Cloud(c, {290, 90}, 22, 0.8f);
    Ridge(c, c.Bounds(), h + 4, 14, 120, 91, Paint::Linear({0, h}, pal::kGrass, {0, kH}, pal::kGreenDark));
    // The keep half built: finished walls below, bare scaffolding above.
    const Color stone = Rgb(0xd8c0a0);
    InkedBox(c, {90, 150, 270, h + 10}, 0, Paint::Linear({90, 0}, Shade(stone, 0.1f), {270, 0}, Shade(stone, -0.15f)), kInk);
    for (float x : {60.0f, 300.0f}) InkedBox(c, {x - 26, 190, x + 26, h + 10}, 0, stone, kInk);
    Scaffold(c, {100, 70, 260, 150});
    Scaffold(c, {36, 130, 84, 190});
    for (float x : {130.0f, 180.0f, 230.0f}) c.RoundRect(Around({x, 200}, 6, 10), 5, Rgb(0x3a2a24));
    // A crane lifting a stone block.
    InkedLine(c, {320, h + 10}, {320, 40}, 3, pal::kWoodDark, 1);
    InkedLine(c, {320, 44}, {210, 44}, 3, pal::kWoodDark, 1);
    c.Line({224, 44}, {224, 96}, 1.0f, pal::kInk);
    InkedBox(c, {214, 96, 234, 110}, 1, stone, 1.2f);
    // Workers on the scaffold and on the ground.
    for (int i = 0; i < 14; ++i) {
        const Vec2 p = i < 6 ? Vec2{110 + 28.0f * i, 150 - 20.0f * (i % 3)} : Vec2{20 + 40.0f * (i - 6), h + 20 + 8.0f * (i % 2)};
        c.Line(p, p - Vec2{0, 7}, 3, i % 3 ? pal::kRoofBlue : pal::kRoofRed);
        c.Circle(p - Vec2{0, 10}, 2.6f, pal::kSkin);
    }
    return c;
}

// The night of the Great Sandstorm, under a red sky.
Canvas Jubel2() {
    Canvas c(kW, kH);
    const float h = kH * 0.46f;
    c.Rect(c.Bounds(), Paint::Linear({0, 0}, Rgb(0x3a0a10), {0, h}, Rgb(0xe0502a)));
    c.Glow({180, h}, 200, WithAlpha(Rgb(0xff7a3a), 0.45f));
    // The finished citadel in silhouette.
    const Color dark = Rgb(0x2a0c10);
    c.Rect({70, 160, 290, h + 20}, dark);
    for (const auto& [x, w, top] : {std::array<float, 3>{60, 18, 120}, std::array<float, 3>{180, 26, 70}, std::array<float, 3>{300, 18, 120}}) {
        c.Rect({x - w, top + 40, x + w, h + 20}, dark);
        c.Polygon({{x - w - 6, top + 41}, {x, top}, {x + w + 6, top + 41}}, dark);
    }
    for (int m = 0; m < 10; ++m) c.Rect({70 + m * 22.0f, 150, 82 + m * 22.0f, 161}, dark);
    SandSwirl(c, c.Bounds(), Rgb(0xd8844a), 1.4f, 95);
    Dunes(c, h + 30, 22, 100, 96, Rgb(0x7a2a1a), Rgb(0x2a0a0a));
    SandSwirl(c, {0, h - 30, kW, kH}, Rgb(0xf0a060), 0.6f, 97);
    return c;
}

// Red light that closes in from the edges of the screen; its middle stays clear.
Canvas RedLight() {
    Canvas c(kW, kH);
    c.Cover(c.Bounds(), [](Vec2 p) {
        const float dx = (p.x / kW - 0.5f) * 2.0f, dy = (p.y / kH - 0.45f) * 2.0f;
        const float r = std::sqrt(dx * dx * 0.9f + dy * dy);
        return std::clamp((r - 0.3f) / 0.75f, 0.0f, 1.0f) * 0.9f;
    }, Rgb(0xd01818));
    return c;
}

}  // namespace

void RegisterStoryPictures(engine::Resources& r) {
    using Make = Canvas (*)();
    const std::pair<const char*, Make> pictures[] = {
        {"StoryPrologue1", Prologue1}, {"StoryPrologue2", Prologue2}, {"StoryPrologue3", Prologue3},
        {"StoryPrologue4", Prologue4}, {"StoryRegion1", Region1},     {"StoryRegion2", Region2},
        {"StoryRegion3", Region3},     {"StoryRegion4", Region4},     {"StoryRegion5", Region5},
        {"StoryRegion6", Region6},     {"StoryRegion7", Region7},     {"StoryJubel0", Jubel0},
        {"StoryJubel1", Jubel1},       {"StoryJubel2", Jubel2},       {"StoryRedLight", RedLight},
    };
    for (const auto& [name, make] : pictures) r.AddImage(name, [make = make] { return make().ToImage(); });
}

}  // namespace sandtown::content::art
