// Colours in straight alpha, 0..1 per channel.
#pragma once

#include <algorithm>
#include <cstdint>

namespace sandtown::content::art {

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// 0xRRGGBB
constexpr Color Rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
// Toward white for amount > 0, toward black for amount < 0; alpha kept.
inline Color Shade(Color c, float amount) {
    const Color target = amount > 0.0f ? Color{1.0f, 1.0f, 1.0f, c.a} : Color{0.0f, 0.0f, 0.0f, c.a};
    return Mix(c, target, std::clamp(amount < 0.0f ? -amount : amount, 0.0f, 1.0f));
}
// `top` painted over `under`, both in straight alpha.
inline Color Over(Color top, Color under) {
    const float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) return kClear;
    const float wt = top.a / a, wu = under.a * (1.0f - top.a) / a;
    return {top.r * wt + under.r * wu, top.g * wt + under.g * wu, top.b * wt + under.b * wu, a};
}
// Multiplies the colour channels, for texture.
inline Color Scale(Color c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

}  // namespace sandtown::content::art
