// Backdrops for the credit pages: each region at dusk, then a starry night and the finished
// town. The names scroll over the middle, so everything with detail keeps to the sky above
// and the land below, and a soft dark band calms the middle for white text.
#include <array>
#include <string>
#include <vector>

#include "content/pictures/buildings.h"
#include "content/pictures/landscape.h"
#include "content/pictures/noise.h"
#include "content/pictures/page_families.h"
#include "content/pictures/palette.h"
#include "content/pictures/regions.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

// Drawn small; the game stretches them over the 1080 x 1920 canvas.
constexpr int kW = 270, kH = 480;
// Row 384 of 480, which leaves the lowest fifth for land.
constexpr float kHorizon = kH * 0.8f;

// The colours of one page. Sky blends the first three, while Layer pulls land toward low and
// shade, so sky and ground share one light.
struct Dusk {
    Color top, middle, low;  // the sky from the top to the horizon
    Color shade;             // what the land darkens toward, nearest layer darkest
};

// Pages 2 to 6 are regions, 7 is the starry night and 8 the finished town. Page 1 takes the
// default, as does any number not listed.
Dusk DuskOf(int page) {
    switch (page) {
        case 2: return {Rgb(0x23284f), Rgb(0x8a6a9e), Rgb(0xf2b08a), Rgb(0x262540)};
        case 3: return {Rgb(0x3a2450), Rgb(0xc4607a), Rgb(0xffb860), Rgb(0x3a2030)};
        case 4: return {Rgb(0x2e2448), Rgb(0xa86a8a), Rgb(0xf4b89a), Rgb(0x30202c)};
        case 5: return {Rgb(0x0e1a3a), Rgb(0x26507a), Rgb(0x8ab8c8), Rgb(0x1a2a44)};
        case 6: return {Rgb(0x2a1630), Rgb(0xa03a4a), Rgb(0xff9a52), Rgb(0x2a1418)};
        case 7: return {Rgb(0x0a0f2a), Rgb(0x1c2a5a), Rgb(0x4a4a7a), Rgb(0x141630)};
        case 8: return {Rgb(0x4a3a78), Rgb(0xe8907a), Rgb(0xffd890), Rgb(0x5a3040)};
        default: return {Rgb(0x2b2a5a), Rgb(0xc46a8a), Rgb(0xffc27a), Rgb(0x2a2438)};
    }
}

void Sky(Canvas& c, const Dusk& d) {
    c.Pixels(c.Bounds(), [&](Vec2 p) {
        // Runs from 0 at the top to 1 at the horizon. Row 192 gives 0.5, which is about 0.91 of
        // the way from top to middle. Below the horizon it exceeds 1, so the blend is capped and
        // stays at the low colour.
        const float t = p.y / kHorizon;
        if (t < 0.55f) return Mix(d.top, d.middle, t / 0.55f);
        return Mix(d.middle, d.low, std::min(1.0f, (t - 0.55f) / 0.45f));
    });
}

// Stars thinning toward the horizon; only faint ones reach the middle.
void Stars(Canvas& c, float bottom, float density, std::uint32_t seed) {
    // One candidate star per 3 x 3 block, shifted inside its block by further hashes so that no
    // grid shows. Position, brightness and presence use separate seeds, and a given seed always
    // yields the same sky.
    for (int y = 2; y < bottom; y += 3)
        for (int x = 2; x < kW; x += 3) {
            const float h = Hash(x, y, seed);
            const float fade = 1.0f - y / bottom;
            // The chance of a star falls with height. For an evenly spread hash, density 0.06 and
            // bottom 240, row 120 has a fade of 0.5 and so keeps about 3 in 100 candidates.
            if (h > 1.0f - density * fade) {
                const Vec2 p{x + 3.0f * Hash(x, y, seed + 1), y + 3.0f * Hash(x, y, seed + 2)};
                const float bright = Hash(x, y, seed + 3);
                // Below row 96 stars keep only 40 percent of their opacity, since the text begins
                // to scroll there.
                const float middle = (p.y > kH * 0.2f) ? 0.4f : 1.0f;
                c.Circle(p, 0.45f + 0.55f * bright, WithAlpha(pal::kWhite, (0.5f + 0.5f * bright) * middle));
                // Only the brightest stars in the top 18 percent of the picture also get a glow
                // and rays.
                if (bright > 0.93f && p.y < kH * 0.18f) {
                    c.Glow(p, 6, WithAlpha(pal::kWhite, 0.35f));
                    Twinkle(c, p, 3.2f, WithAlpha(pal::kWhite, 0.9f));
                }
            }
        }
}

// The crescent is a disc with a smaller disc cut out of its upper right. The cut is part of the
// shape and not painted over, so the sky and glow show through it.
void Moon(Canvas& c, Vec2 m, float r) {
    c.Glow(m, r * 3.5f, WithAlpha(pal::kCream, 0.3f));
    const Vec2 bite = m + Vec2{r * 0.45f, -r * 0.25f};
    c.Shape(Around(m, r, r), [&](Vec2 p) { return sdf::Subtract(sdf::Circle(p, m, r), sdf::Circle(p, bite, r * 0.85f)); }, pal::kCream);
}

// A setting sun, half under the horizon line it is given.
void SettingSun(Canvas& c, Vec2 m, float r, Color color) {
    // The whole disc is painted here. It only appears to set because callers draw their ridges
    // afterwards, over its lower part.
    c.Glow(m, r * 4.0f, WithAlpha(pal::kGoldLight, 0.45f));
    c.Circle(m, r, color);
}

// Land layers from far to near darken toward the dusk shade.
Color Layer(Color land, const Dusk& d, float nearness) {
    // Far land takes on the sky's low colour as haze, near land takes on the shade. Nearness 0
    // gives 35 percent haze and 25 percent shade, nearness 1 gives no haze and 80 percent shade.
    return Mix(Mix(land, d.low, 0.35f * (1.0f - nearness)), d.shade, 0.25f + 0.55f * nearness);
}

// A house in silhouette with warm lit windows.
void LitHouse(Canvas& c, Vec2 foot, float s, Color body, bool tower = false) {
    // The foot is the middle of the base, w is half the width and s scales the whole house. The
    // body reaches two pixels below the foot so that it sinks into the ground.
    const float w = s * (tower ? 0.35f : 0.5f), h = s * (tower ? 0.9f : 0.45f);
    c.Rect({foot.x - w, foot.y - h, foot.x + w, foot.y + 2}, body);
    // The roof starts half a pixel below the top of the wall, which hides the seam between the two
    // shapes.
    c.Polygon({{foot.x - w - s * 0.1f, foot.y - h + 0.5f}, {foot.x, foot.y - h - s * (tower ? 0.45f : 0.38f)}, {foot.x + w + s * 0.1f, foot.y - h + 0.5f}},
              body);
    const Color lamp = pal::kGoldLight;
    // A tower has one window in the middle, a house has two at 45 percent of the half width to
    // either side.
    for (float side : tower ? std::vector<float>{0.0f} : std::vector<float>{-0.45f, 0.45f}) {
        const Vec2 win{foot.x + side * w, foot.y - h * (tower ? 0.65f : 0.5f)};
        c.Glow(win, s * 0.4f, WithAlpha(pal::kGold, 0.45f));
        c.Rect(Around(win, s * 0.07f, s * 0.08f), lamp);
    }
}

void PeakRange(Canvas& c, float base, float height, std::uint32_t seed, Color rock, Color snow) {
    for (int i = 0; i < 5; ++i) {
        // Peaks stand about 78 pixels apart, from near -20 to just past 292, so the range runs off
        // both sides of the 270-pixel picture. Later peaks overlap earlier ones.
        const float x = -20 + i * 78.0f + 20 * Hash(i, 1, seed);
        const float h = height * (0.6f + 0.4f * Hash(i, 2, seed));
        const float w = height * (0.7f + 0.3f * Hash(i, 3, seed));
        c.Polygon({{x - w, base}, {x, base - h}, {x + w, base}}, rock);
        // Darkens the right flank, as if the light came from the left.
        c.Polygon({{x, base - h}, {x + w, base}, {x + w * 0.15f, base}}, WithAlpha(pal::kInk, 0.18f));
        const float k = 0.28f;
        // The cap's lower corners lie exactly on the flanks, because width and height shrink by
        // the same share k. For a peak 100 high they sit 72 above the base, and the middle of the
        // cap dips to 67.
        c.Polygon({{x - w * k, base - h * (1 - k)}, {x, base - h}, {x + w * k, base - h * (1 - k)}, {x, base - h * (1 - k) + h * 0.05f}},
                  snow);
    }
}

void CactusShape(Canvas& c, Vec2 foot, float s, Color body) {
    c.Line(foot, foot - Vec2{0, s}, s * 0.22f, body);
    // Each arm leaves the trunk sideways and then turns up. The second one subtracts a negative x
    // and so grows to the right, a little higher than the first.
    c.Stroke({foot - Vec2{0, s * 0.45f}, foot - Vec2{s * 0.28f, s * 0.45f}, foot - Vec2{s * 0.28f, s * 0.72f}}, s * 0.14f, body);
    c.Stroke({foot - Vec2{0, s * 0.6f}, foot - Vec2{-s * 0.26f, s * 0.6f}, foot - Vec2{-s * 0.26f, s * 0.85f}}, s * 0.13f, body);
}

void CastleShape(Canvas& c, Vec2 foot, float s, Color body) {
    // Draws one tower with roof, pole and pennant. w is half the width, and everything above the
    // wall is measured in w, so slim towers get small roofs and flags.
    auto tower = [&](float x, float w, float h) {
        c.Rect({x - w, foot.y - h, x + w, foot.y + 2}, body);
        c.Polygon({{x - w * 1.3f, foot.y - h + 0.5f}, {x, foot.y - h - w * 2.4f}, {x + w * 1.3f, foot.y - h + 0.5f}}, body);
        c.Line({x, foot.y - h - w * 2.4f}, {x, foot.y - h - w * 3.2f}, 1.2f, body);
        c.Polygon({{x, foot.y - h - w * 3.2f}, {x + w * 0.9f, foot.y - h - w * 2.95f}, {x, foot.y - h - w * 2.7f}}, body);
    };
    c.Rect({foot.x - s * 0.55f, foot.y - s * 0.4f, foot.x + s * 0.55f, foot.y + 2}, body);
    // Six battlements, 0.1 s wide and 0.2 s apart, start at the left end of the wall; the last one
    // ends exactly at the right end, at 0.55 s. They overlap the wall slightly so that no gap
    // shows.
    for (int i = 0; i < 6; ++i) {
        const float x = foot.x - s * 0.55f + i * s * 0.2f;
        c.Rect({x, foot.y - s * 0.47f, x + s * 0.1f, foot.y - s * 0.39f}, body);
    }
    tower(foot.x, s * 0.14f, s * 0.8f);
    tower(foot.x - s * 0.6f, s * 0.1f, s * 0.6f);
    tower(foot.x + s * 0.6f, s * 0.1f, s * 0.6f);
    // Window offsets from the foot in units of s: one for each of the three towers and two in the
    // wall. They are painted last so that the towers do not cover them.
    for (auto [dx, dy] : {std::array<float, 2>{0, 0.62f}, std::array<float, 2>{-0.6f, 0.45f}, std::array<float, 2>{0.6f, 0.45f},
                          std::array<float, 2>{-0.25f, 0.22f}, std::array<float, 2>{0.25f, 0.22f}}) {
        const Vec2 win{foot.x + dx * s, foot.y - dy * s};
        c.Glow(win, s * 0.14f, WithAlpha(pal::kGold, 0.5f));
        c.RoundRect(Around(win, s * 0.025f, s * 0.04f), s * 0.02f, pal::kGoldLight);
    }
}

void Fireflies(Canvas& c, float y0, float y1, std::uint32_t seed, Color color) {
    for (int i = 0; i < 9; ++i) {
        // Hashed positions keep the swarm the same on every run, and ten pixels stay free at
        // either side.
        const Vec2 p{10 + (kW - 20) * Hash(i, 1, seed), y0 + (y1 - y0) * Hash(i, 2, seed)};
        c.Glow(p, 5, WithAlpha(color, 0.6f));
        c.Circle(p, 0.9f, pal::kCream);
    }
}

// The calm middle: a soft dark band, fading in and out, a touch lighter at the sides.
void TextBand(Canvas& c) {
    const Color ink = Rgb(0x1a1228);
    c.Cover(c.Bounds(), [](Vec2 p) {
        auto ramp = [](float a, float b, float x) {
            const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
            // Smoothstep: the slope is zero at both ends, so the band has no visible edge.
            return t * t * (3 - 2 * t);
        };
        // Rises from row 48 to about 125, holds, and falls from about 355 to 413. The product is 1
        // only between the two ramps.
        const float v = ramp(kH * 0.1f, kH * 0.26f, p.y) * (1.0f - ramp(kH * 0.74f, kH * 0.86f, p.y));
        const float side = std::abs(p.x / kW - 0.5f) * 2.0f;
        // The strongest cover is 0.6 in the middle column and 0.5 at the sides.
        return v * (0.6f - 0.1f * side * side);
    }, ink);
}

// Paints from back to front: sky, stars, sun or moon, then land with rising nearness. The order
// decides what hides what, so a tree or cactus drawn before a ridge can have its foot buried by
// it. Chapter 1 uses the default scene.
void RegionAtDusk(Canvas& c, int chapter) {
    const Region& rg = RegionOf(chapter);
    const Dusk d = DuskOf(chapter);
    Sky(c, d);
    const Box all = c.Bounds();
    switch (chapter) {
        case 2:
            Stars(c, kH * 0.5f, 0.06f, 21);
            Moon(c, {200, 46}, 13);
            PeakRange(c, kHorizon + 6, 84, 7, Layer(rg.far, d, 0.1f), Mix(pal::kWhite, d.middle, 0.45f));
            Ridge(c, all, kHorizon + 26, 24, 70, 22, Layer(rg.near, d, 0.5f));
            // The sine of x serves as a cheap scatter that moves each foot up or down by at most
            // six pixels.
            for (float x : {28.0f, 48.0f, 222.0f, 246.0f}) PineTree(c, {x, kHorizon + 46 + 6 * std::sin(x)}, 34, Layer(Rgb(0x5a7f62), d, 0.7f));
            Ridge(c, all, kHorizon + 70, 16, 90, 23, Layer(rg.near, d, 0.85f));
            LitHouse(c, {150, kH - 34.0f}, 30, Layer(rg.near, d, 0.95f));
            break;
        case 3:
            Stars(c, kH * 0.45f, 0.05f, 31);
            SettingSun(c, {kW * 0.62f, kHorizon + 8}, 34, Rgb(0xffe2a0));
            Ridge(c, all, kHorizon + 10, 16, 120, 32, Layer(rg.far, d, 0.15f));
            Ridge(c, all, kHorizon + 40, 22, 100, 33, Layer(rg.near, d, 0.5f));
            CactusShape(c, {44, kH - 42.0f}, 38, Layer(pal::kGreen, d, 0.9f));
            CactusShape(c, {232, kH - 30.0f}, 28, Layer(pal::kGreen, d, 0.9f));
            Ridge(c, all, kH - 22.0f, 14, 110, 34, Layer(rg.near, d, 0.85f));
            LitHouse(c, {150, kH - 30.0f}, 26, Layer(rg.near, d, 0.95f));
            break;
        case 4:
            Stars(c, kH * 0.5f, 0.06f, 41);
            SettingSun(c, {kW * 0.3f, kHorizon + 4}, 22, Rgb(0xffd6b0));
            Ridge(c, all, kHorizon + 6, 26, 90, 42, Layer(rg.far, d, 0.2f));
            Ridge(c, all, kHorizon + 40, 20, 80, 43, Layer(rg.near, d, 0.6f));
            // The trees get smaller to the right: 30, 26.4 and 22.
            for (float x : {196.0f, 214.0f, 236.0f}) PineTree(c, {x, kHorizon + 54}, 30 - (x - 196) * 0.2f, Layer(Rgb(0x6b7a52), d, 0.8f));
            Ridge(c, all, kH - 20.0f, 12, 100, 44, Layer(rg.near, d, 0.9f));
            LitHouse(c, {90, kH - 26.0f}, 26, Layer(rg.near, d, 0.97f));
            break;
        case 5: {
            Stars(c, kH * 0.55f, 0.09f, 51);
            // Aurora ribbons, high above the text.
            for (int band = 0; band < 2; ++band) {
                const Color col = band ? WithAlpha(pal::kManaLight, 0.5f) : WithAlpha(Rgb(0x9ff0c0), 0.55f);
                c.Cover(all, [band](Vec2 p) {
                    // The first ribbon waves around row 46 and the second around row 68, with a
                    // shifted phase so that they do not move in step.
                    const float y = 46 + 22 * band + 16 * std::sin(p.x / 46.0f + band * 1.7f);
                    const float k = std::max(0.0f, 1.0f - std::abs(p.y - y) / 14.0f);
                    // Above the ribbon a weaker veil fades out over 40 pixels; below it there is
                    // none. At 20 pixels above, the core is already gone and the veil stands at
                    // 0.25.
                    const float curtain = p.y < y ? std::max(0.0f, 1.0f - (y - p.y) / 40.0f) * 0.5f : 0.0f;
                    // The fast sine cuts the light into upright rays, varying it between 0.2 and
                    // 1.
                    return std::max(k * k, curtain) * (0.6f + 0.4f * std::sin(p.x / 7.0f + band));
                }, col);
            }
            Ridge(c, all, kHorizon + 6, 12, 100, 52, Layer(rg.far, d, 0.1f));
            for (auto [x, s] : {std::array<float, 2>{60, 38}, std::array<float, 2>{214, 28}}) {
                const float y = kHorizon + 10;
                c.Polygon({{x - s, y}, {x - s * 0.5f, y - s * 0.55f}, {x, y - s}, {x + s * 0.45f, y - s * 0.5f}, {x + s, y}},
                          Layer(pal::kWhite, d, 0.25f));
                // Reuses the right-hand corners of the ice block, so the shaded facet lines up
                // with its outline.
                c.Polygon({{x, y - s}, {x + s * 0.45f, y - s * 0.5f}, {x + s, y}, {x + s * 0.15f, y}}, WithAlpha(d.shade, 0.3f));
            }
            Ridge(c, all, kHorizon + 40, 14, 110, 53, Layer(rg.near, d, 0.55f));
            PineTree(c, {236, kH - 34.0f}, 34, Layer(Rgb(0x4f7a7a), d, 0.8f), true);
            Ridge(c, all, kH - 18.0f, 10, 100, 54, Layer(rg.near, d, 0.8f));
            LitHouse(c, {110, kH - 24.0f}, 26, Layer(rg.soilDark, d, 0.9f));
            break;
        }
        case 6:
            Stars(c, kH * 0.4f, 0.05f, 61);
            SettingSun(c, {kW * 0.5f, kHorizon - 4}, 40, Rgb(0xffc27a));
            Ridge(c, all, kHorizon + 8, 14, 110, 62, Layer(rg.far, d, 0.3f));
            // Stands on the same centre line as the sun drawn before it, so the castle shows as a
            // silhouette against the disc.
            CastleShape(c, {kW * 0.5f, kHorizon + 20}, 74, Layer(Rgb(0x9a5a50), d, 0.7f));
            Ridge(c, all, kHorizon + 50, 16, 100, 63, Layer(rg.near, d, 0.85f));
            break;
        default:
            Stars(c, kH * 0.45f, 0.05f, 11);
            Moon(c, {64, 52}, 12);
            SettingSun(c, {kW * 0.72f, kHorizon + 10}, 26, Rgb(0xffe6a0));
            Ridge(c, all, kHorizon + 6, 20, 90, 12, Layer(rg.far, d, 0.15f));
            Ridge(c, all, kHorizon + 36, 22, 80, 13, Layer(rg.near, d, 0.5f));
            RoundTree(c, {38, kHorizon + 44}, 30, Layer(pal::kGreen, d, 0.6f));
            RoundTree(c, {226, kHorizon + 52}, 24, Layer(pal::kRoofGreen, d, 0.6f));
            Ridge(c, all, kH - 24.0f, 14, 100, 14, Layer(rg.near, d, 0.85f));
            LitHouse(c, {160, kH - 32.0f}, 30, Layer(rg.near, d, 0.95f));
            Fireflies(c, kH - 80.0f, kH - 10.0f, 15, pal::kGoldLight);
            break;
    }
}

// The night after the last town: a sky full of stars over quiet dunes.
void StarryNight(Canvas& c) {
    const Dusk d = DuskOf(7);
    Sky(c, d);
    // A faint river of stars across the top.
    c.Cover(c.Bounds(), [](Vec2 p) {
        // The middle of the band slopes from row 20 at the left edge to about row 115 at the
        // right.
        const float y = 20 + p.x * 0.35f;
        const float k = std::max(0.0f, 1.0f - std::abs(p.y - y) / 34.0f);
        return k * k * (0.25f + 0.2f * Fbm(p.x / 14.0f, p.y / 14.0f, 7, 3));
    }, Rgb(0x8a8ad0));
    Stars(c, kH * 0.72f, 0.14f, 71);
    Moon(c, {210, 40}, 16);
    // A falling star.
    c.Line({40, 30}, {92, 56}, 1.6f, Paint::Linear({40, 30}, WithAlpha(pal::kWhite, 0.0f), {92, 56}, WithAlpha(pal::kWhite, 0.9f)));
    Twinkle(c, {92, 56}, 4, pal::kWhite);
    const Box all = c.Bounds();
    Ridge(c, all, kHorizon + 12, 18, 120, 72, Layer(pal::kSandDark, d, 0.35f));
    Ridge(c, all, kHorizon + 46, 20, 100, 73, Layer(pal::kSandDark, d, 0.7f));
    for (auto [x, s] : {std::array<float, 2>{188, 22}, std::array<float, 2>{212, 26}, std::array<float, 2>{236, 20}})
        LitHouse(c, {x, kHorizon + 52}, s, Layer(pal::kSandDeep, d, 0.85f));
    Ridge(c, all, kH - 14.0f, 10, 120, 74, Layer(pal::kSandDeep, d, 0.95f));
}

// The finished town in the warm light of evening.
void FinishedTown(Canvas& c) {
    const Dusk d = DuskOf(8);
    Sky(c, d);
    Stars(c, kH * 0.25f, 0.05f, 81);
    SettingSun(c, {kW * 0.5f, kHorizon - 2}, 30, Rgb(0xfff0c0));
    // Lanterns drifting up.
    for (auto [x, y, s] : {std::array<float, 3>{40, 60, 6}, std::array<float, 3>{96, 34, 5}, std::array<float, 3>{176, 70, 6},
                           std::array<float, 3>{230, 30, 5}, std::array<float, 3>{140, 16, 4}}) {
        // Glow first, then the paper body, then a red strip near its lower end.
        c.Glow({x, y}, s * 3, WithAlpha(pal::kGold, 0.5f));
        c.RoundRect(Around({x, y}, s * 0.7f, s), s * 0.4f, pal::kGoldLight);
        c.Rect(Around({x, y + s * 0.8f}, s * 0.5f, s * 0.15f), pal::kRed);
    }
    const Box all = c.Bounds();
    Ridge(c, all, kHorizon + 8, 14, 120, 82, Mix(pal::kSand, d.middle, 0.45f));
    // The town on the near dune: houses of every region, lit from the west.
    Canvas town(kW, kH);
    // The town gets its own canvas so that the evening tone, blended atop, tints only the dune and
    // houses and leaves the sky behind them alone.
    Ridge(town, all, kHorizon + 40, 18, 110, 83, Paint::Linear({0, kHorizon}, Mix(pal::kSandDark, d.low, 0.3f), {0, kH}, Mix(pal::kSandDeep, d.shade, 0.4f)));
    // Each entry is the x and y of the middle of a house's base, and its size. The last house
    // stands lower than the row and is drawn last, in front of it.
    const std::array<std::array<float, 3>, 7> spots{{{22, 410, 40}, {66, 402, 48}, {112, 412, 44}, {160, 398, 52},
                                                     {206, 408, 44}, {248, 404, 40}, {136, 440, 46}}};
    for (int i = 0; i < 7; ++i) {
        const auto [x, y, s] = spots[i];
        HouseStyle st = BoardHouse(i);
        // Roofs go through regions 1 to 6, and the seventh house starts again at 1.
        st.roof = RegionOf(i % 6 + 1).roof;
        // Turns foot and size into a square box: {66, 402, 48} becomes 42 to 90 across and 354 to
        // 402 down.
        DrawHouse(town, {x - s * 0.5f, y - s, x + s * 0.5f, y}, st);
    }
    // Evening tone: warm on the left, violet in the shadow.
    town.Rect(all, Paint::Linear({0, 0}, WithAlpha(Rgb(0xffb070), 0.25f), {kW, 0}, WithAlpha(Rgb(0x6a4a8a), 0.35f)), Blend::Atop);
    c.Draw(town);
    Ridge(c, all, kH - 10.0f, 8, 100, 84, Mix(pal::kSandDeep, d.shade, 0.5f));
    Fireflies(c, kH - 90.0f, kH - 20.0f, 85, pal::kGoldLight);
}

Canvas CreditPicture(int page) {
    Canvas c(kW, kH);
    if (page <= 6) RegionAtDusk(c, page);
    else if (page == 7) StarryNight(c);
    else FinishedTown(c);
    // Must come last, so that it dims whatever the scene has put behind the text.
    TextBand(c);
    return c;
}

}  // namespace

void RegisterCreditPictures(engine::Resources& r) {
    for (int page = 1; page <= 8; ++page)
        r.AddImage("CreditPicture" + std::to_string(page), [page] { return CreditPicture(page).ToImage(); });
}

}  // namespace sandtown::content::art
