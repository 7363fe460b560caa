// The start page: the title emblem (a dune with a little town, a mana crystal and a ribbon the
// game writes the title on) and the warm morning behind it.
#include <array>
#include <vector>

#include "content/pictures/buildings.h"
#include "content/pictures/crystal.h"
#include "content/pictures/landscape.h"
#include "content/pictures/noise.h"
#include "content/pictures/page_families.h"
#include "content/pictures/palette.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

constexpr int kEmblemW = 800, kEmblemH = 500;
constexpr float kInk = 8.0f;

// The crest of the dune: highest in the middle, easing down to both feet.
float DuneTop(float x) {
    const float t = (x - 400.0f) / 330.0f;
    return 392.0f - 205.0f * std::max(0.0f, 1.0f - t * t) * (1.0f - 0.12f * t);
}

float DuneDistance(Vec2 p) {
    // Above the crest is outside; the base is cut flat where the ribbon covers it.
    const float crest = DuneTop(p.x) - p.y;
    return sdf::Intersect(sdf::Intersect(crest, p.y - 400.0f), std::abs(p.x - 400.0f) - 330.0f);
}

void Sun(Canvas& c, Vec2 m) {
    for (int i = 0; i < 12; ++i) {
        const float a = i * kPi / 6 + 0.1f;
        InkedPolygon(c, {Polar(m, 66, a - 0.15f), Polar(m, 104, a), Polar(m, 66, a + 0.15f)},
                     Paint::Radial(m, 104, pal::kGoldLight, pal::kGold), 5, 2);
    }
    InkedCircle(c, m, 70, Paint::Radial(m + Vec2{-16, -20}, 92, Rgb(0xfff4c8), pal::kGold), kInk);
    c.Ellipse(m + Vec2{-22, -28}, 26, 13, WithAlpha(pal::kWhite, 0.45f));
}

void Dune(Canvas& onto) {
    // On its own layer, so the shading lands on the sand alone.
    Canvas c(onto.Width(), onto.Height());
    const Box box{60, 170, 740, 410};
    c.Shape(box.Inset(-kInk), [](Vec2 p) { return DuneDistance(p) - kInk; }, pal::kInk);
    c.Shape(box, DuneDistance, Paint::Linear({0, 190}, pal::kSandLight, {0, 400}, pal::kSandDark));
    // The lit and the shaded face, split by a wind-carved ridge line.
    auto ridgeX = [](float y) { return 440.0f + (y - 190.0f) * 0.55f + 24.0f * std::sin((y - 190.0f) / 60.0f); };
    c.Shape(box, [&](Vec2 p) { return ridgeX(p.y) - p.x; }, WithAlpha(pal::kSandDeep, 0.35f), Blend::Atop);
    std::vector<Vec2> ridge;
    for (float y = DuneTop(440.0f) + 6; y < 398; y += 8) ridge.push_back({ridgeX(y), y});
    c.Stroke(ridge, 5, WithAlpha(pal::kCream, 0.8f), Blend::Atop);
    // Ripples in the sand.
    for (auto [x, y, w] : {std::array<float, 3>{250, 300, 70}, std::array<float, 3>{330, 350, 90}, std::array<float, 3>{560, 320, 70},
                           std::array<float, 3>{180, 360, 60}}) {
        std::vector<Vec2> wave;
        for (float dx = -w; dx <= w; dx += 6) wave.push_back({x + dx, y + 5 * std::sin(dx / 16.0f)});
        c.Stroke(wave, 4, WithAlpha(pal::kSandDeep, 0.35f), Blend::Atop);
    }
    onto.Draw(c);
}

// A ribbon across the foot of the dune, its face left plain for the title.
void Ribbon(Canvas& c) {
    const float y0 = 330, h = 104, x0 = 124, x1 = 676;
    auto arch = [&](float x) { const float t = (x - 400.0f) / (x1 - 400.0f); return 22.0f * t * t; };
    // The tails hang lower, behind the ends of the face, each with a notch.
    for (float side : {-1.0f, 1.0f}) {
        const float edge = side < 0 ? x0 : x1;
        const float inner = edge - side * 40, outer = edge + side * 104;
        const float top = y0 + arch(edge) + 34, bottom = top + h;
        InkedPolygon(c, {{inner, top}, {outer, top}, {outer - side * 34, (top + bottom) * 0.5f}, {outer, bottom}, {inner, bottom}},
                     Paint::Linear({0, top}, pal::kRed, {0, bottom}, pal::kRedDark), kInk, 1);
        // The fold where the tail tucks under the face.
        InkedPolygon(c, {{edge, bottom - 34}, {inner, bottom - 34}, {inner, bottom}}, pal::kRedNight, kInk * 0.5f, 0.5f);
    }
    std::vector<Vec2> face;
    for (float x = x0; x <= x1; x += 8) face.push_back({x, y0 + arch(x)});
    for (float x = x1; x >= x0; x -= 8) face.push_back({x, y0 + arch(x) + h});
    InkedPolygon(c, face, Paint::Linear({0, y0}, Shade(pal::kRed, 0.12f), {0, y0 + h + 22}, pal::kRedDark), kInk, 2);
    // Stitched gold edges and a soft shine along the top.
    for (float inset : {12.0f, h - 12.0f}) {
        std::vector<Vec2> seam;
        for (float x = x0 + 14; x <= x1 - 14; x += 8) seam.push_back({x, y0 + arch(x) + inset});
        c.Stroke(seam, 3.5f, WithAlpha(pal::kGoldLight, 0.9f));
    }
    std::vector<Vec2> shine;
    for (float x = x0 + 30; x <= x1 - 30; x += 8) shine.push_back({x, y0 + arch(x) + 24});
    c.Stroke(shine, 8, WithAlpha(pal::kWhite, 0.16f));
}

Canvas TitleEmblem() {
    Canvas c(kEmblemW, kEmblemH);
    Sun(c, {600, 118});
    Cloud(c, {170, 176}, 84, 1.0f);
    Cloud(c, {690, 226}, 64, 1.0f);
    Dune(c);
    // The town on the crest, the middle house the biggest.
    const std::array<std::array<float, 3>, 3> houses{{{292, 118, 6}, {404, 150, 0}, {506, 116, 1}}};
    for (const auto& [x, s, index] : houses) {
        const float foot = DuneTop(x) + s * 0.1f;
        DrawHouse(c, {x - s * 0.5f, foot - s, x + s * 0.5f, foot}, BoardHouse(static_cast<int>(index)));
    }
    // The mana crystal on the lit slope, and the stream it feeds winding down.
    std::vector<Vec2> stream;
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.0f;
        stream.push_back({204 + 40 * t - 18 * std::sin(t * 5.0f), 290 + 56 * t});
    }
    c.Stroke(stream, 22, pal::kManaNight);
    c.Stroke(stream, 15, pal::kMana);
    c.Stroke(stream, 5, pal::kManaLight);
    c.Glow({200, 250}, 86, WithAlpha(pal::kManaLight, 0.7f));
    const float ink = 5.0f;
    DrawCrystal(c, {182, 296}, 13, 60, -0.42f, ink);
    DrawCrystal(c, {222, 294}, 11, 50, 0.4f, ink);
    DrawCrystal(c, {202, 300}, 19, 98, -0.02f, ink);
    Twinkle(c, {150, 226}, 11, pal::kWhite);
    Twinkle(c, {250, 208}, 9, pal::kWhite);
    Ribbon(c);
    return c;
}

// Drawn small; the game stretches it over the 1080 x 1920 canvas.
constexpr int kScreenW = 270, kScreenH = 480;

Canvas StartBackground() {
    Canvas c(kScreenW, kScreenH);
    const Box all = c.Bounds();
    c.Fill(Paint::Linear({0, 0}, Rgb(0xffc98a), {0, kScreenH * 0.56f}, Rgb(0xfff1d2)));
    // Morning light behind the emblem, in soft rays.
    const Vec2 sun{kScreenW * 0.5f, kScreenH * 0.3f};
    c.Glow(sun, 220, WithAlpha(pal::kWhite, 0.6f));
    for (int i = 0; i < 16; ++i) {
        const float a = i * kPi / 8 + 0.2f;
        c.Polygon({sun, Polar(sun, 420, a - 0.09f), Polar(sun, 420, a + 0.09f)},
                  Paint::Radial(sun, 360, WithAlpha(pal::kWhite, 0.28f), WithAlpha(pal::kWhite, 0.0f)));
    }
    Cloud(c, {52, 74}, 30, 0.85f);
    Cloud(c, {222, 120}, 24, 0.75f);
    Cloud(c, {190, 40}, 16, 0.6f);
    // Far dunes with a town on them, then nearer ones, warm sand all the way down.
    Ridge(c, all, kScreenH * 0.6f, 26, 120, 101, Paint::Linear({0, kScreenH * 0.54f}, Rgb(0xf7d6a4), {0, kScreenH * 0.66f}, pal::kSandLight));
    for (auto [x, s, index] : {std::array<float, 3>{40, 18, 4}, std::array<float, 3>{58, 22, 0}, std::array<float, 3>{78, 16, 5}}) {
        const float foot = kScreenH * 0.6f - 10;
        DrawHouse(c, {x - s * 0.5f, foot - s, x + s * 0.5f, foot}, BoardHouse(static_cast<int>(index)));
    }
    c.Rect({0, kScreenH * 0.5f, kScreenW, kScreenH * 0.6f}, WithAlpha(Rgb(0xffe6c0), 0.25f), Blend::Atop);
    Ridge(c, all, kScreenH * 0.7f, 30, 110, 102, Paint::Linear({0, kScreenH * 0.62f}, pal::kSandLight, {0, kScreenH}, pal::kSand));
    Ridge(c, all, kScreenH * 0.86f, 24, 130, 103, Paint::Linear({0, kScreenH * 0.8f}, pal::kSand, {0, kScreenH}, pal::kSandDark));
    // A mana stream winding out of the far dunes toward the front.
    std::vector<Vec2> stream;
    for (int i = 0; i <= 30; ++i) {
        const float t = i / 30.0f;
        // Out of the far town, swinging wider as it comes near.
        stream.push_back({96 + 60 * t + (10 + 60 * t) * std::sin(t * 4.6f), kScreenH * 0.6f - 4 + kScreenH * 0.42f * t * t});
    }
    auto widthAt = [](float t) { return 1.5f + 12.0f * t * t; };
    for (int i = 0; i < 30; ++i) {
        const float t = i / 30.0f;
        c.Line(stream[i], stream[i + 1], widthAt(t) + 1.5f + 2 * t, pal::kManaDeep);
    }
    for (int i = 0; i < 30; ++i) c.Line(stream[i], stream[i + 1], widthAt(i / 30.0f), pal::kMana);
    for (int i = 4; i < 30; ++i) c.Line(stream[i], stream[i + 1], widthAt(i / 30.0f) * 0.35f, pal::kManaLight);
    // Sparse sand grains and a few glints.
    c.ForEachPixel([](int x, int y, Color& col) {
        if (y > kScreenH * 0.62f && Hash(x, y, 13) > 0.986f) col = Mix(col, pal::kCream, 0.55f);
    });
    for (auto [x, y] : {std::array<float, 2>{30, 350}, std::array<float, 2>{236, 396}, std::array<float, 2>{206, 310}})
        Twinkle(c, {x, y}, 4, WithAlpha(pal::kWhite, 0.9f));
    return c;
}

}  // namespace

void RegisterTitlePictures(engine::Resources& r) {
    r.AddImage("TitleEmblem", [] { return TitleEmblem().ToImage(); });
    r.AddImage("StartBackground", [] { return StartBackground().ToImage(); });
}

}  // namespace sandtown::content::art
