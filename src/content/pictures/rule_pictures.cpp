// How to play, in eight wordless pictures. The game writes a caption under each, so every
// picture tells one idea in its upper part and leaves the bottom quiet. They are built from
// the board's own cells and icons, so what the player learns here is what the board shows.
#include <array>
#include <string>
#include <vector>

#include "content/pictures/page_families.h"
#include "content/pictures/page_parts.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

// The "nothing here" puff: grey soft clouds.
void GreyPuff(Canvas& c, Vec2 m, float s) {
    const Color grey = Rgb(0xc9c4bc), light = Rgb(0xe9e6e0);
    auto blob = [&](Vec2 p) {
        float d = sdf::Circle(p, m + Vec2{-0.42f * s, 0.1f * s}, 0.36f * s);
        d = sdf::SmoothUnion(d, sdf::Circle(p, m + Vec2{0.0f, -0.12f * s}, 0.46f * s), 0.15f * s);
        d = sdf::SmoothUnion(d, sdf::Circle(p, m + Vec2{0.45f * s, 0.08f * s}, 0.34f * s), 0.15f * s);
        return sdf::SmoothUnion(d, sdf::Circle(p, m + Vec2{0.05f * s, 0.22f * s}, 0.34f * s), 0.15f * s);
    };
    c.Outlined(Around(m, s, s), blob, Paint::Linear({0, m.y - 0.5f * s}, light, {0, m.y + 0.5f * s}, grey), pal::kGreyDark, 4);
    c.Ellipse(m + Vec2{-0.15f * s, -0.3f * s}, 0.2f * s, 0.09f * s, WithAlpha(pal::kWhite, 0.8f));
    for (int i = 0; i < 3; ++i) c.Circle(m + Vec2{(0.8f + 0.18f * i) * s, (-0.35f - 0.2f * i) * s}, (0.08f - 0.02f * i) * s, grey);
}

// 1: the covered board, and a finger choosing one cover.
Canvas TapACover(const GameCells& cells) {
    Canvas c = Page();
    const Box board = XYWH(150, 70, 5 * 96, 4 * 96);
    Board(c, cells, board, 5, std::vector<std::string>(20, "Sand1"));
    const Box chosen = CellBox(board, 5, 4, 3, 2);
    Place(c, cells("SandSelected"), chosen.Inset(-10));
    const Vec2 tip = chosen.Centre() + Vec2{4, 8};
    TapRings(c, tip);
    Hand(c, tip, 21, -0.55f, pal::kRoofBlue);
    Sparkles(c, chosen.Inset(-30), 3, 2);
    return c;
}

// 2: the two things to send to the chosen cover.
Canvas TwoButtons(const GameCells& cells) {
    Canvas c = Page();
    const Box strip = XYWH(450 - 1.5f * 110, 60, 3 * 110, 110);
    Board(c, cells, strip, 3, {"Sand1", "Sand1", "Sand1"});
    const Box chosen = CellBox(strip, 3, 1, 1, 0);
    Place(c, cells("SandSelected"), chosen.Inset(-8));
    const Box ranger = XYWH(150, 300, 240, 220), builder = XYWH(510, 300, 240, 220);
    DottedArrow(c, {400, 190}, {250, 210}, {262, 278}, pal::kGrassLight);
    DottedArrow(c, {500, 190}, {650, 210}, {638, 278}, pal::kGoldLight);
    BigButton(c, cells, ranger, pal::kGrassLight, pal::kGreen, pal::kGreenDark, "IconRanger");
    BigButton(c, cells, builder, pal::kGoldLight, pal::kGold, pal::kGoldDark, "IconConstructor");
    return c;
}

// 3: a probe finds a stream under its cover; anywhere else it finds nothing and the cover stays.
Canvas Rangers(const GameCells& cells) {
    Canvas c = Page();
    const float s = 150;
    for (int row = 0; row < 2; ++row) {
        const float y = row == 0 ? 80.0f : 322.0f;
        const Box before = XYWH(150, y, s, s), after = XYWH(600, y, s, s);
        Board(c, cells, before, 1, {"Sand1"});
        const Vec2 lens = before.Centre() + Vec2{30, -26};
        Place(c, cells("IconRanger"), Around(lens + Vec2{12, 12}, 62, 62));
        Arrow(c, {450, y + s * 0.5f}, 110, 0);
        if (row == 0) {
            c.Glow(after.Centre(), 150, WithAlpha(pal::kManaLight, 0.9f));
            Board(c, cells, after, 1, {"BlueTop0"});
            Sparkles(c, after.Inset(-14), 4, 1);
        } else {
            Board(c, cells, after, 1, {"Sand1"});
            GreyPuff(c, after.Centre() + Vec2{-8, 6}, 90);
        }
    }
    // A faint line between the two outcomes.
    for (float x = 120; x < 790; x += 26) c.Circle({x, 284}, 4, WithAlpha(pal::kSandDark, 0.6f));
    return c;
}

// 4: a build reveals its cell and some hidden houses around it.
Canvas Constructors(const GameCells& cells) {
    Canvas c = Page();
    const float s = 96;
    const Box left = XYWH(70, 130, 3 * s, 3 * s), right = XYWH(542, 130, 3 * s, 3 * s);
    Board(c, cells, left, 3, std::vector<std::string>(9, "Sand1"));
    const Vec2 hit = CellBox(left, 3, 3, 1, 1).Centre();
    Burst(c, hit, 44, 70, 8, 0.3f, pal::kWhite, 8);
    Place(c, cells("IconConstructor"), Around(hit + Vec2{40, -46}, 80, 80));
    Arrow(c, {450, 130 + 1.5f * s}, 110, 0);
    Board(c, cells, right, 3, {"House2", "House5", "Sand1", "Sand1", "House0", "House1", "House6", "Sand1", "Sand1"});
    const Box built = CellBox(right, 3, 3, 1, 1);
    c.RoundRectStroke(right.Inset(-22), 30, 7, pal::kGold);
    c.RoundRectStroke(right.Inset(-20), 28, 2.5f, WithAlpha(pal::kWhite, 0.9f));
    for (Vec2 at : {built.Centre() + Vec2{-40, 36}, built.Centre() + Vec2{42, 38}}) c.Glow(at, 30, WithAlpha(pal::kWhite, 0.9f));
    Sparkles(c, built.Inset(-10), 3, 4);
    return c;
}

// The grade as a gauge: six bands from the best at the top to failure at the bottom.
Color GradeColour(int grade) {
    static const std::array<Color, 6> colours{Rgb(0x5fbf5a), Rgb(0xa6cf4a), Rgb(0xf0cf3c), Rgb(0xf2a03a), Rgb(0xe46a3a), pal::kRed};
    return colours[std::clamp(grade, 1, 6) - 1];
}

// 5: a stream runs out of a crystal; building on it breaks one piece red and the grade drops.
Canvas Streams(const GameCells& cells) {
    Canvas c = Page();
    const Box board = XYWH(50, 120, 6 * 100, 3 * 100);
    Board(c, cells, board, 6,
          {"Sand1", "Sand1", "Sand1", "Sand1", "House0", "Sand1",
           "StoneCoverSingle", "BlueTop0", "RedTop0", "BlueMid1", "BlueBot0", "BlueBot6",
           "Sand1", "House2", "Sand1", "Sand1", "Sand1", "Sand1"});
    const Box broken = CellBox(board, 6, 3, 2, 1);
    Burst(c, broken.Centre(), 50, 74, 7, -1.2f, pal::kRedLight, 7);
    Place(c, cells("IconConstructor"), Around(broken.Centre() + Vec2{34, -52}, 66, 66));
    // The gauge.
    const Box gauge{790, 70, 850, 470};
    c.RoundRect(gauge.Inset(-8).Moved(0, 8), 30, pal::kShadow);
    c.RoundRect(gauge.Inset(-8), 30, pal::kInk);
    Canvas bands(kPageW, kPageH);
    for (int g = 1; g <= 6; ++g) {
        const float y0 = gauge.y0 + gauge.H() * (g - 1) / 6.0f;
        bands.Rect({gauge.x0, y0, gauge.x1, y0 + gauge.H() / 6.0f + 1}, GradeColour(g));
        if (g > 1) bands.Rect({gauge.x0, y0 - 1.5f, gauge.x1, y0 + 1.5f}, WithAlpha(pal::kInk, 0.45f));
    }
    bands.Shape(gauge, [&](Vec2 p) { return -sdf::RoundBox(p, gauge, 24); }, pal::kWhite, Blend::Erase);
    c.Draw(bands);
    c.RoundRect({gauge.x0 + 10, gauge.y0 + 10, gauge.x0 + 22, gauge.y1 - 10}, 6, WithAlpha(pal::kWhite, 0.35f));
    // The marker was at the top band and slipped one down.
    auto marker = [&](float y, float alpha) {
        const std::vector<Vec2> tri{{gauge.x0 - 14, y}, {gauge.x0 - 48, y - 20}, {gauge.x0 - 48, y + 20}};
        c.Outlined(BoundsOf(tri, 6), [&](Vec2 p) { return sdf::Polygon(p, tri) - 3; }, WithAlpha(pal::kCream, alpha),
                   WithAlpha(pal::kInk, alpha), 5);
    };
    const float step = gauge.H() / 6.0f;
    marker(gauge.y0 + step * 0.5f, 0.35f);
    marker(gauge.y0 + step * 1.5f, 1.0f);
    InkedPolygon(c, ArrowPolygon({gauge.x0 - 96, gauge.y0 + step}, 64, kPi / 2), Paint::Linear({0, gauge.y0}, pal::kRedLight, {0, gauge.y0 + 2 * step}, pal::kRed), 5, 3);
    return c;
}

// 6: the six grades as a stair, the best at the top.
Canvas Grades(const GameCells& cells) {
    Canvas c = Page();
    const float w = 116, x0 = 450 - 3 * w, floor = 540;
    // The first three steps count as good clears: a soft green light behind them.
    c.RoundRect({x0 - 14, 86, x0 + 3 * w + 14, floor + 12}, 34, WithAlpha(pal::kGrassLight, 0.55f));
    for (int g = 1; g <= 6; ++g) {
        const float top = 250 + (g - 1) * 42.0f;
        const Box step{x0 + (g - 1) * w, top, x0 + g * w, floor};
        c.Rect(step.Moved(0, 8), pal::kShadow);
        InkedBox(c, step, 4, Paint::Linear({0, top}, Shade(pal::kSandLight, 0.1f), {0, floor}, pal::kSand), 5);
        c.Rect({step.x0 + 4, step.y0 + 4, step.x1 - 4, step.y0 + 16}, WithAlpha(pal::kWhite, 0.45f));
        // One pip per grade on the step's face.
        for (int i = 0; i < g; ++i) {
            const int inRow = i < 3 ? std::min(g, 3) : g - 3;
            const float px = step.Centre().x + ((i % 3) - (inRow - 1) * 0.5f) * 26;
            c.Circle({px, top + 44 + (i / 3) * 26.0f}, 7, pal::kInkSoft);
        }
        GradeMedal(c, {step.Centre().x, top - 58}, 44, g);
    }
    Place(c, cells("Crown"), Around({x0 + w * 0.5f, 104}, 50, 50));
    return c;
}

// 7: a build finds a monster and tires the character; sometimes a wizard appears instead.
Canvas MonstersAndWizard(const GameCells& cells) {
    Canvas c = Page();
    const Box a = XYWH(40, 60, 250, 390), b = XYWH(325, 60, 250, 390), w = XYWH(610, 60, 250, 390);
    for (Box card : {a, b, w}) Card(c, card);
    // The monster, jumping out of its cover.
    const Vec2 ma = a.Centre() + Vec2{0, 10};
    for (int i = 0; i < 12; ++i) {
        const float ang = -kPi / 2 + (i - 5.5f) * 0.52f;
        c.Polygon({Polar(ma, 40, ang - 0.16f), Polar(ma, i % 2 ? 118.0f : 100.0f, ang), Polar(ma, 40, ang + 0.16f)},
                  WithAlpha(pal::kGoldLight, 0.9f));
    }
    Board(c, cells, Around(ma, 75, 75), 1, {"Monster"});
    for (auto [dx, dy, tilt] : {std::array<float, 3>{-88, -70, -0.5f}, std::array<float, 3>{86, -76, 0.6f}, std::array<float, 3>{-94, 58, 0.3f}}) {
        const Vec2 m = ma + Vec2{dx, dy};
        std::vector<Vec2> chip{m + Vec2{-16, -6}, m + Vec2{10, -14}, m + Vec2{18, 8}, m + Vec2{-8, 14}};
        for (Vec2& p : chip) p = Rotate(p, m, tilt);
        InkedPolygon(c, chip, Rgb(0xc6a874), 3, 1);
    }
    Place(c, cells("IconConstructor"), Around(ma + Vec2{62, 100}, 44, 44));
    TiredBust(c, cells, XYWH(b.x0 + 15, b.y0 + 120, 220, 220));
    Arrow(c, {(a.x1 + b.x0) * 0.5f, a.Centre().y}, 56, 0);
    // The wizard with a doubled reward.
    const Vec2 mw = w.Centre() + Vec2{0, 40};
    c.Glow(mw, 150, WithAlpha(pal::kManaLight, 0.9f));
    Board(c, cells, Around(mw, 75, 75), 1, {"Wizard"});
    Sparkles(c, Around(mw, 100, 100), 5, 3);
    Place(c, cells("IconManastone"), Around({w.x0 + 76, w.y0 + 76}, 40, 40));
    Place(c, cells("IconManastone"), Around({w.x0 + 124, w.y0 + 76}, 40, 40));
    return c;
}

// 8: what clears pay: manastones, the crown of a good clear, and a house built up over them.
Canvas Rewards(const GameCells& cells) {
    Canvas c = Page();
    // A heap of manastones.
    const Canvas gem = cells("IconManastone");
    c.Ellipse({230, 262}, 130, 20, pal::kShadow);
    for (auto [x, y, s] : {std::array<float, 3>{150, 222, 90}, std::array<float, 3>{310, 226, 86}, std::array<float, 3>{230, 212, 100},
                           std::array<float, 3>{190, 150, 96}, std::array<float, 3>{272, 156, 92}, std::array<float, 3>{232, 96, 100}})
        Place(c, gem, Around({x, y}, s * 0.5f, s * 0.5f));
    Sparkles(c, Around({230, 170}, 130, 90), 4, 5);
    // The crown in its light.
    const Vec2 cm{660, 160};
    for (int i = 0; i < 14; ++i) {
        const float ang = i * kPi / 7;
        c.Polygon({Polar(cm, 30, ang - 0.12f), Polar(cm, 150, ang), Polar(cm, 30, ang + 0.12f)},
                  Paint::Radial(cm, 150, WithAlpha(pal::kGoldLight, 0.9f), WithAlpha(pal::kGoldLight, 0.0f)));
    }
    c.Glow(cm, 110, WithAlpha(pal::kWhite, 0.8f));
    Place(c, cells("Crown"), Around(cm, 96, 96));
    // Three good clears build the stage's house.
    for (int i = 0; i < 3; ++i) {
        const float x = 230 + i * 220.0f;
        Place(c, cells("StageHouse1_" + std::to_string(i)), Around({x, 420}, 96, 96));
        for (int k = 0; k < 3; ++k)
            Place(c, cells(k <= i ? "Crown" : "CrownEmpty"), Around({x - 52 + k * 52.0f, 312}, 26, 26));
        if (i < 2) Arrow(c, {x + 110, 440}, 54, 0);
    }
    Sparkles(c, Around({670, 430}, 90, 70), 3, 6);
    return c;
}

}  // namespace

void RegisterRulePictures(engine::Resources& r) {
    static constexpr PageMaker kMakers[] = {TapACover, TwoButtons, Rangers, Constructors, Streams, Grades, MonstersAndWizard, Rewards};
    for (int i = 0; i < 8; ++i) AddFramedPage(r, "RulePicture" + std::to_string(i + 1), kMakers[i]);
}

}  // namespace sandtown::content::art
