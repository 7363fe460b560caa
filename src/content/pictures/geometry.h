// Points, boxes and the signed distances of the basic shapes (negative inside, in pixels).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace sandtown::content::art {

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0.0f, y = 0.0f;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// The point at `angle` radians (0 = right, growing clockwise on screen) and `radius` from c.
inline Vec2 Polar(Vec2 c, float radius, float angle) {
    return {c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)};
}
inline Vec2 Rotate(Vec2 p, Vec2 around, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const Vec2 d = p - around;
    return {around.x + d.x * c - d.y * s, around.y + d.x * s + d.y * c};
}

struct Box {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

    float W() const { return x1 - x0; }
    float H() const { return y1 - y0; }
    Vec2 Centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    Box Inset(float d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
    Box Moved(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};
inline Box XYWH(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
inline Box Around(Vec2 c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }
inline Box BoundsOf(const std::vector<Vec2>& points, float pad = 0.0f) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b.Inset(-pad);
}

namespace sdf {

inline float Circle(Vec2 p, Vec2 c, float r) { return Length(p - c) - r; }

inline float RoundBox(Vec2 p, Box b, float r) {
    r = std::min({r, b.W() * 0.5f, b.H() * 0.5f});
    const Vec2 c = b.Centre();
    const float qx = std::abs(p.x - c.x) - (b.W() * 0.5f - r);
    const float qy = std::abs(p.y - c.y) - (b.H() * 0.5f - r);
    const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}
inline float Rect(Vec2 p, Box b) { return RoundBox(p, b, 0.0f); }

// Close to the true distance near the outline, which is all anti-aliasing needs.
inline float Ellipse(Vec2 p, Vec2 c, float rx, float ry) {
    const Vec2 d = p - c;
    const float k0 = Length({d.x / rx, d.y / ry});
    const float k1 = Length({d.x / (rx * rx), d.y / (ry * ry)});
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1.0f) / k1;
}

inline float Segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * h);
}
inline float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius) { return Segment(p, a, b) - radius; }

// A closed polygon, inside by the even-odd rule.
inline float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    const size_t n = v.size();
    float d = Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const float len2 = Dot(e, e);
        const float h = len2 > 0.0f ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
        const Vec2 b = w - e * h;
        d = std::min(d, Dot(b, b));
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

// An arc of a circle of radius r about c, from angle a0 to a1 (radians, a0 < a1), as a line
// of zero width: its distance is the distance to the nearest point of the arc.
inline float Arc(Vec2 p, Vec2 c, float r, float a0, float a1) {
    const Vec2 d = p - c;
    float a = std::atan2(d.y, d.x);
    const float mid = 0.5f * (a0 + a1);
    while (a < mid - kPi) a += 2.0f * kPi;
    while (a > mid + kPi) a -= 2.0f * kPi;
    if (a >= a0 && a <= a1) return std::abs(Length(d) - r);
    return std::min(Length(p - Polar(c, r, a0)), Length(p - Polar(c, r, a1)));
}

inline float Union(float a, float b) { return std::min(a, b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
// A union that melts the two shapes together over `k` pixels.
inline float SmoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

}  // namespace sdf
}  // namespace sandtown::content::art
