// Memo marks the player pins on covers, drawn in white for the game to tint, and the buttons
// of the memo editor, which show the marks they draw.
#include <functional>
#include <string>

#include "content/pictures/families.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

constexpr int kSize = 64;
constexpr Vec2 kMid{32, 32};

// By picture index. Each shape button cycles through marks of one kind: the cleared memo (0)
// and the cross (3); the two signs (9, 6); the plain figures (4, 2, 5, 1); the emblems
// (10, 7, 8, 11).
float MarkDistance(int mark, Vec2 p) {
    switch (mark) {
        case 1: {
            static const std::vector<Vec2> diamond{{32, 5}, {55, 32}, {32, 59}, {9, 32}};
            return sdf::Polygon(p, diamond) - 2;
        }
        case 2: {
            static const std::vector<Vec2> triangle{{32, 8}, {57, 52}, {7, 52}};
            return sdf::Polygon(p, triangle) - 3;
        }
        case 3: return CrossDistance(p, kMid, 50);
        case 4: return sdf::Circle(p, kMid, 22);
        case 5: return sdf::RoundBox(p, {12, 12, 52, 52}, 5);
        case 6: return ExclamationDistance(p, kMid, 54);
        case 7: return HeartDistance(p, {32, 33}, 52);
        case 8: return CheckDistance(p, kMid, 48);
        case 9: return QuestionDistance(p, kMid, 54);
        case 10: {
            static const std::vector<Vec2> star = StarPolygon({32, 34}, 28, 12, 5);
            return sdf::Polygon(p, star) - 1.5f;
        }
        default: return std::abs(sdf::Circle(p, kMid, 19)) - 5;
    }
}

// Mark 0 is the cleared memo: nothing at all.
Canvas Mark(int mark) {
    Canvas c(kSize, kSize);
    if (mark > 0) c.Shape(c.Bounds(), [mark](Vec2 p) { return MarkDistance(mark, p); }, pal::kWhite);
    return c;
}

// The mark each shape button draws first, on its face while another button is lit.
constexpr int kFaceOfButton[4] = {3, 9, 4, 10};

// A shape button showing `mark`; lit, it is the button of the edited mark's shape. The
// cleared memo shows as the corners of an empty cell.
Canvas ShapeButton(int mark, bool lit) {
    Canvas c(110, 120);
    const Box body{7, 6, 103, 106};
    c.RoundRect(body.Moved(0, 7), 18, pal::kShadow);
    if (lit) {
        InkedBox(c, body, 16, Paint::Linear({0, body.y0}, pal::kGoldLight, {0, body.y1}, pal::kGold), 4);
        c.RoundRectStroke(body.Inset(3), 13, 5, pal::kWhite);
    } else {
        InkedBox(c, body, 16, Paint::Linear({0, body.y0}, pal::kCream, {0, body.y1}, pal::kParchmentDark), 4);
    }
    const Vec2 at = body.Centre() - kMid;
    const Color ink = lit ? pal::kInk : pal::kInkSoft;
    if (mark == 0) {
        for (Vec2 corner : {Vec2{14, 14}, Vec2{50, 14}, Vec2{50, 50}, Vec2{14, 50}}) {
            const float dx = corner.x < kMid.x ? 11 : -11, dy = corner.y < kMid.y ? 11 : -11;
            c.Stroke({at + corner + Vec2{0, dy}, at + corner, at + corner + Vec2{dx, 0}}, 5, ink);
        }
    } else {
        c.Shape(c.Bounds(), [&](Vec2 p) { return MarkDistance(mark, p - at); }, ink);
    }
    return c;
}

// White where the tint shows, so the button is exactly the colour it paints; its rim is grey
// and takes a darker shade of the same colour.
Canvas ColourButton() {
    Canvas c(96, 96);
    c.Circle({48, 52}, 42, pal::kShadow);
    c.Circle({48, 48}, 42, pal::kGreyDark);
    c.Circle({48, 49}, 36, pal::kGrey);
    c.Circle({48, 46}, 35, pal::kWhite);
    return c;
}

}  // namespace

void RegisterMemoPictures(engine::Resources& r) {
    for (int mark = 0; mark < 12; ++mark) {
        const std::string number = std::to_string(mark);
        r.AddImage("MemoShape" + number, [mark] { return Mark(mark).ToImage(); });
        r.AddImage("MemoButtonSelected" + number, [mark] { return ShapeButton(mark, true).ToImage(); });
    }
    for (int k = 1; k <= 4; ++k)
        r.AddImage("MemoButton" + std::to_string(k), [k] { return ShapeButton(kFaceOfButton[k - 1], false).ToImage(); });
    r.AddImage("MemoColourButton", [] { return ColourButton().ToImage(); });
}

}  // namespace sandtown::content::art
