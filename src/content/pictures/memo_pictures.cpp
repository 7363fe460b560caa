// Memo marks the player pins on covers, drawn in white for the game to tint, and the buttons
// of the memo editor.
#include <functional>
#include <string>

#include "content/pictures/families.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

constexpr int kSize = 64;
constexpr Vec2 kMid{32, 32};

// Mark 0 is the cleared memo: nothing at all.
float MarkDistance(int mark, Vec2 p) {
    switch (mark) {
        case 1: return sdf::Circle(p, kMid, 13);
        case 2: return std::abs(sdf::Circle(p, kMid, 19)) - 5;
        case 3: return CrossDistance(p, kMid, 50);
        case 4: return CheckDistance(p, kMid, 48);
        case 5: {
            static const std::vector<Vec2> triangle{{32, 8}, {57, 52}, {7, 52}};
            return sdf::Polygon(p, triangle) - 3;
        }
        case 6: return sdf::RoundBox(p, {12, 12, 52, 52}, 5);
        case 7: {
            static const std::vector<Vec2> diamond{{32, 5}, {55, 32}, {32, 59}, {9, 32}};
            return sdf::Polygon(p, diamond) - 2;
        }
        case 8: {
            static const std::vector<Vec2> star = StarPolygon({32, 34}, 28, 12, 5);
            return sdf::Polygon(p, star) - 1.5f;
        }
        case 9: return QuestionDistance(p, kMid, 54);
        case 10: return ExclamationDistance(p, kMid, 54);
        default: return HeartDistance(p, {32, 33}, 52);
    }
}

Canvas Mark(int mark) {
    Canvas c(kSize, kSize);
    if (mark > 0) c.Shape(c.Bounds(), [mark](Vec2 p) { return MarkDistance(mark, p); }, pal::kWhite);
    return c;
}

// The four tints a memo can take.
constexpr Color kMemoColors[] = {pal::kRed, pal::kMana, pal::kGreen, pal::kGold};

Canvas MemoButton(int index) {
    Canvas c(96, 96);
    const Color k = kMemoColors[(index - 1) % 4];
    c.RoundRect({6, 10, 90, 92}, 18, pal::kShadow);
    InkedBox(c, {8, 6, 88, 86}, 16, Paint::Linear({0, 6}, Shade(k, 0.25f), {0, 86}, Shade(k, -0.15f)), 5);
    c.RoundRect({16, 12, 80, 26}, 7, WithAlpha(pal::kWhite, 0.35f));
    return c;
}

Canvas MemoSelected() {
    Canvas c(96, 96);
    c.Cover(c.Bounds(), [](Vec2 p) {
        const float d = std::abs(sdf::RoundBox(p, {6, 4, 90, 88}, 18));
        const float k = std::max(0.0f, 1.0f - d / 8.0f);
        return k * k;
    }, pal::kGoldLight);
    c.RoundRectStroke({3, 1, 93, 91}, 20, 6, pal::kWhite);
    return c;
}

}  // namespace

void RegisterMemoPictures(engine::Resources& r) {
    for (int mark = 0; mark < 12; ++mark)
        r.AddImage("MemoShape" + std::to_string(mark), [mark] { return Mark(mark).ToImage(); });
    for (int i = 1; i <= 4; ++i) r.AddImage("MemoButton" + std::to_string(i), [i] { return MemoButton(i).ToImage(); });
    r.AddImage("MemoButtonSelected", [] { return MemoSelected().ToImage(); });
}

}  // namespace sandtown::content::art
