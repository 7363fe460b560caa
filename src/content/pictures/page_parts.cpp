/*
 * Supplies the shared building blocks of illustrated pages: background, frame, game board, arrows,
 * hand, buttons, medals and small effects. AddFramedPage ties a page together: its closure has the
 * given maker paint a canvas, and Framed then trims that canvas and lays it inside a border. The
 * other helpers mostly paint straight onto the canvas they are given, so the caller's order
 * decides what covers what. Pictures of game pieces come by name from the GameCells passed in.
 */
#include "content/pictures/page_parts.h"

#include <cmath>
#include <utility>

#include "content/pictures/people.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

// Shared by the border, the trimmed page and the inner line. Each subtracts its own inset from it,
// so the curves stay parallel at the corners.
constexpr float kPageRadius = 40.0f;

}  // namespace

// The maker is captured by value, so the closure doesn't refer to this call's arguments. The cells
// live for one run of the closure, so a maker must not keep a reference to them.
void AddFramedPage(engine::Resources& r, std::string name, PageMaker make) {
    r.AddImage(std::move(name), [make] {
        const GameCells cells;
        Canvas page = make(cells);
        return Framed(page).ToImage();
    });
}

Canvas Page() {
    Canvas c(kPageW, kPageH);
    c.Fill(Paint::Linear({0, 0}, Rgb(0xfdf5e2), {0, kPageH}, pal::kSandLight));
    c.Glow({kPageW * 0.5f, kPageH * 0.36f}, 420, WithAlpha(pal::kWhite, 0.55f));
    // Fills everything below a wavy line, here between y = 588 and 620. The second wave lies
    // lower, between 628 and 652, so the sand deepens toward the bottom.
    c.Shape(c.Bounds(), [](Vec2 p) { return (604 - 16 * std::sin(p.x / 150.0f + 0.6f)) - p.y; },
            WithAlpha(pal::kSand, 0.35f));
    c.Shape(c.Bounds(), [](Vec2 p) { return (640 - 12 * std::sin(p.x / 120.0f + 2.2f)) - p.y; },
            WithAlpha(pal::kSand, 0.4f));
    return c;
}

// Alters the caller's page: whatever lies outside the inner rounded box is erased from it. From
// the edge inward the result shows 3 pixels of ink, 5 of cream, then the page.
Canvas Framed(Canvas& page) {
    Canvas c(kPageW, kPageH);
    const Box frame = c.Bounds();
    c.RoundRect(frame, kPageRadius, pal::kInk);
    // Negating the distance turns the shape inside out, so the erasing hits only the border zone.
    // It has to happen before the page is drawn, or the page's edges would cover the frame.
    page.Shape(frame, [&](Vec2 p) { return -sdf::RoundBox(p, frame.Inset(8), kPageRadius - 8); }, pal::kWhite, Blend::Erase);
    c.RoundRect(frame.Inset(3), kPageRadius - 3, pal::kCream);
    c.Draw(page);
    c.RoundRectStroke(frame.Inset(8), kPageRadius - 8, 3, WithAlpha(pal::kWhite, 0.45f));
    return c;
}

Box CellBox(Box board, int cols, int rows, int col, int row) {
    const float w = board.W() / cols, h = board.H() / rows;
    return XYWH(board.x0 + col * w, board.y0 + row * h, w, h);
}

// Names run row by row from the top left, and their count must be a multiple of cols, which can't
// be zero. With 3 columns, index 5 lands in column 2 of row 1. The negative insets grow the box
// outward, so the frame takes 14 pixels around the board, plus the shadow; leave room for it.
void Board(Canvas& c, const GameCells& cells, Box board, int cols, const std::vector<std::string>& names) {
    const int rows = static_cast<int>(names.size()) / cols;
    c.RoundRect(board.Inset(-14).Moved(0, 10), 22, pal::kShadow);
    c.RoundRect(board.Inset(-14), 22, pal::kInk);
    c.RoundRect(board.Inset(-10), 18, Paint::Linear({0, board.y0 - 10}, pal::kWood, {0, board.y1 + 10}, pal::kWoodDark));
    c.RoundRectStroke(board.Inset(-10), 18, 3, WithAlpha(pal::kWhite, 0.2f));
    c.Rect(board.Inset(-2), pal::kInk);
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        // An empty name leaves the dark ground showing in that cell.
        if (names[i].empty()) continue;
        Place(c, cells(names[i]), CellBox(board, cols, rows, i % cols, i / cols));
    }
}

void Arrow(Canvas& c, Vec2 centre, float size, float angle) {
    InkedPolygon(c, ArrowPolygon(centre, size, angle),
                 Paint::Linear(Polar(centre, size * 0.4f, angle + kPi), pal::kGoldLight, Polar(centre, size * 0.4f, angle), pal::kGold),
                 5, 4);
}

// The dots follow a quadratic Bezier curve, which is pulled toward via without generally reaching
// it. From (0, 0) via (50, 100) to (100, 0), the middle lies at (50, 50).
void DottedArrow(Canvas& c, Vec2 a, Vec2 via, Vec2 b, Color color) {
    auto at = [&](float t) { return a * ((1 - t) * (1 - t)) + via * (2 * t * (1 - t)) + b * (t * t); };
    // Ten dots run from t = 0 to 0.9, leaving the end free for the head.
    for (int i = 0; i <= 9; ++i) {
        const Vec2 p = at(i / 10.0f);
        InkedCircle(c, p, 7, color, 3);
    }
    // The last stretch of the curve gives the head its direction. The tip lands 18 pixels beyond
    // b.
    const Vec2 d = b - at(0.9f);
    const float angle = std::atan2(d.y, d.x);
    InkedPolygon(c, {Polar(b, 18, angle), Polar(b, 16, angle + 2.3f), Polar(b, 16, angle - 2.3f)}, color, 3, 3);
}

// The hand is laid out in units of u with the fingertip at the origin and the sleeve below, so at
// angle 0 the finger points up. Parts go from back to front: sleeve, cuff, finger, palm, then the
// slanting capsule across it.
void Hand(Canvas& c, Vec2 tip, float u, float angle, Color sleeve) {
    // Turning each sample back by the angle lets the parts be described upright.
    auto local = [&](Vec2 p) { return Rotate(p, tip, -angle) - tip; };
    const Box reach = Around(tip, 14 * u, 14 * u);
    auto part = [&](auto&& distance, const Paint& fill) {
        c.Outlined(reach, [&](Vec2 p) { return distance(local(p)); }, fill, pal::kInk, u * 0.32f);
    };
    const Paint skin = Paint::Linear(tip, pal::kSkin, Polar(tip, 8 * u, angle + kPi * 0.5f), pal::kSkinShade);
    part([&](Vec2 q) { return sdf::RoundBox(q, {-0.6f * u, 7.4f * u, 4.6f * u, 14.0f * u}, 1.0f * u); }, sleeve);
    part([&](Vec2 q) { return sdf::RoundBox(q, {-0.9f * u, 7.0f * u, 4.9f * u, 8.6f * u}, 0.6f * u); }, Shade(sleeve, 0.25f));
    // The capsule starts one radius below the origin, so its rounded end touches tip exactly.
    part([&](Vec2 q) { return sdf::Capsule(q, {0, u}, {0, 4.5f * u}, u); }, skin);
    part([&](Vec2 q) { return sdf::RoundBox(q, {-1.0f * u, 3.6f * u, 4.2f * u, 7.6f * u}, 1.5f * u); }, skin);
    part([&](Vec2 q) { return sdf::Capsule(q, {-1.1f * u, 6.4f * u}, {0.9f * u, 5.0f * u}, 0.72f * u); }, skin);
    // Creases of the folded fingers.
    for (float y : {4.9f, 6.1f}) {
        // Lines take canvas points, so these turn forward by the angle, opposite to local.
        const Vec2 a = Rotate(tip + Vec2{1.9f * u, y * u}, tip, angle), b = Rotate(tip + Vec2{3.6f * u, y * u}, tip, angle);
        c.Line(a, b, u * 0.22f, WithAlpha(pal::kInk, 0.7f));
    }
    // The nail.
    c.Shape(reach, [&](Vec2 p) { return sdf::Capsule(local(p), {0, 0.9f * u}, {0, 1.3f * u}, 0.5f * u); }, WithAlpha(pal::kWhite, 0.6f));
}

void TapRings(Canvas& c, Vec2 at) {
    c.Glow(at, 70, WithAlpha(pal::kWhite, 0.8f));
    c.Ring(at, 40, 5, WithAlpha(pal::kWhite, 0.9f));
    c.Ring(at, 62, 4, WithAlpha(pal::kWhite, 0.5f));
}

// Rays are spread evenly from start, in radians; a count of 8 puts them 45 degrees apart.
void Burst(Canvas& c, Vec2 at, float r0, float r1, int count, float start, Color color, float width) {
    for (int i = 0; i < count; ++i) {
        const float a = start + i * 2 * kPi / count;
        c.Line(Polar(at, r0, a), Polar(at, r1, a), width, color);
    }
}

void Sparkles(Canvas& c, Box around, int count, unsigned seed, Color color) {
    for (int i = 0; i < count; ++i) {
        // Steps of 2.4 radians, close to the golden angle, scatter the sparkles around the box
        // without a visible pattern. The remainder here matches the one for s, so the farther ones
        // are also larger: 0.5 goes with size 10, and 0.74 with 20.
        const float a = i * 2.4f + seed, r = 0.5f + 0.12f * ((i * 7 + seed) % 3);
        const Vec2 m = around.Centre();
        const Vec2 p{m.x + std::cos(a) * around.W() * r, m.y + std::sin(a) * around.H() * r};
        const float s = 10.0f + 5.0f * ((i + seed) % 3);
        c.Glow(p, s * 1.6f, WithAlpha(pal::kGoldLight, 0.6f));
        Twinkle(c, p, s, color);
    }
}

void BigButton(Canvas& c, const GameCells& cells, Box b, Color top, Color bottom, Color lip, const char* icon) {
    c.RoundRect(b.Moved(0, 14), 40, pal::kShadow);
    c.RoundRect(b.Moved(0, 9), 40, pal::kInk);
    c.RoundRect(b, 40, pal::kInk);
    c.RoundRect(b.Inset(6).Moved(0, 6), 34, lip);
    // The face stops 10 pixels short of the bottom, leaving the lip visible as the button's thick
    // front edge.
    c.RoundRect({b.x0 + 6, b.y0 + 6, b.x1 - 6, b.y1 - 10}, 34, Paint::Linear({0, b.y0}, top, {0, b.y1}, bottom));
    c.RoundRect({b.x0 + 22, b.y0 + 14, b.x1 - 22, b.y0 + 44}, 14, WithAlpha(pal::kWhite, 0.35f));
    const Vec2 m = b.Centre() + Vec2{0, -2};
    const float s = std::min(b.W(), b.H()) * 0.74f;
    Place(c, cells(icon), Around(m, s * 0.5f, s * 0.5f));
}

// The grade must be 1 to 6, since it indexes the table directly. Grades 1 to 3 get a ribbon and a
// star, 4 and 5 a plain disc, and 6 a crack from rim to rim.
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

void Card(Canvas& c, Box b) {
    c.RoundRect(b.Moved(0, 10), 30, pal::kShadow);
    c.RoundRect(b, 30, pal::kInk);
    // The radius shrinks by the same 5 pixels as the box, so the ink rim stays even around the
    // corners.
    c.RoundRect(b.Inset(5), 25, Paint::Linear({0, b.y0}, pal::kCream, {0, b.y1}, pal::kParchment));
    c.RoundRectStroke(b.Inset(14), 18, 2.5f, pal::kParchmentDark);
}

void Sweat(Canvas& c, Vec2 at, float size) {
    Inked(c, Around(at, size, size), [&](Vec2 p) { return DropDistance(p, at, size); },
          Paint::Linear({0, at.y - size * 0.5f}, pal::kWhite, {0, at.y + size * 0.5f}, pal::kManaLight), 3);
}

// The bust is painted on its own canvas so that the erasing can't touch what c already holds.
// Drops and icon scale with the face's width, 220 being the size at which their offsets are plain
// pixels. The icon's area reaches 80 pixels above the face at that size, so callers must leave
// space there.
void TiredBust(Canvas& c, const GameCells& cells, Box face) {
    Canvas bust(256, 256);
    DrawBust(bust, Person::Leon, {128, 112}, 64);
    DrawHead(bust, Person::Leon, {128, 112}, 64, Expression::Sad);
    // Clears everything below y = 236, giving the bust a straight lower edge.
    bust.Shape(bust.Bounds(), [](Vec2 p) { return 236 - p.y; }, pal::kWhite, Blend::Erase);
    Place(c, bust, face);
    const float s = face.W() / 220.0f;
    Sweat(c, {face.x0 + 46 * s, face.y0 + 38 * s}, 30 * s);
    Sweat(c, {face.x1 - 36 * s, face.y0 + 24 * s}, 38 * s);
    Sweat(c, {face.x1 - 22 * s, face.y0 + 84 * s}, 24 * s);
    Place(c, cells("IconFatigue"), Around({face.x0 + 55 * s, face.y0 - 36 * s}, 44 * s, 44 * s));
}

}  // namespace sandtown::content::art
