// Full-screen pictures: the region backgrounds, the menu background, the scene curtains,
// the studio logo and the chapter tiles of the map.
#include <string>

#include "content/pictures/buildings.h"
#include "content/pictures/families.h"
#include "content/pictures/landscape.h"
#include "content/pictures/noise.h"
#include "content/pictures/palette.h"
#include "content/pictures/regions.h"

namespace sandtown::content::art {
namespace {

// Drawn small; the game stretches them over the 1080 x 1920 canvas.
constexpr int kScreenW = 270, kScreenH = 480;

// A row of small things along the bottom edge, under the buttons.
void Foreground(Canvas& c, int chapter) {
    // RegionOf falls back to chapter 1 outside 1..6, but the switch below uses the raw number, so
    // such a chapter gets rocks in chapter 1's soil colours.
    const Region& rg = RegionOf(chapter);
    const float y = kScreenH - 6.0f;
    for (int i = 0; i < 6; ++i) {
        // Slots start 46 apart, from x = 20 to x = 250, and Hash shifts each one. The differing
        // last argument keeps position and size from varying together.
        const float x = 20.0f + i * 46.0f + 12.0f * Hash(i, chapter, 4);
        const float s = 14.0f + 8.0f * Hash(i, chapter, 5);
        switch (chapter) {
            case 1:
                c.Ellipse({x, y}, s, s * 0.7f, Shade(pal::kGreen, -0.1f * (i % 2)));
                c.Ellipse({x - s * 0.3f, y - s * 0.25f}, s * 0.35f, s * 0.25f, WithAlpha(pal::kGrassLight, 0.6f));
                break;
            case 5:
                c.Ellipse({x, y}, s * 1.3f, s * 0.6f, pal::kWhite);
                break;
            case 3:
                // Slots 1 and 4 become cactus stems. The break leaves the switch, while the other
                // slots fall through to the rocks, so this case must stay directly above default.
                if (i % 3 == 1) {
                    c.Line({x, y}, {x, y - s * 1.4f}, s * 0.45f, pal::kGreen);
                    break;
                }
                [[fallthrough]];
            default:
                c.Polygon({{x - s, y + 4}, {x - s * 0.6f, y - s * 0.6f}, {x + s * 0.3f, y - s * 0.8f}, {x + s, y + 4}},
                          Shade(rg.soilDark, -0.1f));
                // The light facet shares the rock's two upper corners, so it must be painted after
                // the dark body.
                c.Polygon({{x - s * 0.6f, y - s * 0.6f}, {x + s * 0.3f, y - s * 0.8f}, {x, y - s * 0.3f}},
                          WithAlpha(rg.soilLight, 0.7f));
                break;
        }
    }
}

// The board covers the middle of the screen; the region shows above and below it.
Canvas Background(int chapter) {
    const Region& rg = RegionOf(chapter);
    Canvas c(kScreenW, kScreenH);
    DrawLandscape(c, {0, 0, kScreenW, kScreenH}, chapter, 0.16f, 0.7f);
    // The land under the board, darkening a little toward the bottom buttons.
    c.Rect({0, kScreenH * 0.3f, kScreenW, kScreenH},
           Paint::Linear({0, kScreenH * 0.3f}, WithAlpha(rg.near, 0.0f), {0, kScreenH * 0.45f}, Mix(rg.near, rg.soil, 0.35f)));
    // Opacity climbs from 0 at y = 288 to 0.8 at y = 480. Starting from zero alpha avoids a
    // visible edge where the rectangle begins.
    c.Rect({0, kScreenH * 0.6f, kScreenW, kScreenH},
           Paint::Linear({0, kScreenH * 0.6f}, WithAlpha(rg.soilDark, 0.0f), {0, kScreenH}, WithAlpha(rg.soilDark, 0.8f)));
    // The value crosses zero where the noise is 0.45. Dividing x by 30 but y by 18 makes the
    // patches wider than they are tall, and 70 + chapter gives each region its own pattern.
    c.Cover({0, kScreenH * 0.4f, kScreenW, kScreenH}, [&](Vec2 p) {
        return (Fbm(p.x / 30.0f, p.y / 18.0f, 70 + chapter, 3) - 0.45f) * 0.6f;
    }, WithAlpha(rg.soilLight, 0.6f));
    // Goes last, so the washes above don't tint the foreground shapes.
    Foreground(c, chapter);
    return c;
}

Canvas MenuBackground() {
    Canvas c(kScreenW, kScreenH);
    c.Fill(Paint::Linear({0, 0}, Rgb(0xf9d9a8), {0, kScreenH * 0.5f}, pal::kCream));
    c.Glow({kScreenW * 0.7f, kScreenH * 0.2f}, 120, WithAlpha(pal::kWhite, 0.7f));
    Cloud(c, {60, 70}, 28);
    Cloud(c, {210, 140}, 20, 0.8f);
    const Box all = c.Bounds();
    // The ridges go from back to front, with base heights of about 250, 326 and 413, and each
    // later one paints over the lower part of those before it.
    Ridge(c, all, kScreenH * 0.52f, 40, 140, 7, Paint::Linear({0, kScreenH * 0.42f}, pal::kSandLight, {0, kScreenH}, pal::kSand));
    Ridge(c, all, kScreenH * 0.68f, 50, 120, 8, Paint::Linear({0, kScreenH * 0.58f}, pal::kSand, {0, kScreenH}, pal::kSandDark));
    Ridge(c, all, kScreenH * 0.86f, 40, 150, 9, Paint::Linear({0, kScreenH * 0.78f}, pal::kSandDark, {0, kScreenH}, pal::kSandDeep));
    // Sparse sand grains.
    c.ForEachPixel([](int x, int y, Color& col) {
        // Only pixels below y = 216 can become grains. The high threshold keeps them sparse, and
        // lowering it adds more.
        if (y > kScreenH * 0.45f && Hash(x, y, 3) > 0.985f) col = Mix(col, pal::kCream, 0.6f);
    });
    return c;
}

// A velvet drape with folds; the fringe on the edge that leads as it moves.
Canvas Curtain(bool fringeAtBottom) {
    Canvas c(kScreenW, kScreenH);
    c.ForEachPixel([](int x, int, Color& col) {
        // Five cosine waves cross the width, one fold every 54 pixels. fold is 1 at x = 0 and 0 at
        // x = 27. Squaring turns a middle value of 0.5 into 0.25, which narrows the bright crests
        // and widens the dark hollows.
        const float fold = 0.5f + 0.5f * std::cos(x / static_cast<float>(kScreenW) * 2.0f * kPi * 5.0f);
        col = Mix(pal::kRedDark, Shade(pal::kRed, 0.05f), fold * fold);
    });
    const float y = fringeAtBottom ? kScreenH - 34.0f : 6.0f;
    c.Rect({0, y, kScreenW, y + 28}, Paint::Linear({0, y}, pal::kGoldLight, {0, y + 28}, pal::kGoldDark));
    c.Rect({0, y + 3, kScreenW, y + 6}, WithAlpha(pal::kWhite, 0.6f));
    for (float x = 9; x < kScreenW; x += 18) c.Circle({x, y + 17}, 5, pal::kGoldDark);
    const float edge = fringeAtBottom ? kScreenH : 0.0f;
    c.Rect({0, std::min(edge, y), kScreenW, std::max(edge, y)}, pal::kGoldDark);
    // The dark line falls on the cloth side of the band: y = 34 to 37 with the fringe at the top,
    // 443 to 446 with it at the bottom.
    if (!fringeAtBottom) c.Rect({0, y + 28, kScreenW, y + 31}, WithAlpha(pal::kInk, 0.4f));
    else c.Rect({0, y - 3, kScreenW, y}, WithAlpha(pal::kInk, 0.4f));
    // A little sand dune emblem in the middle.
    const Vec2 m{kScreenW * 0.5f, kScreenH * 0.5f};
    c.Circle(m, 30, WithAlpha(pal::kInk, 0.25f));
    c.Ring(m, 26, 5, pal::kGold);
    // Intersect keeps the part of the disc below the wave, since the second term turns negative as
    // p.y passes the crest. At the centre the crest is 6 pixels below m.
    c.Shape(Around(m, 22, 22), [&](Vec2 p) {
        return sdf::Intersect(sdf::Circle(p, m, 20), (m.y + 6 - 6 * std::sin((p.x - m.x) / 9.0f)) - p.y);
    }, pal::kGoldLight);
    return c;
}

// The scene is painted on its own canvas because the dunes and stream overrun the disc. It is
// trimmed there, then laid over the rim.
Canvas Logo() {
    constexpr int S = 512;
    Canvas c(S, S);
    const Vec2 m{S * 0.5f, S * 0.5f};
    const float R = 220;
    c.Circle(m + Vec2{0, 10}, R + 12, pal::kShadow);
    c.Circle(m, R + 14, pal::kInk);
    c.Circle(m, R + 6, Paint::Linear({0, m.y - R}, pal::kGoldLight, {0, m.y + R}, pal::kGoldDark));
    // Inside the ring: sky, sun, dunes and a house.
    Canvas inside(S, S);
    inside.Fill(Paint::Linear({0, m.y - R}, Rgb(0x8fd0f2), {0, m.y + 40}, pal::kCream));
    inside.Glow({m.x + 70, m.y - 60}, 120, WithAlpha(pal::kGoldLight, 0.8f));
    inside.Circle({m.x + 70, m.y - 60}, 42, pal::kGoldLight);
    Cloud(inside, {m.x - 90, m.y - 95}, 45);
    const Box all = inside.Bounds();
    Ridge(inside, all, m.y + 50, 50, 160, 5, Paint::Linear({0, m.y}, pal::kSandLight, {0, m.y + 120}, pal::kSand));
    DrawHouse(inside, {m.x - 140, m.y - 110, m.x + 60, m.y + 80}, BoardHouse(0));
    inside.Shape(all, [&](Vec2 p) {
        return (m.y + 120 - 30 * std::sin((p.x - m.x) / 70.0f + 0.8f)) - p.y;
    }, Paint::Linear({0, m.y + 80}, pal::kSand, {0, m.y + R}, pal::kSandDark));
    // A mana stream winding down the dunes.
    std::vector<Vec2> stream;
    // Counting through 24 makes t reach exactly 1. The last point lies beyond the trimming radius
    // of 214, so the stream runs out to the rim instead of ending inside the picture.
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.0f;
        stream.push_back({m.x + 40 + 80 * t + 30 * std::sin(t * 6.0f), m.y + 60 + 160 * t});
    }
    // The same path is stroked three times, widest first. The 22 and 15 widths leave a deep edge
    // of 3.5 pixels on each side.
    inside.Stroke(stream, 22, pal::kManaDeep);
    inside.Stroke(stream, 15, pal::kMana);
    inside.Stroke(stream, 6, pal::kManaLight);
    // Keep only the disc inside the ring.
    inside.Shape(all, [&](Vec2 p) { return -sdf::Circle(p, m, R - 6); }, pal::kWhite, Blend::Erase);
    // This disc of radius 218 covers the middle of the gold one of radius 226, leaving an 8 pixel
    // gold band. The scene, of radius 214, then leaves 4 pixels of ink showing.
    c.Circle(m, R - 2, pal::kInk);
    c.Draw(inside);
    c.Ring(m, R - 14, 6, WithAlpha(pal::kWhite, 0.35f));
    return c;
}

Canvas ChapterBlock(int chapter) {
    constexpr int W = 400, H = 260;
    constexpr float kRadius = 28;
    const Region& rg = RegionOf(chapter);
    Canvas scene(W, H);
    DrawLandscape(scene, {0, 0, W, H}, chapter, 0.55f, 1.0f);
    // Chapters 2, 3, 5 and 6 take board houses 1, 4, 5 and 3, and the rest take house 0. Roof and
    // wall are then replaced with the region's colours, and the other style fields stay as
    // BoardHouse set them.
    HouseStyle house = BoardHouse(chapter == 3 ? 4 : chapter == 6 ? 3 : chapter == 5 ? 5 : chapter == 2 ? 1 : 0);
    house.roof = rg.roof;
    house.wall = rg.wall;
    // In the citadel the house stands aside, below the castle.
    const float hx = chapter == 6 ? W * 0.74f : W * 0.5f;
    DrawHouse(scene, {hx - W * 0.14f, H * 0.38f, hx + W * 0.14f, H * 0.86f}, house);
    Canvas c(W, H);
    const Box frame = c.Bounds();
    // Ink, cream and scene are nested at insets of 0, 3 and 6. Each radius shrinks by its inset,
    // 28, 25 and 22, so the rounded corners stay concentric and the rims keep an even width.
    c.RoundRect(frame, kRadius, pal::kInk);
    // The scene inside a thin light rim.
    scene.Shape(frame, [&](Vec2 p) { return -sdf::RoundBox(p, frame.Inset(6), kRadius - 6); }, pal::kWhite, Blend::Erase);
    c.RoundRect(frame.Inset(3), kRadius - 3, pal::kCream);
    c.Draw(scene);
    c.RoundRectStroke(frame.Inset(6), kRadius - 6, 3, WithAlpha(pal::kWhite, 0.35f));
    return c;
}

}  // namespace

// The makers capture chapter by value, so each keeps its own number after the loop has moved on.
void RegisterSceneryPictures(engine::Resources& r) {
    for (int chapter = 1; chapter <= 6; ++chapter) {
        const std::string n = std::to_string(chapter);
        r.AddImage("Background" + n, [chapter] { return Background(chapter).ToImage(); });
        r.AddImage("ChapterBlock" + n, [chapter] { return ChapterBlock(chapter).ToImage(); });
    }
    r.AddImage("BackgroundMenu", [] { return MenuBackground().ToImage(); });
    r.AddImage("CurtainDown", [] { return Curtain(true).ToImage(); });
    r.AddImage("CurtainUp", [] { return Curtain(false).ToImage(); });
    r.AddImage("Logo", [] { return Logo().ToImage(); });
}

}  // namespace sandtown::content::art
