/*
 * Builds small shapes either as lists of corner points or as distances from a point `p`, negative
 * inside and in the same units as the arguments. Compound marks take the `std::min` of their
 * parts, which joins them into one shape. The ink helpers pair a distance with its bounds and hand
 * both to `Inked`, while `Twinkle` fills its polygon directly. Y grows downward throughout.
 */
#include "content/pictures/symbols.h"

#include "content/pictures/palette.h"

namespace sandtown::content::art {

std::vector<Vec2> StarPolygon(Vec2 c, float outer, float inner, int points) {
    std::vector<Vec2> star;
    // Even steps land on the outer radius, odd ones on the inner. Five points give ten corners 36
    // degrees apart, from -90 (straight up).
    for (int i = 0; i < points * 2; ++i) star.push_back(Polar(c, i % 2 ? inner : outer, -kPi / 2 + i * kPi / points));
    return star;
}

float HeartDistance(Vec2 p, Vec2 centre, float size) {
    // In heart units: the tip at the origin, y upward, about 1.2 tall.
    Vec2 q{std::abs(p.x - centre.x) / size * 1.25f, (centre.y - p.y) / size * 1.25f + 0.6f};
    float d;
    // Beyond this diagonal the nearest edge is the round lobe; below it, the notch at (0, 1) or
    // the straight flank.
    if (q.y + q.x > 1.0f) {
        d = Length(q - Vec2{0.25f, 0.75f}) - std::sqrt(2.0f) / 4.0f;
    } else {
        // The nearest point on the flank x = y, clamped so it never passes the tip.
        const float m = 0.5f * std::max(q.x + q.y, 0.0f);
        const float a = Dot(q - Vec2{0.0f, 1.0f}, q - Vec2{0.0f, 1.0f});
        const float b = Dot(q - Vec2{m, m}, q - Vec2{m, m});
        d = std::sqrt(std::min(a, b)) * (q.x - q.y > 0.0f ? 1.0f : -1.0f);
    }
    // Undoes the scaling of `q`, so callers can mix the result with unscaled widths.
    return d * size / 1.25f;
}

float DropDistance(Vec2 p, Vec2 c, float size) {
    const float r = size * 0.34f;
    // Puts the bulb's lowest point at `c.y + size / 2`, making the drop exactly `size` tall with
    // the tip.
    const Vec2 bulb{c.x, c.y + size * 0.5f - r};
    const Vec2 tip{c.x, c.y - size * 0.5f};
    const float side = std::asin(r / Length(tip - bulb));
    const std::vector<Vec2> cone{tip, Polar(bulb, r, kPi - side), Polar(bulb, r, side)};
    return std::min(sdf::Circle(p, bulb, r), sdf::Polygon(p, cone));
}

std::vector<Vec2> BoltPolygon(Box b) {
    // Maps fractions of the box to canvas points; the bolt spans the full height but only 0.12 to
    // 0.88 of the width.
    auto at = [&](float x, float y) { return Vec2{b.x0 + b.W() * x, b.y0 + b.H() * y}; };
    return {at(0.62f, 0.0f), at(0.12f, 0.56f), at(0.46f, 0.56f), at(0.34f, 1.0f), at(0.88f, 0.4f), at(0.54f, 0.4f)};
}

std::vector<Vec2> ArrowPolygon(Vec2 c, float s, float angle) {
    std::vector<Vec2> arrow{{s * 0.5f, 0}, {0, -s * 0.45f}, {0, -s * 0.2f}, {-s * 0.5f, -s * 0.2f},
                            {-s * 0.5f, s * 0.2f}, {0, s * 0.2f}, {0, s * 0.45f}};
    // The corners are laid out around the origin pointing right, so they must be moved to `c`
    // before turning about it.
    for (Vec2& p : arrow) p = Rotate(c + p, c, angle);
    return arrow;
}

float QuestionDistance(Vec2 p, Vec2 c, float s) {
    const float w = s * 0.085f;
    const Vec2 hook{c.x, c.y - s * 0.22f};
    float d = sdf::Arc(p, hook, s * 0.2f, -kPi * 1.05f, kPi * 0.45f) - w;
    // The arc's end point, where the stem must start for the hook to stay unbroken.
    const Vec2 bend = Polar(hook, s * 0.2f, kPi * 0.45f);
    d = std::min(d, sdf::Capsule(p, bend, {c.x, c.y + s * 0.14f}, w));
    return std::min(d, sdf::Circle(p, {c.x, c.y + s * 0.38f}, w * 1.25f));
}

float ExclamationDistance(Vec2 p, Vec2 c, float s) {
    const float w = s * 0.09f;
    const float bar = sdf::Capsule(p, {c.x, c.y - s * 0.38f}, {c.x, c.y + s * 0.12f}, w);
    return std::min(bar, sdf::Circle(p, {c.x, c.y + s * 0.38f}, w * 1.2f));
}

float CheckDistance(Vec2 p, Vec2 c, float s) {
    const float w = s * 0.1f;
    // Both strokes share this corner, so their round ends merge.
    const Vec2 low{c.x - s * 0.1f, c.y + s * 0.28f};
    return std::min(sdf::Capsule(p, {c.x - s * 0.38f, c.y}, low, w), sdf::Capsule(p, low, {c.x + s * 0.4f, c.y - s * 0.32f}, w));
}

float CrossDistance(Vec2 p, Vec2 c, float s) {
    const float k = s * 0.34f, w = s * 0.1f;
    return std::min(sdf::Capsule(p, c + Vec2{-k, -k}, c + Vec2{k, k}, w), sdf::Capsule(p, c + Vec2{k, -k}, c + Vec2{-k, k}, w));
}

void InkedPolygon(Canvas& c, const std::vector<Vec2>& points, const Paint& fill, float ink, float round) {
    // Subtracting `round` pushes the edge outward and rounds the corners, so the bounds need the
    // same margin.
    Inked(c, BoundsOf(points, round), [&](Vec2 p) { return sdf::Polygon(p, points) - round; }, fill, ink);
}

void InkedCircle(Canvas& c, Vec2 centre, float radius, const Paint& fill, float ink) {
    Inked(c, Around(centre, radius, radius), [&](Vec2 p) { return sdf::Circle(p, centre, radius); }, fill, ink);
}

void InkedBox(Canvas& c, Box box, float radius, const Paint& fill, float ink) {
    Inked(c, box, [&](Vec2 p) { return sdf::RoundBox(p, box, radius); }, fill, ink);
}

void InkedLine(Canvas& c, Vec2 a, Vec2 b, float width, const Paint& fill, float ink) {
    // `width` is the full thickness; the capsule takes half as its radius.
    Inked(c, BoundsOf({a, b}, width * 0.5f), [&](Vec2 p) { return sdf::Capsule(p, a, b, width * 0.5f); }, fill, ink);
}

void Twinkle(Canvas& c, Vec2 m, float s, Color color) {
    // Sets the waist between the tips: with `s` 10, the inner corners sit 2.2 out on both axes.
    const float k = s * 0.22f;
    c.Polygon({{m.x, m.y - s}, {m.x + k, m.y - k}, {m.x + s, m.y}, {m.x + k, m.y + k}, {m.x, m.y + s}, {m.x - k, m.y + k},
               {m.x - s, m.y}, {m.x - k, m.y - k}},
              color);
}

}  // namespace sandtown::content::art
