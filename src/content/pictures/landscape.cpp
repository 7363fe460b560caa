/*
 * Paints a region's scenery from back to front: sky, distant shapes, hill lines, a texture over
 * the land, then the props standing on it. DrawLandscape turns the horizon share into a pixel row,
 * takes its colours from the chapter's Region, and picks the backdrop in one switch and the props
 * in a second. Later paint covers earlier paint, so the order of calls decides what stands in
 * front. The distance functions are negative inside a shape, and y grows downward. Hills and
 * mountains take their outline from seeded noise, so equal arguments give an equal outline.
 */
#include "content/pictures/landscape.h"

#include <array>
#include <vector>

#include "content/pictures/noise.h"
#include "content/pictures/palette.h"
#include "content/pictures/regions.h"

namespace sandtown::content::art {

// Fbm stays within 0..1, so the line lies between base - amplitude and base, and a larger noise
// value means a higher hill. With base 100 and amplitude 20, noise of 0.25 puts the line at y =
// 95. A larger scale stretches the hills sideways.
void Ridge(Canvas& c, Box area, float base, float amplitude, float scale, std::uint32_t seed, const Paint& paint) {
    // The ridge line depends on x alone: one height per pixel column.
    const int x0 = std::max(0, static_cast<int>(std::floor(area.x0)));
    // Filling the heights first runs the noise once per column rather than once per pixel.
    std::vector<float> height;
    for (int x = x0; x < std::min(c.Width(), static_cast<int>(std::ceil(area.x1))); ++x)
        height.push_back(base - amplitude * Fbm((x + 0.5f) / scale, 0.5f, seed, 3));
    // An area wholly beside the canvas yields no columns. Leaving here keeps height.size() - 1
    // below from wrapping round to a huge index.
    if (height.empty()) return;
    c.Shape(
        {area.x0, base - amplitude - 1.0f, area.x1, area.y1},
        [&](Vec2 p) {
            // Samples outside the columns take the nearest column's height. The lower clamp has to
            // come before the cast, because converting a negative float to size_t is undefined.
            const size_t i = std::min(height.size() - 1, static_cast<size_t>(std::max(0.0f, p.x - x0)));
            return height[i] - p.y;
        },
        paint);
}

// Three circles melt into one puff, which is then cut flat along the bottom. The lobes reach about
// 0.98 s sideways and 0.67 s upward, so the drawing box of 1.3 s by 0.7 s holds them; widen it
// together with any lobe.
void Cloud(Canvas& c, Vec2 at, float s, float alpha) {
    const Color white = WithAlpha(pal::kWhite, alpha);
    c.Shape(
        Around(at, s * 1.3f, s * 0.7f),
        [&](Vec2 p) {
            float d = sdf::Circle(p, at + Vec2{-s * 0.55f, s * 0.1f}, s * 0.42f);
            d = sdf::SmoothUnion(d, sdf::Circle(p, at + Vec2{0, -s * 0.12f}, s * 0.55f), s * 0.2f);
            d = sdf::SmoothUnion(d, sdf::Circle(p, at + Vec2{s * 0.6f, s * 0.12f}, s * 0.38f), s * 0.2f);
            // The cut keeps only what lies above at.y + 0.42 s, which gives the cloud its level
            // underside.
            return sdf::Intersect(d, p.y - (at.y + s * 0.42f));
        },
        white);
}

// The foot is the point on the ground, and the tree rises from it to about 1.27 s. The trunk ends
// at 0.6 s while the crown starts at 0.43 s, so the crown, drawn later, hides the trunk's top.
void RoundTree(Canvas& c, Vec2 foot, float s, Color leaves) {
    const float ink = std::max(1.0f, s * 0.06f);
    c.Ellipse(foot, s * 0.45f, s * 0.1f, pal::kShadow);
    c.Outlined(BoundsOf({foot, foot - Vec2{0, s * 0.6f}}, s * 0.1f),
               [&](Vec2 p) { return sdf::Capsule(p, foot, foot - Vec2{0, s * 0.6f}, s * 0.07f); }, pal::kWood, pal::kInk,
               ink);
    const Vec2 m = foot - Vec2{0, s * 0.85f};
    c.Outlined(Around(m, s * 0.55f, s * 0.5f), [&](Vec2 p) { return sdf::Ellipse(p, m, s * 0.48f, s * 0.42f); },
               Paint::Radial(m - Vec2{s * 0.15f, s * 0.18f}, s * 0.6f, Shade(leaves, 0.2f), Shade(leaves, -0.2f)),
               pal::kInk, ink);
}

// Three triangles are stacked from the bottom up, each narrower and a little darker than the one
// below. Tier bases sit at 0.2, 0.48 and 0.76 s above the foot and each tier is 0.42 s tall, so
// neighbours overlap by 0.14 s and the tip ends at 1.18 s.
void PineTree(Canvas& c, Vec2 foot, float s, Color needles, bool snow) {
    const float ink = std::max(1.0f, s * 0.05f);
    c.Line(foot, foot - Vec2{0, s * 0.3f}, s * 0.12f, pal::kWoodDark);
    for (int i = 0; i < 3; ++i) {
        const float y = foot.y - s * (0.2f + 0.28f * i);
        const float w = s * (0.42f - 0.1f * i);
        const std::vector<Vec2> tier{{foot.x - w, y}, {foot.x, y - s * 0.42f}, {foot.x + w, y}};
        c.Outlined(BoundsOf(tier), [&](Vec2 p) { return sdf::Polygon(p, tier); }, Shade(needles, -0.05f * i), pal::kInk,
                   ink);
        // The cap starts 0.22 s above the tier's base, where the tier is still about 0.476 w to
        // each side; 0.45 w therefore keeps the snow just inside the slopes.
        if (snow) c.Polygon({{foot.x - w * 0.45f, y - s * 0.22f}, {foot.x, y - s * 0.42f}, {foot.x + w * 0.45f, y - s * 0.22f}},
                            pal::kWhite, Blend::Atop);
    }
}

namespace {

void Sun(Canvas& c, Vec2 at, float r, Color color) {
    c.Glow(at, r * 3.0f, WithAlpha(pal::kGoldLight, 0.55f));
    c.Circle(at, r, color);
}

// Each peak draws its position, height and width from Hash with a different second argument, so
// the three vary independently yet repeat for a given seed. Heights run from 0.55 s to s.
void Mountains(Canvas& c, Box a, float base, float s, const Paint& rock, bool snow, std::uint32_t seed) {
    for (int i = 0; i < 5; ++i) {
        // Dividing by 4 spreads five peaks from edge to edge: the first starts at the left border,
        // and the last at the right border or up to 5% of the width beyond it.
        const float x = a.x0 + a.W() * (i + 0.2f * Hash(i, 1, seed)) / 4.0f;
        const float h = s * (0.55f + 0.45f * Hash(i, 2, seed));
        const float w = s * (0.55f + 0.3f * Hash(i, 3, seed));
        const std::vector<Vec2> peak{{x - w, base}, {x, base - h}, {x + w, base}};
        c.Polygon(peak, rock);
        // The shaded flank.
        c.Polygon({{x, base - h}, {x + w, base}, {x + w * 0.1f, base}}, WithAlpha(pal::kInk, 0.12f));
        if (snow) {
            const float k = 0.32f;
            // On a straight slope, the point a share k below the tip is also k of the half-width
            // out, so the cap's outer corners lie exactly on the flanks. The two lower points
            // between them make the snow edge jagged. For h = 100 the corners lie 32 below the
            // tip.
            c.Polygon({{x - w * k, base - h * (1 - k)}, {x, base - h}, {x + w * k, base - h * (1 - k)},
                       {x + w * k * 0.4f, base - h * (1 - k) + h * 0.06f}, {x - w * k * 0.3f, base - h * (1 - k) + h * 0.04f}},
                      pal::kWhite);
        }
    }
}

// Offsets are subtracted from the foot, so a positive x goes left and a negative x goes right.
// Each side arm is an upright capsule plus a short level one joining it to the trunk.
void Cactus(Canvas& c, Vec2 foot, float s) {
    const float ink = std::max(1.0f, s * 0.06f);
    const Color g = pal::kGreen;
    c.Ellipse(foot, s * 0.3f, s * 0.06f, pal::kShadow);
    auto arm = [&](Vec2 a, Vec2 b, float r) {
        c.Outlined(BoundsOf({a, b}, r), [&](Vec2 p) { return sdf::Capsule(p, a, b, r); }, g, pal::kInk, ink);
    };
    arm(foot - Vec2{s * 0.22f, s * 0.45f}, foot - Vec2{s * 0.22f, s * 0.75f}, s * 0.07f);
    arm(foot - Vec2{s * 0.1f, s * 0.45f}, foot - Vec2{s * 0.22f, s * 0.45f}, s * 0.07f);
    arm(foot - Vec2{-s * 0.2f, s * 0.6f}, foot - Vec2{-s * 0.2f, s * 0.85f}, s * 0.065f);
    arm(foot - Vec2{-s * 0.1f, s * 0.6f}, foot - Vec2{-s * 0.2f, s * 0.6f}, s * 0.065f);
    // The trunk comes after the arms so that it covers their inner ends and outlines.
    arm(foot, foot - Vec2{0, s * 1.05f}, s * 0.12f);
    c.Line(foot - Vec2{0, s * 0.95f}, foot - Vec2{0, s * 0.15f}, s * 0.03f, WithAlpha(pal::kGreenDark, 0.7f));
}

void Iceberg(Canvas& c, Vec2 foot, float s) {
    const std::vector<Vec2> berg{{foot.x - s, foot.y}, {foot.x - s * 0.6f, foot.y - s * 0.5f}, {foot.x - s * 0.2f, foot.y - s * 0.6f},
                                 {foot.x + s * 0.1f, foot.y - s * 1.0f}, {foot.x + s * 0.5f, foot.y - s * 0.45f},
                                 {foot.x + s, foot.y}};
    c.Polygon(berg, Paint::Linear({foot.x, foot.y - s}, pal::kWhite, {foot.x, foot.y}, Rgb(0xcfe4ef)));
    // The shaded side reuses the berg's last three corners, from the peak to the right foot.
    // Change both lists together, or the shade will leave the outline.
    c.Polygon({{foot.x + s * 0.1f, foot.y - s * 1.0f}, {foot.x + s * 0.5f, foot.y - s * 0.45f}, {foot.x + s, foot.y},
               {foot.x + s * 0.2f, foot.y}},
              WithAlpha(Rgb(0x8fb6d6), 0.5f));
}

// All measures are shares of s around the foot, the middle of the ground line. The wall comes
// first, then battlements, keep and side towers over it, and the roofs, gate and windows last.
void Castle(Canvas& c, Vec2 foot, float s, Color stone, Color roof) {
    const float ink = std::max(1.0f, s * 0.035f);
    auto block = [&](Box b) {
        c.Outlined(b, [&](Vec2 p) { return sdf::Rect(p, b); }, Paint::Linear({b.x0, 0}, Shade(stone, 0.1f), {b.x1, 0}, Shade(stone, -0.15f)),
                   pal::kInk, ink);
    };
    // Here x and y give the middle of the roof's base and w is half its width. The side roofs use
    // 0.17 s over towers 0.125 s to each side, so the eaves overhang by 0.045 s.
    auto spire = [&](float x, float y, float w, float h) {
        const std::vector<Vec2> cone{{x - w, y}, {x, y - h}, {x + w, y}};
        c.Outlined(BoundsOf(cone), [&](Vec2 p) { return sdf::Polygon(p, cone); }, roof, pal::kInk, ink);
        c.Line({x, y - h}, {x, y - h - s * 0.12f}, ink, pal::kInk);
        c.Polygon({{x, y - h - s * 0.12f}, {x + s * 0.1f, y - h - s * 0.09f}, {x, y - h - s * 0.06f}}, pal::kGold);
    };
    block({foot.x - s * 0.55f, foot.y - s * 0.45f, foot.x + s * 0.55f, foot.y});
    for (int i = 0; i < 5; ++i) {
        const float x = foot.x - s * 0.55f + s * 0.22f * i + s * 0.02f;
        // Each battlement reaches 0.01 s below the wall's top edge, so no gap shows between the
        // two.
        block({x, foot.y - s * 0.52f, x + s * 0.12f, foot.y - s * 0.44f});
    }
    block({foot.x - s * 0.18f, foot.y - s * 0.85f, foot.x + s * 0.18f, foot.y - s * 0.4f});
    block({foot.x - s * 0.75f, foot.y - s * 0.65f, foot.x - s * 0.5f, foot.y});
    block({foot.x + s * 0.5f, foot.y - s * 0.65f, foot.x + s * 0.75f, foot.y});
    spire(foot.x, foot.y - s * 0.85f, s * 0.24f, s * 0.4f);
    spire(foot.x - s * 0.625f, foot.y - s * 0.65f, s * 0.17f, s * 0.3f);
    spire(foot.x + s * 0.625f, foot.y - s * 0.65f, s * 0.17f, s * 0.3f);
    const Box gate{foot.x - s * 0.1f, foot.y - s * 0.22f, foot.x + s * 0.1f, foot.y};
    // The rounded box runs 0.1 s below the gate's drawing area, which cuts off its lower round
    // corners. What remains is a flat threshold under a half-round arch, as the radius equals half
    // the gate's width.
    c.Shape(gate, [&](Vec2 p) { return sdf::RoundBox(p, {gate.x0, gate.y0, gate.x1, gate.y1 + s * 0.1f}, s * 0.1f); },
            pal::kInk);
    for (float x : {-0.3f, 0.3f}) c.RoundRect(Around({foot.x + s * x, foot.y - s * 0.28f}, s * 0.04f, s * 0.06f), s * 0.04f, pal::kGoldLight);
    c.RoundRect(Around({foot.x, foot.y - s * 0.65f}, s * 0.05f, s * 0.07f), s * 0.05f, pal::kGoldLight);
}

}  // namespace

void DrawLandscape(Canvas& c, Box a, int chapter, float horizon, float d) {
    const Region& rg = RegionOf(chapter);
    // The horizon as a pixel row: with a.y0 = 0, a height of 200 and horizon 0.6, hy is 120.
    const float hy = a.y0 + a.H() * horizon;
    const float W = a.W();
    c.Rect(a, Paint::Linear({0, a.y0}, rg.skyTop, {0, hy}, rg.skyBottom));
    // The far paint fades toward the lower sky colour at the horizon, which makes distant hills
    // look hazy.
    const Paint farPaint = Paint::Linear({0, hy - W * 0.2f}, Shade(rg.far, 0.1f), {0, hy}, Mix(rg.far, rg.skyBottom, 0.3f));
    const Paint nearPaint = Paint::Linear({0, hy}, rg.near, {0, a.y1}, Shade(rg.near, -0.15f));
    const float s = 40.0f * d;  // prop size

    // Sizes here follow the picture's width, not the detail factor. Each ridge has its own seed,
    // so the hill lines of one picture don't run parallel. Distant shapes with their base at or
    // just below the horizon need a ridge drawn after them to cover that base.
    switch (chapter) {
        case 2:
            Sun(c, {a.x0 + W * 0.78f, a.y0 + (hy - a.y0) * 0.3f}, 0.05f * W, pal::kCream);
            Cloud(c, {a.x0 + W * 0.25f, a.y0 + (hy - a.y0) * 0.35f}, W * 0.09f);
            Mountains(c, a, hy + 2, W * 0.4f, Paint::Linear({0, hy - W * 0.3f}, Rgb(0xb0aab0), {0, hy}, rg.far), true, 3);
            Ridge(c, a, hy + W * 0.04f, W * 0.08f, W * 0.18f, 21, nearPaint);
            break;
        case 3:
            Sun(c, {a.x0 + W * 0.7f, a.y0 + (hy - a.y0) * 0.4f}, 0.09f * W, Rgb(0xfff0c0));
            // A far mesa, then layered dunes.
            c.Polygon({{a.x0 + W * 0.05f, hy + 1}, {a.x0 + W * 0.1f, hy - W * 0.09f}, {a.x0 + W * 0.32f, hy - W * 0.09f},
                       {a.x0 + W * 0.38f, hy + 1}},
                      Mix(rg.far, rg.skyBottom, 0.45f));
            Ridge(c, a, hy + 1, W * 0.05f, W * 0.35f, 31, farPaint);
            Ridge(c, a, hy + W * 0.06f, W * 0.07f, W * 0.3f, 32, nearPaint);
            break;
        case 4:
            Cloud(c, {a.x0 + W * 0.7f, a.y0 + (hy - a.y0) * 0.3f}, W * 0.1f, 0.7f);
            Cloud(c, {a.x0 + W * 0.22f, a.y0 + (hy - a.y0) * 0.55f}, W * 0.07f, 0.6f);
            Ridge(c, a, hy + 1, W * 0.07f, W * 0.25f, 41, farPaint);
            Ridge(c, a, hy + W * 0.05f, W * 0.05f, W * 0.3f, 42, nearPaint);
            break;
        case 5: {
            // An aurora of soft green and mana blue bands.
            const float top = a.y0 + (hy - a.y0) * 0.15f;
            for (int band = 0; band < 2; ++band) {
                const Color col = band ? WithAlpha(pal::kManaLight, 0.55f) : WithAlpha(Rgb(0xa8f0c8), 0.5f);
                // Coverage is 1 on the wavy centre line and falls to 0 at 0.045 W above and below
                // it. The second sine varies the strength between 0.2 and 1 along the band. The
                // centre lines wave around 30% and 42% of the way down the sky.
                c.Cover(a, [&, band](Vec2 p) {
                    const float y = top + (hy - a.y0) * (0.15f + 0.12f * band) + W * 0.06f * std::sin(p.x / W * 5.0f + band);
                    const float k = 1.0f - std::abs(p.y - y) / (W * 0.045f);
                    return k * (0.6f + 0.4f * std::sin(p.x / W * 23.0f));
                }, col);
            }
            Ridge(c, a, hy + 1, W * 0.04f, W * 0.3f, 51, farPaint);
            Iceberg(c, {a.x0 + W * 0.22f, hy + 2}, W * 0.13f);
            Iceberg(c, {a.x0 + W * 0.8f, hy + 2}, W * 0.09f);
            Ridge(c, a, hy + W * 0.05f, W * 0.035f, W * 0.35f, 52, nearPaint);
            break;
        }
        case 6:
            Sun(c, {a.x0 + W * 0.5f, hy - W * 0.02f}, 0.12f * W, Rgb(0xffc27a));
            Ridge(c, a, hy + 1, W * 0.05f, W * 0.3f, 61, farPaint);
            // The castle is drawn after the sun and rises about 0.25 W above its foot, while the
            // sun's disc tops out 0.14 W above the horizon, so the keep stands dark against it.
            Castle(c, {a.x0 + W * 0.5f, hy - W * 0.01f}, W * 0.2f, Rgb(0x9a5a50), pal::kRedDark);
            Ridge(c, a, hy + W * 0.05f, W * 0.04f, W * 0.3f, 62, nearPaint);
            break;
        default:
            Sun(c, {a.x0 + W * 0.8f, a.y0 + (hy - a.y0) * 0.35f}, 0.06f * W, pal::kGoldLight);
            Cloud(c, {a.x0 + W * 0.28f, a.y0 + (hy - a.y0) * 0.4f}, W * 0.1f);
            Cloud(c, {a.x0 + W * 0.62f, a.y0 + (hy - a.y0) * 0.62f}, W * 0.06f, 0.8f);
            Ridge(c, a, hy + 1, W * 0.06f, W * 0.3f, 11, farPaint);
            Ridge(c, a, hy + W * 0.05f, W * 0.05f, W * 0.35f, 12, nearPaint);
            break;
    }

    // Soft texture over the land, so large flat areas don't look empty.
    const float landTop = hy;
    // Noise in 0..1 becomes -0.25..0.25, so the lighter tint stays faint. The cells are wider than
    // tall, which makes the patches lie flat on the ground. This must run before the props, or it
    // would mottle them too.
    c.Cover({a.x0, landTop, a.x1, a.y1}, [&](Vec2 p) {
        return (Fbm(p.x / (W * 0.08f), p.y / (W * 0.05f), 90 + chapter, 2) - 0.5f) * 0.5f;
    }, WithAlpha(Shade(rg.near, 0.35f), 1.0f), Blend::Atop);

    // Props on the near land.
    const float y1 = hy + std::min((a.y1 - hy) * 0.35f, W * 0.1f);
    // Chapter 1 has its own trees here although its backdrop comes from the default case above;
    // chapter 6 gets no props.
    switch (chapter) {
        case 1:
            RoundTree(c, {a.x0 + W * 0.14f, y1}, s * 1.1f, pal::kGreen);
            RoundTree(c, {a.x0 + W * 0.86f, y1 + s * 0.2f}, s * 0.9f, pal::kRoofGreen);
            RoundTree(c, {a.x0 + W * 0.7f, y1 - s * 0.5f}, s * 0.6f, pal::kGrass);
            break;
        case 2:
            PineTree(c, {a.x0 + W * 0.12f, y1}, s * 1.2f, Rgb(0x5a7f62), true);
            PineTree(c, {a.x0 + W * 0.85f, y1 + s * 0.2f}, s * 1.0f, Rgb(0x5a7f62), true);
            break;
        case 3:
            Cactus(c, {a.x0 + W * 0.16f, y1}, s * 1.0f);
            Cactus(c, {a.x0 + W * 0.84f, y1 + s * 0.3f}, s * 0.8f);
            break;
        case 4:
            PineTree(c, {a.x0 + W * 0.15f, y1}, s * 0.9f, Rgb(0x6b7a52));
            PineTree(c, {a.x0 + W * 0.22f, y1 + s * 0.3f}, s * 0.7f, Rgb(0x6b7a52));
            c.Ellipse({a.x0 + W * 0.82f, y1}, s * 0.5f, s * 0.28f, rg.soilDark);
            // The lighter ellipse is smaller and set slightly higher, leaving a dark rim that is
            // thicker at the front.
            c.Ellipse({a.x0 + W * 0.82f, y1 - s * 0.06f}, s * 0.4f, s * 0.18f, rg.soilLight);
            break;
        case 5:
            PineTree(c, {a.x0 + W * 0.86f, y1}, s * 0.9f, Rgb(0x4f7a7a), true);
            break;
        default:
            break;
    }
}

}  // namespace sandtown::content::art
