/*
 * Builds smooth, repeatable noise by blending hashed lattice values and summing finer layers of
 * them.
 */
#include "content/pictures/noise.h"

#include <cmath>

namespace sandtown::content::art {

float Hash(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps, so negative coordinates are valid too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // A float holds 24-bit integers exactly, so both 0 and 1 can be reached.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float ValueNoise(float x, float y, std::uint32_t seed, int period) {
    const float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // This easing has zero slope at both ends, so no crease shows at cell borders.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    auto wrap = [period](int v) {
        if (period <= 0) return v;
        // The remainder keeps the sign: with period 4, -1 stays -1 and becomes 3.
        v %= period;
        return v < 0 ? v + period : v;
    };
    const int x0 = wrap(ix), x1 = wrap(ix + 1), y0 = wrap(iy), y1 = wrap(iy + 1);
    const float a = Hash(x0, y0, seed), b = Hash(x1, y0, seed);
    const float c = Hash(x0, y1, seed), d = Hash(x1, y1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Fbm(float x, float y, std::uint32_t seed, int octaves, int period) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u, period) * weight;
        total += weight;
        weight *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
        // Doubling the period with the frequency keeps all octaves repeating over the same
        // distance.
        if (period > 0) period *= 2;
    }
    // Three octaves weigh 0.875 together. Pass at least one octave, as zero would divide 0 by 0.
    return sum / total;
}

}  // namespace sandtown::content::art
