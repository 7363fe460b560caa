#include "content/pictures/ground.h"

#include "content/pictures/noise.h"
#include "content/pictures/palette.h"

namespace sandtown::content::art {

namespace {

Canvas MakeGround() {
    Canvas c(kCell, kCell, pal::kGrass);
    // Period 4 at 32 pixels a lattice step: the texture repeats exactly once per cell.
    c.ForEachPixel([](int x, int y, Color& out) {
        const float fx = x / 32.0f, fy = y / 32.0f;
        const float grass = Fbm(fx, fy, 11, 3, 4);
        const float patch = ValueNoise(fx, fy, 29, 4);
        Color base = Mix(Rgb(0x92c264), pal::kGrassLight, grass);
        base = Mix(base, Rgb(0xd8d08e), std::clamp((patch - 0.62f) * 2.5f, 0.0f, 0.45f));
        out = Scale(base, 0.96f + 0.08f * Hash(x, y, 5));
    });
    // A few tufts and pebbles, inside the cell so neighbours never cut them.
    const Color tuft = WithAlpha(pal::kGreen, 0.85f);
    for (Vec2 at : {Vec2{28, 34}, Vec2{94, 24}, Vec2{40, 98}, Vec2{100, 88}, Vec2{70, 60}}) {
        c.Line(at, at + Vec2{-4, -7}, 2.4f, tuft);
        c.Line(at, at + Vec2{0, -9}, 2.4f, tuft);
        c.Line(at, at + Vec2{4, -7}, 2.4f, tuft);
    }
    for (Vec2 at : {Vec2{58, 20}, Vec2{20, 70}, Vec2{84, 110}}) {
        c.Ellipse(at + Vec2{0, 1}, 4.0f, 2.6f, WithAlpha(pal::kGreenDark, 0.35f));
        c.Ellipse(at, 3.6f, 2.4f, Rgb(0xe9e1c8));
    }
    return c;
}

}  // namespace

const Canvas& GroundCell() {
    static const Canvas ground = MakeGround();
    return ground;
}

}  // namespace sandtown::content::art
