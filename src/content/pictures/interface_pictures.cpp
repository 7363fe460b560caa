// Nine-slice interface pieces. Everything that must keep its size (rounded corners, lips,
// tails) lies within the slice border; the middle is even, so it stretches cleanly.
#include <string>

#include "content/pictures/canvas.h"
#include "content/pictures/families.h"
#include "content/pictures/palette.h"

namespace sandtown::content::art {
namespace {

// Paints the stretchable parts of the interface, mostly from back to front: shadow, ink outline,
// coloured face, then shine. Each maker returns a finished Canvas, and RegisterInterfacePictures
// gives it a resource name and a callback that runs the maker and passes the slice border to
// ToImage. That border is set at registration, away from the drawing, so a changed radius, inset
// or tail has to be checked against it. The square buttons share one maker and differ only in
// their three colours.
struct ButtonColors {
    Color top, bottom, lip;
};

// A raised, rounded button with a darker lip below and a soft shine on top.
Canvas Button(const ButtonColors& k) {
    Canvas c(128, 128);
    const Box body{4, 4, 124, 118};
    c.RoundRect(Box{4, 10, 124, 124}, 30, pal::kShadow);
    // The body is inked twice, 6 pixels apart, to make one taller outline. From the bottom up this
    // leaves ink from 124 to 118, the lip to 106, and then the face.
    c.RoundRect(body.Moved(0, 6), 28, pal::kInk);
    c.RoundRect(body, 28, pal::kInk);
    c.RoundRect(body.Inset(4).Moved(0, 4), 24, k.lip);
    c.RoundRect({8, 8, 120, 106}, 24, Paint::Linear({0, 10}, k.top, {0, 106}, k.bottom));
    c.RoundRect({16, 13, 112, 34}, 10, WithAlpha(pal::kWhite, 0.35f));
    return c;
}

Canvas RoundButton() {
    Canvas c(128, 128);
    c.Circle({64, 68}, 60, pal::kShadow);
    c.Circle({64, 66}, 58, pal::kInk);
    c.Circle({64, 68}, 54, pal::kGoldDark);
    // This second ink disc sits 6 pixels above the dark gold one and leaves only a crescent of it
    // as the lip. At the bottom the face ends at 112, ink at 116, gold at 122 and the outer ink at
    // 124.
    c.Circle({64, 62}, 54, pal::kInk);
    c.Circle({64, 62}, 50, Paint::Linear({0, 14}, pal::kGoldLight, {0, 110}, pal::kGold));
    c.Ellipse({64, 34}, 30, 13, WithAlpha(pal::kWhite, 0.4f));
    return c;
}

Canvas Panel() {
    Canvas c(128, 128);
    c.RoundRect({2, 6, 126, 126}, 26, pal::kShadow);
    c.RoundRect({2, 2, 126, 122}, 26, pal::kInk);
    c.RoundRect({6, 6, 122, 118}, 22, pal::kParchment);
    // The inner line's corners end 28 pixels from the picture's edge at the left and top, inside
    // the 40-pixel border given at registration.
    c.RoundRectStroke({14, 14, 114, 110}, 14, 2.5f, pal::kParchmentDark);
    return c;
}

Canvas DarkPanel() {
    Canvas c(128, 128);
    c.RoundRect({2, 2, 126, 126}, 26, WithAlpha(Rgb(0x2a1d14), 0.78f));
    c.RoundRectStroke({2, 2, 126, 126}, 26, 3, WithAlpha(pal::kSandLight, 0.45f));
    return c;
}

Canvas Popup() {
    Canvas c(160, 160);
    c.RoundRect({2, 8, 158, 158}, 34, pal::kShadow);
    c.RoundRect({2, 2, 158, 152}, 34, pal::kInk);
    c.RoundRect({6, 6, 154, 148}, 30, Paint::Linear({0, 6}, pal::kGoldLight, {0, 148}, pal::kGoldDark));
    // This ink edge leaves a gilt frame 10 pixels wide, from 6 to 16, and separates it from the
    // cream that starts at 19.
    c.RoundRect({16, 16, 144, 138}, 22, pal::kInk);
    c.RoundRect({19, 19, 141, 135}, 19, pal::kCream);
    // The shine ends near y = 41, within the 52-pixel border, so it is not stretched in height.
    c.RoundRectStroke({9, 8, 151, 40}, 16, 2, WithAlpha(pal::kWhite, 0.35f));
    return c;
}

// Narration shares the speech boxes' ink text, so it is light too: old paper with gilt
// corners and no tail.
Canvas NarrationBox() {
    Canvas c(160, 128);
    c.RoundRect({2, 6, 158, 128}, 20, pal::kShadow);
    c.RoundRect({2, 2, 158, 124}, 20, pal::kInk);
    c.RoundRect({5, 5, 155, 121}, 17, Paint::Linear({0, 5}, pal::kParchment, {0, 121}, pal::kParchmentDark));
    c.RoundRectStroke({11, 11, 149, 115}, 12, 2, WithAlpha(pal::kGoldDark, 0.8f));
    // The diamonds reach 6 pixels from their centres, so the first spans 8.5 to 20.5 and stays
    // inside the 36-pixel border.
    for (Vec2 at : {Vec2{14.5f, 14.5f}, Vec2{145.5f, 14.5f}, Vec2{14.5f, 111.5f}, Vec2{145.5f, 111.5f}}) {
        c.Polygon({at + Vec2{0, -6}, at + Vec2{6, 0}, at + Vec2{0, 6}, at + Vec2{-6, 0}}, pal::kGold);
    }
    return c;
}

// A speech box whose tail points up out of its upper corner on the speaker's side, toward
// the portrait standing above the box.
Canvas SpeechBox(bool left) {
    constexpr int W = 192, H = 160;
    Canvas c(W, H);
    const Box body{8, 30, W - 8.0f, H - 8.0f};
    // Mirrors a point about the middle of the picture: the tail's tip (22, 4) becomes (170, 4).
    // The body is symmetric, so only the tail needs it, and the reversed corner order does no harm
    // because sdf::Polygon uses the even-odd rule.
    auto flip = [&](Vec2 p) { return left ? p : Vec2{W - p.x, p.y}; };
    const std::vector<Vec2> tail{flip({34, 40}), flip({22, 4}), flip({72, 36})};
    // Gives body and tail as one outline, widened by `grow`. Ink at 3 and cream at -1 therefore
    // leave an even 4-pixel line round both, with no seam where they join.
    auto shape = [&](Vec2 p, float grow) {
        return sdf::SmoothUnion(sdf::RoundBox(p, body.Inset(-grow), 26 + grow), sdf::Polygon(p, tail) - grow - 1, 5);
    };
    c.Shape(c.Bounds(), [&](Vec2 p) { return shape(p - Vec2{0, 4}, 3); }, pal::kShadow);
    c.Shape(c.Bounds(), [&](Vec2 p) { return shape(p, 3); }, pal::kInk);
    c.Shape(c.Bounds(), [&](Vec2 p) { return shape(p, -1); }, pal::kCream);
    c.RoundRect({body.x0 + 10, body.y0 + 8, body.x1 - 10, body.y0 + 22}, 7, WithAlpha(pal::kWhite, 0.7f));
    return c;
}

Canvas BarBack() {
    Canvas c(96, 40);
    // The radius is half the height, which makes the ends half circles; the inner trough does the
    // same with 17 of 34.
    c.RoundRect({0, 0, 96, 40}, 20, pal::kInk);
    c.RoundRect({3, 3, 93, 37}, 17, Rgb(0x5a4232));
    c.RoundRect({5, 5, 91, 15}, 10, WithAlpha(Rgb(0x2a1d14), 0.5f));
    return c;
}

Canvas BarFill() {
    Canvas c(96, 32);
    c.RoundRect({0, 0, 96, 32}, 16, Paint::Linear({0, 0}, pal::kGoldLight, {0, 32}, pal::kGoldDark));
    c.RoundRect({6, 4, 90, 12}, 5, WithAlpha(pal::kWhite, 0.5f));
    return c;
}

Canvas HighlightFrame() {
    Canvas c(96, 96);
    const Box frame = c.Bounds().Inset(6);
    c.Cover(c.Bounds(), [&](Vec2 p) {
        // The absolute distance makes the glow fade to both sides of the frame line and leaves the
        // middle clear. Its strength is 0.8 on the line, 0.2 at 4.5 pixels and zero from 9 on.
        const float d = std::abs(sdf::RoundBox(p, frame.Inset(3), 16));
        const float k = std::max(0.0f, 1.0f - d / 9.0f);
        return k * k * 0.8f;
    }, pal::kGoldLight);
    c.RoundRectStroke(frame, 18, 7, pal::kGold);
    c.RoundRectStroke(frame.Inset(2), 16, 2.5f, pal::kWhite);
    return c;
}

Canvas StageBlock() {
    Canvas c(128, 128);
    c.RoundRect({4, 10, 124, 126}, 22, pal::kShadow);
    c.RoundRect({4, 4, 124, 122}, 22, pal::kInk);
    c.RoundRect({8, 8, 120, 118}, 18, pal::kSandDark);
    // The face stops at 110 and the darker block under it at 118, which leaves a lip 8 pixels
    // deep.
    c.RoundRect({8, 8, 120, 110}, 18, Paint::Linear({0, 8}, pal::kSandLight, {0, 110}, pal::kSand));
    c.RoundRectStroke({14, 14, 114, 104}, 12, 2, WithAlpha(pal::kWhite, 0.5f));
    return c;
}

Canvas Tab() {
    Canvas c(128, 96);
    const Box tab{4, 4, 124, 120};  // the bottom runs past the picture: only the top is rounded
    // The lower corners would start to curve at 120 - 24 = 96, exactly the picture's bottom edge,
    // so the sides stay straight. The inset face also gives 116 - 20 = 96.
    c.RoundRect(tab, 24, pal::kInk);
    c.RoundRect(tab.Inset(4), 20, Paint::Linear({0, 8}, pal::kSandLight, {0, 96}, pal::kSand));
    c.RoundRect({16, 12, 112, 26}, 7, WithAlpha(pal::kWhite, 0.45f));
    return c;
}

}  // namespace

void RegisterInterfacePictures(engine::Resources& r) {
    // For makers without arguments. The callback copies `slice` and `make`, since both end with
    // this call; Button and SpeechBox take arguments and are registered with lambdas of their own.
    auto add = [&r](const char* name, int slice, Canvas (*make)()) {
        r.AddImage(name, [slice, make] { return make().ToImage(slice); });
    };
    const std::pair<const char*, ButtonColors> buttons[] = {
        {"Button", {pal::kGoldLight, pal::kGold, pal::kGoldDark}},
        {"ButtonBlue", {Rgb(0x8ad6ff), pal::kMana, pal::kManaDeep}},
        {"ButtonGreen", {pal::kGrassLight, pal::kGreen, pal::kGreenDark}},
        {"ButtonRed", {pal::kRedLight, pal::kRed, pal::kRedDark}},
        {"ButtonGrey", {Rgb(0xd4cfc6), pal::kGrey, pal::kGreyDark}},
    };
    for (const auto& [name, colors] : buttons)
        r.AddImage(name, [colors = colors] { return Button(colors).ToImage(40); });
    // A disc has no even middle to stretch, so its border is 0.
    add("ButtonRound", 0, RoundButton);
    add("Panel", 40, Panel);
    add("PanelDark", 36, DarkPanel);
    add("Popup", 52, Popup);
    add("DialogNarration", 36, NarrationBox);
    // The tail's long edge meets the body's top near x = 63, so a border of 68 keeps the visible
    // tail in the corner piece.
    r.AddImage("DialogLeft", [] { return SpeechBox(true).ToImage(68); });
    r.AddImage("DialogRight", [] { return SpeechBox(false).ToImage(68); });
    add("BarBack", 18, BarBack);
    add("BarFill", 15, BarFill);
    add("Highlight", 30, HighlightFrame);
    add("StageBlock", 40, StageBlock);
    add("Tab", 36, Tab);
}

}  // namespace sandtown::content::art
