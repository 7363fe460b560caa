// The layout of a text in its box: the size it is drawn at, its lines and where they start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_layout.h"

namespace {

// Every character half the pixel size wide, every line the pixel size tall.
class EvenFonts : public engine::SizedTextFonts {
public:
    explicit EvenFonts(int pixelSize) : pixelSize_(pixelSize) {}
    int Width(std::string_view piece) override { return static_cast<int>(piece.size()) * pixelSize_ / 2; }
    engine::LineBox LineBoxOf(const std::vector<std::string>&) override { return {pixelSize_ * 4 / 5, pixelSize_}; }

private:
    int pixelSize_;
};

engine::TextLayout LayOut(const char* words, int width, int height, bool wrap = true,
                          engine::Text::Align align = engine::Text::Align::Centre) {
    engine::Text text;
    text.text = words;
    text.wrap = wrap;
    text.alignment = align;
    return engine::LayOutText(text, 20, width, height,
                              [](int size) { return std::make_unique<EvenFonts>(size); });
}

using Lines = std::vector<std::string>;

TEST(TextLayout, WrapsWhereTheBoxAllowsAndShrinksOnlyWhenItMust) {
    const struct {
        const char* text;
        int width, height;
        bool wrap;
        int size;
        Lines lines;
    } cases[] = {
        {"one two", 200, 40, true, 20, {"one two"}},
        {"one two", 50, 40, true, 20, {"one", "two"}},         // two lines fit the height
        {"one two", 50, 30, true, 14, {"one two"}},            // they do not: smaller, on one line
        {"overlong", 60, 40, true, 14, {"overlong"}},          // smaller rather than a cut word
        {"one two", 50, 40, false, 14, {"one two"}},           // never wrapped: only smaller
        {"far too long for it", 10, 10, false, 12, {"far too long for it"}},  // no smaller than 60%
    };
    for (const auto& test : cases) {
        const engine::TextLayout layout = LayOut(test.text, test.width, test.height, test.wrap);
        EXPECT_EQ(layout.pixelSize, test.size) << test.text << " in " << test.width << " x " << test.height;
        EXPECT_EQ(layout.lines, test.lines) << test.text << " in " << test.width << " x " << test.height;
    }
}

TEST(TextLayout, LinesStartByTheAlignmentAndTheBlockSitsByItToo) {
    using A = engine::Text::Align;
    const struct {
        A align;
        std::vector<int> lefts;
        engine::Vec2 origin;  // of the 50 x 40 block in a box at (10, 20), 100 x 100
    } cases[] = {
        {A::TopLeft, {0, 0}, {10, 20}},
        {A::Centre, {0, 15}, {35, 50}},
        {A::BottomRight, {0, 30}, {60, 80}},
    };
    for (const auto& test : cases) {
        const engine::TextLayout layout = LayOut("three\nby", 100, 100, true, test.align);
        EXPECT_EQ(layout.lineLefts, test.lefts);
        ASSERT_EQ(layout.width, 50);
        ASSERT_EQ(layout.height, 40);
        engine::Text text;
        text.alignment = test.align;
        EXPECT_EQ(engine::BlockOrigin(text, {10, 20, 100, 100}, layout.width, layout.height), test.origin);
    }
}

}  // namespace
