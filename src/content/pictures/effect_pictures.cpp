// Particles and flashes. They are drawn white or in one hue on transparency, so the game can
// tint and fade them.
#include <array>
#include <random>

#include "content/pictures/canvas.h"
#include "content/pictures/families.h"
#include "content/pictures/noise.h"
#include "content/pictures/palette.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

Canvas Puff() {
    Canvas c(128, 128);
    for (auto [x, y, r] : {std::array<float, 3>{64, 64, 56}, std::array<float, 3>{48, 56, 34}, std::array<float, 3>{80, 70, 32}}) {
        c.Glow({x, y}, r, WithAlpha(pal::kWhite, 0.75f));
    }
    c.Glow({64, 64}, 36, WithAlpha(pal::kWhite, 0.8f));
    return c;
}

Canvas Spark() {
    Canvas c(64, 64);
    c.Glow({32, 32}, 30, WithAlpha(pal::kGoldLight, 0.7f));
    Twinkle(c, {32, 32}, 28, WithAlpha(pal::kWhite, 0.95f));
    c.Glow({32, 32}, 10, pal::kWhite);
    return c;
}

// A jagged bolt from the top to the bottom, with two forks; the same every time.
Canvas Lightning(Color glow, Color body) {
    constexpr int W = 256, H = 1024;
    Canvas c(W, H);
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
    std::vector<Vec2> bolt;
    float x = W * 0.5f;
    for (int i = 0; i <= 22; ++i) {
        bolt.push_back({x, H * i / 22.0f});
        x = std::clamp(x + jitter(rng) * 34.0f, W * 0.3f, W * 0.7f);
    }
    std::vector<std::vector<Vec2>> forks;
    for (int start : {6, 13}) {
        std::vector<Vec2> fork{bolt[start]};
        const float dir = start == 6 ? 1.0f : -1.0f;
        for (int i = 1; i <= 5; ++i) fork.push_back(fork.back() + Vec2{dir * (14.0f + 10.0f * jitter(rng)), 38.0f});
        forks.push_back(fork);
    }
    // A soft glow, the coloured bolt, then its white-hot core.
    c.Cover(c.Bounds(), [&](Vec2 p) {
        // The bolt runs downward, one segment per band of rows: only nearby segments matter.
        const int band = std::clamp(static_cast<int>(p.y / H * 22.0f), 0, 21);
        float d = 1e9f;
        for (int i = std::max(0, band - 2); i <= std::min(21, band + 2); ++i) d = std::min(d, sdf::Segment(p, bolt[i], bolt[i + 1]));
        const float k = std::max(0.0f, 1.0f - d / 90.0f);
        return k * k * 0.6f;
    }, glow);
    for (const auto& fork : forks) c.Stroke(fork, 9, body);
    c.Stroke(bolt, 22, body);
    for (const auto& fork : forks) c.Stroke(fork, 3.5f, pal::kWhite);
    c.Stroke(bolt, 9, pal::kWhite);
    return c;
}

Canvas AwakenBurst() {
    constexpr int S = 512;
    const Vec2 m{S * 0.5f, S * 0.5f};
    Canvas c(S, S);
    c.Glow(m, 250, WithAlpha(pal::kGoldLight, 0.55f));
    // Rays of two lengths, fading outward.
    for (int i = 0; i < 16; ++i) {
        const float a = i * kPi / 8.0f;
        const float len = i % 2 ? 170.0f : 240.0f;
        const float half = i % 2 ? 0.07f : 0.1f;
        c.Polygon({Polar(m, 30, a - half * 2.5f), Polar(m, len, a), Polar(m, 30, a + half * 2.5f)},
                  Paint::Radial(m, len, WithAlpha(pal::kWhite, 0.95f), WithAlpha(pal::kGoldLight, 0.0f)));
    }
    c.Ring(m, 130, 10, WithAlpha(pal::kGoldLight, 0.7f));
    c.Ring(m, 130, 4, WithAlpha(pal::kWhite, 0.9f));
    c.Glow(m, 90, WithAlpha(pal::kWhite, 0.95f));
    for (int i = 0; i < 8; ++i) Twinkle(c, Polar(m, 190, i * kPi / 4 + 0.4f), 12, pal::kWhite);
    return c;
}

}  // namespace

void RegisterEffectPictures(engine::Resources& r) {
    r.AddImage("Puff", [] { return Puff().ToImage(); });
    r.AddImage("Spark", [] { return Spark().ToImage(); });
    r.AddImage("LightningRed", [] { return Lightning(pal::kRed, pal::kRedLight).ToImage(); });
    r.AddImage("LightningBlue", [] { return Lightning(pal::kMana, pal::kManaLight).ToImage(); });
    r.AddImage("AwakenEffect", [] { return AwakenBurst().ToImage(); });
}

}  // namespace sandtown::content::art
