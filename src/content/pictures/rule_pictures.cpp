// How to play, in eight wordless pictures. The game writes a caption under each, so every
// picture tells one idea in its upper part and leaves the bottom quiet. They are built from
// the board's own cells and icons, so what the player learns here is what the board shows.
#include <array>
#include <string>
#include <vector>

#include "content/pictures/composites.h"
#include "content/pictures/page_families.h"
#include "content/pictures/people.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

constexpr int kW = 900, kH = 700;
constexpr float kRadius = 40.0f;
constexpr float kInk = 6.0f;

// A soft warm page with a low dune along the bottom, under the caption's side of the picture.
Canvas Page() {
    Canvas c(kW, kH);
    c.Fill(Paint::Linear({0, 0}, Rgb(0xfdf5e2), {0, kH}, pal::kSandLight));
    c.Glow({kW * 0.5f, kH * 0.36f}, 420, WithAlpha(pal::kWhite, 0.55f));
    c.Shape(c.Bounds(), [](Vec2 p) { return (604 - 16 * std::sin(p.x / 150.0f + 0.6f)) - p.y; },
            WithAlpha(pal::kSand, 0.35f));
    c.Shape(c.Bounds(), [](Vec2 p) { return (640 - 12 * std::sin(p.x / 120.0f + 2.2f)) - p.y; },
            WithAlpha(pal::kSand, 0.4f));
    return c;
}

// The page inside an inked frame with rounded corners, like the chapter tiles.
Canvas Framed(Canvas& page) {
    Canvas c(kW, kH);
    const Box frame = c.Bounds();
    c.RoundRect(frame, kRadius, pal::kInk);
    page.Shape(frame, [&](Vec2 p) { return -sdf::RoundBox(p, frame.Inset(8), kRadius - 8); }, pal::kWhite, Blend::Erase);
    c.RoundRect(frame.Inset(3), kRadius - 3, pal::kCream);
    c.Draw(page);
    c.RoundRectStroke(frame.Inset(8), kRadius - 8, 3, WithAlpha(pal::kWhite, 0.45f));
    return c;
}

Box CellBox(Box board, int cols, int rows, int col, int row) {
    const float w = board.W() / cols, h = board.H() / rows;
    return XYWH(board.x0 + col * w, board.y0 + row * h, w, h);
}

// A patch of board on a wooden tray: `names` row by row.
void Board(Canvas& c, const GameCells& cells, Box board, int cols, const std::vector<std::string>& names) {
    const int rows = static_cast<int>(names.size()) / cols;
    c.RoundRect(board.Inset(-14).Moved(0, 10), 22, pal::kShadow);
    c.RoundRect(board.Inset(-14), 22, pal::kInk);
    c.RoundRect(board.Inset(-10), 18, Paint::Linear({0, board.y0 - 10}, pal::kWood, {0, board.y1 + 10}, pal::kWoodDark));
    c.RoundRectStroke(board.Inset(-10), 18, 3, WithAlpha(pal::kWhite, 0.2f));
    c.Rect(board.Inset(-2), pal::kInk);
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        if (names[i].empty()) continue;
        Place(c, cells(names[i]), CellBox(board, cols, rows, i % cols, i / cols));
    }
}

// A thick gold arrow, like the interface's own.
void Arrow(Canvas& c, Vec2 centre, float size, float angle) {
    InkedPolygon(c, ArrowPolygon(centre, size, angle),
                 Paint::Linear(Polar(centre, size * 0.4f, angle + kPi), pal::kGoldLight, Polar(centre, size * 0.4f, angle), pal::kGold),
                 5, 4);
}

// Dots along a gentle curve from a to b, bending through `via`, with a small head at b.
void DottedArrow(Canvas& c, Vec2 a, Vec2 via, Vec2 b, Color color) {
    auto at = [&](float t) { return a * ((1 - t) * (1 - t)) + via * (2 * t * (1 - t)) + b * (t * t); };
    for (int i = 0; i <= 9; ++i) {
        const Vec2 p = at(i / 10.0f);
        InkedCircle(c, p, 7, color, 3);
    }
    const Vec2 d = b - at(0.9f);
    const float angle = std::atan2(d.y, d.x);
    InkedPolygon(c, {Polar(b, 18, angle), Polar(b, 16, angle + 2.3f), Polar(b, 16, angle - 2.3f)}, color, 3, 3);
}

// A pointing hand: the fingertip at `tip`, the finger along `angle` from straight up
// (clockwise), the sleeve trailing behind. `u` is half a finger's width.
void Hand(Canvas& c, Vec2 tip, float u, float angle, Color sleeve) {
    auto local = [&](Vec2 p) { return Rotate(p, tip, -angle) - tip; };
    const Box reach = Around(tip, 14 * u, 14 * u);
    auto part = [&](auto&& distance, const Paint& fill) {
        c.Outlined(reach, [&](Vec2 p) { return distance(local(p)); }, fill, pal::kInk, u * 0.32f);
    };
    const Paint skin = Paint::Linear(tip, pal::kSkin, Polar(tip, 8 * u, angle + kPi * 0.5f), pal::kSkinShade);
    part([&](Vec2 q) { return sdf::RoundBox(q, {-0.6f * u, 7.4f * u, 4.6f * u, 14.0f * u}, 1.0f * u); }, sleeve);
    part([&](Vec2 q) { return sdf::RoundBox(q, {-0.9f * u, 7.0f * u, 4.9f * u, 8.6f * u}, 0.6f * u); }, Shade(sleeve, 0.25f));
    part([&](Vec2 q) { return sdf::Capsule(q, {0, u}, {0, 4.5f * u}, u); }, skin);
    part([&](Vec2 q) { return sdf::RoundBox(q, {-1.0f * u, 3.6f * u, 4.2f * u, 7.6f * u}, 1.5f * u); }, skin);
    part([&](Vec2 q) { return sdf::Capsule(q, {-1.1f * u, 6.4f * u}, {0.9f * u, 5.0f * u}, 0.72f * u); }, skin);
    // Creases of the folded fingers.
    for (float y : {4.9f, 6.1f}) {
        const Vec2 a = Rotate(tip + Vec2{1.9f * u, y * u}, tip, angle), b = Rotate(tip + Vec2{3.6f * u, y * u}, tip, angle);
        c.Line(a, b, u * 0.22f, WithAlpha(pal::kInk, 0.7f));
    }
    // The nail.
    c.Shape(reach, [&](Vec2 p) { return sdf::Capsule(local(p), {0, 0.9f * u}, {0, 1.3f * u}, 0.5f * u); }, WithAlpha(pal::kWhite, 0.6f));
}

// Rings spreading from a tap.
void TapRings(Canvas& c, Vec2 at) {
    c.Glow(at, 70, WithAlpha(pal::kWhite, 0.8f));
    c.Ring(at, 40, 5, WithAlpha(pal::kWhite, 0.9f));
    c.Ring(at, 62, 4, WithAlpha(pal::kWhite, 0.5f));
}

// Short strokes radiating from a point: something struck or appearing.
void Burst(Canvas& c, Vec2 at, float r0, float r1, int count, float start, Color color, float width = 7) {
    for (int i = 0; i < count; ++i) {
        const float a = start + i * 2 * kPi / count;
        c.Line(Polar(at, r0, a), Polar(at, r1, a), width, color);
    }
}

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

void Sparkles(Canvas& c, Box around, int count, unsigned seed, Color color = pal::kWhite) {
    for (int i = 0; i < count; ++i) {
        const float a = i * 2.4f + seed, r = 0.5f + 0.12f * ((i * 7 + seed) % 3);
        const Vec2 m = around.Centre();
        const Vec2 p{m.x + std::cos(a) * around.W() * r, m.y + std::sin(a) * around.H() * r};
        const float s = 10.0f + 5.0f * ((i + seed) % 3);
        c.Glow(p, s * 1.6f, WithAlpha(pal::kGoldLight, 0.6f));
        Twinkle(c, p, s, color);
    }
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

// A big square game button with an icon.
void BigButton(Canvas& c, const GameCells& cells, Box b, Color top, Color bottom, Color lip, const char* icon) {
    c.RoundRect(b.Moved(0, 14), 40, pal::kShadow);
    c.RoundRect(b.Moved(0, 9), 40, pal::kInk);
    c.RoundRect(b, 40, pal::kInk);
    c.RoundRect(b.Inset(6).Moved(0, 6), 34, lip);
    c.RoundRect({b.x0 + 6, b.y0 + 6, b.x1 - 6, b.y1 - 10}, 34, Paint::Linear({0, b.y0}, top, {0, b.y1}, bottom));
    c.RoundRect({b.x0 + 22, b.y0 + 14, b.x1 - 22, b.y0 + 44}, 14, WithAlpha(pal::kWhite, 0.35f));
    const Vec2 m = b.Centre() + Vec2{0, -2};
    const float s = std::min(b.W(), b.H()) * 0.74f;
    Place(c, cells(icon), Around(m, s * 0.5f, s * 0.5f));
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
    Canvas bands(kW, kH);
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

// A medal for a grade: gold, silver and bronze for the good ones, then plainer and cracked.
void GradeMedal(Canvas& c, Vec2 m, float r, int grade) {
    static const std::array<std::array<Color, 2>, 6> metal{{{pal::kGoldLight, pal::kGoldDark},
                                                             {Rgb(0xf2f2f0), Rgb(0x9fa3ab)},
                                                             {Rgb(0xf0b68a), Rgb(0xa4643a)},
                                                             {pal::kSandLight, pal::kSandDark},
                                                             {Rgb(0xc9c4bc), pal::kGreyDark},
                                                             {Rgb(0xa7a29a), Rgb(0x57524c)}}};
    const auto [light, dark] = metal[grade - 1];
    if (grade <= 3) {
        // A ribbon behind the good ones.
        for (float side : {-1.0f, 1.0f})
            InkedPolygon(c, {m + Vec2{side * r * 0.2f, 0}, m + Vec2{side * r * 0.75f, r * 1.45f}, m + Vec2{side * r * 0.42f, r * 1.3f},
                             m + Vec2{side * r * 0.25f, r * 1.55f}, m + Vec2{-side * r * 0.25f, r * 0.2f}},
                         side < 0 ? pal::kRed : pal::kManaDeep, 4, 1);
    }
    InkedCircle(c, m, r, Paint::Linear({0, m.y - r}, light, {0, m.y + r}, dark), 5);
    c.Ring(m, r * 0.74f, 3, WithAlpha(Shade(dark, -0.2f), 0.5f));
    c.Ellipse(m + Vec2{0, -r * 0.45f}, r * 0.5f, r * 0.2f, WithAlpha(pal::kWhite, 0.35f));
    if (grade <= 3) {
        InkedPolygon(c, StarPolygon(m + Vec2{0, 2}, r * 0.5f, r * 0.22f, 5), Shade(light, 0.3f), 3);
    } else if (grade == 6) {
        c.Stroke({m + Vec2{-r * 0.1f, -r}, m + Vec2{r * 0.12f, -r * 0.35f}, m + Vec2{-r * 0.18f, r * 0.1f}, m + Vec2{r * 0.1f, r * 0.55f},
                  m + Vec2{-r * 0.05f, r}},
                 4, pal::kInk);
    }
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

// A little scene in a parchment card.
void Card(Canvas& c, Box b) {
    c.RoundRect(b.Moved(0, 10), 30, pal::kShadow);
    c.RoundRect(b, 30, pal::kInk);
    c.RoundRect(b.Inset(5), 25, Paint::Linear({0, b.y0}, pal::kCream, {0, b.y1}, pal::kParchment));
    c.RoundRectStroke(b.Inset(14), 18, 2.5f, pal::kParchmentDark);
}

// A drop of sweat, its tip up.
void Sweat(Canvas& c, Vec2 at, float size) {
    Inked(c, Around(at, size, size), [&](Vec2 p) { return DropDistance(p, at, size); },
          Paint::Linear({0, at.y - size * 0.5f}, pal::kWhite, {0, at.y + size * 0.5f}, pal::kManaLight), 3);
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
    // The tired character.
    {
        Canvas bust(256, 256);
        DrawBust(bust, Person::Leon, {128, 112}, 64);
        DrawHead(bust, Person::Leon, {128, 112}, 64, Expression::Sad);
        bust.Shape(bust.Bounds(), [](Vec2 p) { return 236 - p.y; }, pal::kWhite, Blend::Erase);
        const Box face = XYWH(b.x0 + 15, b.y0 + 120, 220, 220);
        Place(c, bust, face);
        Sweat(c, {face.x0 + 46, face.y0 + 38}, 30);
        Sweat(c, {face.x1 - 36, face.y0 + 24}, 38);
        Sweat(c, {face.x1 - 22, face.y0 + 84}, 24);
        Place(c, cells("IconFatigue"), Around({b.x0 + 70, b.y0 + 84}, 44, 44));
    }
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
    using Maker = Canvas (*)(const GameCells&);
    static constexpr Maker kMakers[] = {TapACover, TwoButtons, Rangers, Constructors, Streams, Grades, MonstersAndWizard, Rewards};
    for (int i = 0; i < 8; ++i) {
        r.AddImage("RulePicture" + std::to_string(i + 1), [make = kMakers[i]] {
            const GameCells cells;
            Canvas page = make(cells);
            return Framed(page).ToImage();
        });
    }
}

}  // namespace sandtown::content::art
