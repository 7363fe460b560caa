// Badges beside each language's name on the language page: a rounded tag in its own colour
// with one simple motif, so the four choices tell apart at a glance without any flag.
#include <string>
#include <vector>

#include "content/pictures/page_families.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

constexpr int kW = 256, kH = 160;
constexpr float kInk = 6.0f;
constexpr Vec2 kMid{128, 82};

void Tag(Canvas& c, Color colour) {
    const Box tag{10, 10, 246, 144};
    c.RoundRect(tag.Moved(0, 8), 32, pal::kShadow);
    InkedBox(c, tag, 32, Paint::Linear({0, tag.y0}, Shade(colour, 0.22f), {0, tag.y1}, Shade(colour, -0.18f)), kInk);
    c.RoundRectStroke(tag.Inset(11), 22, 3, WithAlpha(pal::kWhite, 0.3f));
    c.RoundRect({tag.x0 + 26, tag.y0 + 10, tag.x1 - 26, tag.y0 + 26}, 8, WithAlpha(pal::kWhite, 0.3f));
}

const Paint& Cream() {
    static const Paint cream = Paint::Linear({0, 30}, pal::kCream, {0, 130}, pal::kParchmentDark);
    return cream;
}

// A tiled roof whose eaves sweep up at both ends, over a pale wall between two posts.
void RoofLine(Canvas& c) {
    InkedBox(c, {78, 88, 178, 130}, 3, Cream(), 4);
    InkedBox(c, {110, 98, 146, 130}, 2, pal::kWood, 3.5f);
    c.Line({128, 98}, {128, 130}, 2.5f, pal::kInk);
    c.Line({110, 113}, {146, 113}, 2.5f, pal::kInk);
    for (float x : {82.0f, 174.0f}) InkedBox(c, {x - 7, 86, x + 7, 132}, 3, pal::kWoodDark, 4);
    std::vector<Vec2> roof;
    // The eave, sagging in the middle and lifting at the corners.
    for (int i = 0; i <= 24; ++i) {
        const float t = -1.0f + i / 12.0f;
        roof.push_back({kMid.x + t * 100, 94 - 36 * std::pow(std::abs(t), 2.4f)});
    }
    // Up the right slope, bowed in, to the ridge, and down the left.
    for (int i = 1; i <= 8; ++i) {
        const float u = i / 8.0f;
        roof.push_back({kMid.x + 104 - 58 * u, 56 - 20 * u + 8 * u * (1 - u)});
    }
    for (int i = 0; i <= 8; ++i) {
        const float u = i / 8.0f;
        roof.push_back({kMid.x - 46 - 58 * u, 36 + 20 * u + 8 * u * (1 - u)});
    }
    InkedPolygon(c, roof, Paint::Linear({0, 36}, Rgb(0x5f6672), {0, 94}, Rgb(0x30343e)), kInk, 1);
    // Rows of tiles down the slope.
    for (int i = -5; i <= 5; ++i) {
        const float t = i / 6.0f;
        c.Line({kMid.x + t * 44, 42}, {kMid.x + t * 92, 90 - 34 * std::pow(std::abs(t * 0.96f), 2.4f)}, 2.5f,
               WithAlpha(pal::kWhite, 0.22f));
    }
    std::vector<Vec2> ridge;
    for (int i = 0; i <= 10; ++i) {
        const float t = -1.0f + i / 5.0f;
        ridge.push_back({kMid.x + t * 56, 34 - 6 * t * t * t * t});
    }
    c.Stroke(ridge, 13, pal::kInk);
    c.Stroke(ridge, 6, pal::kCream);
}

// An open book.
void Book(Canvas& c) {
    for (float side : {-1.0f, 1.0f}) {
        auto x = [&](float d) { return kMid.x + side * d; };
        InkedPolygon(c, {{x(4), 48}, {x(30), 36}, {x(80), 40}, {x(86), 118}, {x(34), 114}, {x(4), 126}}, Cream(), kInk, 2);
        for (float y : {60.0f, 74.0f, 88.0f, 102.0f}) c.Line({x(22), y - 2}, {x(70), y + 1}, 3, WithAlpha(pal::kInkSoft, 0.55f));
    }
    InkedLine(c, {kMid.x, 46}, {kMid.x, 126}, 5, pal::kSandDark, 3);
    // A ribbon marker hanging out of the bottom.
    InkedPolygon(c, {{kMid.x + 40, 112}, {kMid.x + 50, 112}, {kMid.x + 50, 136}, {kMid.x + 45, 130}, {kMid.x + 40, 136}}, pal::kRed, 3);
}

// A crescent pastry: plump rolled lobes along an arc, smaller toward the tips.
void Crescent(Canvas& c) {
    const Vec2 hub{kMid.x, 154};
    constexpr float kArc = 82;
    constexpr int kLobes = 5;
    const float along[kLobes] = {22, 28, 30, 28, 22}, across[kLobes] = {17, 25, 31, 25, 17};
    auto angleOf = [](float i) { return kPi * (1.15f + 0.7f * i / (kLobes - 1)); };
    auto lobe = [&](Vec2 p, int i) {
        const float a = angleOf(static_cast<float>(i));
        const Vec2 m = Polar(hub, kArc, a);
        // Each roll is an ellipse turned to face the hub.
        return sdf::Ellipse(Rotate(p, m, -a), m, across[i], along[i]);
    };
    auto shape = [&](Vec2 p) {
        float d = sdf::Arc(p, hub, kArc, angleOf(0), angleOf(kLobes - 1)) - 12;
        for (int i = 0; i < kLobes; ++i) d = sdf::SmoothUnion(d, lobe(p, i), 5);
        return d;
    };
    const Box box{24, 14, 232, 140};
    Inked(c, box, shape, Paint::Linear({0, 48}, pal::kGoldLight, {0, 140}, Rgb(0xc27a30)), kInk);
    // Where one roll tucks under the next.
    for (int i = 1; i < kLobes; ++i) {
        const float a = angleOf(i - 0.5f);
        const float reach = std::min(across[i - 1], across[i]) * 0.75f;
        c.Stroke({Polar(hub, kArc - reach, a), Polar(hub, kArc, a + 0.05f), Polar(hub, kArc + reach, a)}, 3.5f,
                 WithAlpha(Rgb(0x8a4a20), 0.85f));
    }
    c.Ellipse({kMid.x - 8, 52}, 14, 5, WithAlpha(pal::kWhite, 0.6f));
}

// A gate: two posts under a double lintel whose top sweeps up at the ends.
void Gate(Canvas& c) {
    const Paint post = Paint::Linear({0, 50}, pal::kCream, {0, 136}, pal::kParchmentDark);
    for (float side : {-1.0f, 1.0f}) {
        const float x = kMid.x + side * 52;
        InkedPolygon(c, {{x - 7, 54}, {x + 7, 54}, {x + 9 + side * 3, 132}, {x - 9 + side * 3, 132}}, post, 4, 1);
    }
    InkedBox(c, {kMid.x - 74, 66, kMid.x + 74, 78}, 3, post, 4);
    InkedBox(c, {kMid.x - 7, 50, kMid.x + 7, 68}, 2, post, 4);
    std::vector<Vec2> top;
    for (int i = 0; i <= 20; ++i) {
        const float t = -1.0f + i / 10.0f;
        top.push_back({kMid.x + t * 96, 46 - 14 * t * t * t * t});
    }
    for (int i = 20; i >= 0; --i) {
        const float t = -1.0f + i / 10.0f;
        top.push_back({kMid.x + t * 88, 58 - 6 * t * t * t * t});
    }
    InkedPolygon(c, top, Paint::Linear({0, 30}, pal::kWhite, {0, 58}, pal::kCream), 4, 1);
}

Canvas Badge(Color colour, void (*motif)(Canvas&)) {
    Canvas c(kW, kH);
    Tag(c, colour);
    motif(c);
    return c;
}

}  // namespace

void RegisterLanguagePictures(engine::Resources& r) {
    r.AddImage("LanguageFlagKo", [] { return Badge(pal::kTeal, RoofLine).ToImage(); });
    r.AddImage("LanguageFlagEn", [] { return Badge(pal::kRoofBlue, Book).ToImage(); });
    r.AddImage("LanguageFlagFr", [] { return Badge(pal::kPlum, Crescent).ToImage(); });
    r.AddImage("LanguageFlagJa", [] { return Badge(pal::kRed, Gate).ToImage(); });
}

}  // namespace sandtown::content::art
