// Scroll views: the content moves with the position, only the part in the window takes taps,
// and a press that moves becomes a drag that scrolls instead of clicking.
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {
namespace {

class ScrollViewTest : public ::testing::Test {
protected:
    // Builds a 300-pixel window over nine rows of 100, so the content can move by 600 pixels and
    // three rows fit at a time.
    void SetUp() override {
        Object& window = world.CreateObject("Window");
        window.rect = {100, 100, 400, 300};
        window.AddComponent<Image>();
        view = &window.AddComponent<ScrollView>();
        Object& content = window.AddChild("Content");
        content.rect = {0, 0, 400, 900};  // 600 pixels more than the window
        view->content = &content;
        for (int i = 0; i < 9; ++i) {
            Object& row = content.AddChild("Row" + std::to_string(i));
            row.rect = {0, 100.0f * i, 400, 100};
            row.AddComponent<Image>();
            row.AddComponent<Button>().AddListener([this, i] { clicked.push_back(i); });
        }
        view->AddListener([this](Vec2 position) { heard.push_back(position.y); });
    }
    // Reads the row's place in the world anew at each call, so the answer follows the scrolling.
    Vec2 RowCentre(int i) { return world.FindObject("Window/Content/Row" + std::to_string(i))->WorldRect().Centre(); }

    World world;
    ScrollView* view = nullptr;
    std::vector<int> clicked;
    std::vector<float> heard;
};

TEST_F(ScrollViewTest, ThePositionMovesTheContentAndOnlyTheWindowTakesTaps) {
    // Row 2's centre is at y = 100 + 200 + 50 = 350, inside the window's 100 to 400; row 5's is at
    // 650.
    world.Tap(RowCentre(2));
    world.Tap(RowCentre(5));  // below the window
    EXPECT_EQ(clicked, std::vector<int>{2});

    // Position 1 is the top and 0 the bottom, so 0.5 lifts the content by half of 600 and row 5's
    // centre comes to 350.
    view->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(RowCentre(5).y, 100 + 550 - 300);
    // A value below the range is held at 0: the content moves by 600 and no further, and the
    // listener hears 0 instead of -3.
    view->SetVerticalNormalizedPosition(-3.0f);
    EXPECT_FLOAT_EQ(RowCentre(8).y, 100 + 850 - 600) << "the bottom row at the window's bottom";
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.0f}));
    world.Tap(RowCentre(8));
    world.Tap(RowCentre(2));  // now above the window
    EXPECT_EQ(clicked, (std::vector<int>{2, 8}));
}

TEST_F(ScrollViewTest, ADragScrollsAndClicksNothing) {
    const Vec2 start = RowCentre(1);
    world.PointerDown(start);
    world.PointerMove({start.x, start.y - 5});
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f) << "a small move is still a tap";
    // Of the 155 pixels 150 scroll, as the 5 of the small move are not counted: 1 - 150 / 600 =
    // 0.75.
    world.PointerMove({start.x, start.y - 155});
    world.PointerUp({start.x, start.y - 155});
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f - 150.0f / 600.0f);
    EXPECT_TRUE(clicked.empty());
}

TEST(VerticalSlider, RunsFromTopToBottomAndCarriesItsHandle) {
    World world;
    Object& track = world.CreateObject("Track");
    track.rect = {0, 0, 40, 500};
    track.AddComponent<Image>();
    auto& slider = track.AddComponent<Slider>();
    slider.vertical = true;
    Object& handle = track.AddChild("Handle");
    handle.rect = {0, 0, 40, 100};
    slider.handleRect = &handle;
    // The value is 375 / 500 = 0.75. The handle has 500 - 100 = 400 pixels to travel, so its top
    // goes to 0.75 * 400 = 300.
    world.Tap({20, 375});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FLOAT_EQ(handle.rect.y, 300.0f);
}

}  // namespace
}  // namespace engine
