// The page slider: each slide's overshoot, rebound and landing, its covers, and the slides
// that have nowhere to go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/play/moving_object.h"
#include "engine/frame_driver.h"
#include "engine/world.h"

namespace sandtown {
namespace {

class PageSliderTest : public ::testing::Test {
protected:
    // A slider on `page`, whose moves count `ratio` local units each.
    void Place(int page, float ratio) {
        engine::Object& rules = world.CreateObject("Rules");
        strip = &world.CreateObject("Strip");
        blocker = &world.CreateObject("PreventClick");
        slider = &rules.AddComponent<MovingObject>();
        slider->MyRect = strip;
        slider->PreventClick = blocker;
        for (auto& fake : slider->FakeImages) fake = &world.CreateObject("Fake");
        slider->localUnitsPerMove = ratio;
        slider->nowPage = page;
        strip->localPosition = {MovingObject::kPagePositions[page], 0.0f};
        frames.RunFrames(1);
    }
    // Starts a slide and records the strip's position after every frame until it is over.
    std::vector<float> Slide(bool right) {
        right ? slider->SetGoingRight() : slider->SetGoingLeft();
        EXPECT_TRUE(Covered()) << "the blocker and the fake pictures come up at once";
        std::vector<float> path;
        while ((slider->GoingRight || slider->GoingLeft) && path.size() < 1000) {
            frames.RunFrames(1);
            path.push_back(strip->localPosition.x);
        }
        return path;
    }
    bool Covered() const {
        return blocker->ActiveSelf() && std::all_of(slider->FakeImages.begin(), slider->FakeImages.end(),
                                                    [](const auto& fake) { return fake->ActiveSelf(); });
    }
    bool Uncovered() const {
        return !blocker->ActiveSelf() && std::none_of(slider->FakeImages.begin(), slider->FakeImages.end(),
                                                      [](const auto& fake) { return fake->ActiveSelf(); });
    }

    engine::World world;
    engine::FrameDriver frames{world};
    MovingObject* slider = nullptr;
    engine::Object* strip = nullptr;
    engine::Object* blocker = nullptr;
};

struct Leg {
    float target, overshoot, rebound;
    int page;
};

// Checks one slide's path travelling in `direction` (-1 right, +1 left) at `ratio`.
void ExpectLeg(const std::vector<float>& path, const Leg& leg, float direction, float ratio) {
    ASSERT_LT(path.size(), 1000u) << "the slide never ended";
    ASSERT_FALSE(path.empty());
    // Distance travelled beyond a mark: positive once the strip is past it going `sign`.
    auto beyond = [](float x, float mark, float sign) { return sign * (x - mark); };

    // The approach ends on the first frame that reaches the target; until then the strip
    // speeds up by a tenth of a move a frame, to two moves at most.
    const auto reached = std::find_if(path.begin(), path.end(), [&](float x) { return beyond(x, leg.target, direction) >= 0; });
    ASSERT_NE(reached, path.end());
    const std::size_t k = static_cast<std::size_t>(reached - path.begin());
    float fastest = 0.0f;
    for (std::size_t i = 1; i <= k; ++i) fastest = std::max(fastest, std::fabs(path[i] - path[i - 1]));
    EXPECT_FLOAT_EQ(fastest, 2.0f * ratio);

    // The next frame puts it on the target and, in the same frame, makes the first step of
    // the overshoot: 2 - 0.1 moves beyond the target.
    ASSERT_GT(path.size(), k + 1);
    EXPECT_EQ(path[k + 1], leg.target + direction * (2.0f - 0.1f) * ratio);

    // Past the overshoot mark, then back onto the target, which starts the rebound the same
    // way, past the rebound mark; then home.
    const auto deepest = std::max_element(path.begin() + static_cast<long>(k) + 1, path.end(), [&](float a, float b) {
        return beyond(a, leg.target, direction) < beyond(b, leg.target, direction);
    });
    EXPECT_GE(beyond(*deepest, leg.overshoot, direction), 0.0f) << "overshoot " << *deepest;
    EXPECT_NE(std::find(deepest, path.end(), leg.target - direction * (2.0f - 0.1f) * ratio), path.end());
    const auto rebound = std::max_element(deepest, path.end(), [&](float a, float b) {
        return beyond(a, leg.target, -direction) < beyond(b, leg.target, -direction);
    });
    EXPECT_GE(beyond(*rebound, leg.rebound, -direction), 0.0f) << "rebound " << *rebound;
    EXPECT_EQ(path.back(), leg.target) << "it settles exactly on the page";
}

TEST_F(PageSliderTest, SlidesOvershootReboundAndLandExactlyOnTheNextPage) {
    const struct {
        bool right;
        float ratio;
        int from;
        Leg legs[2];
    } runs[] = {
        {true, 1.0f, 0, {{0.0f, -2.0f, 1.0f, 1}, {-900.0f, -902.0f, -899.0f, 2}}},
        {true, 20.0f, 0, {{0.0f, -2.0f, 1.0f, 1}, {-900.0f, -902.0f, -899.0f, 2}}},
        {false, 1.0f, 2, {{0.0f, 2.0f, -1.0f, 1}, {900.0f, 902.0f, 899.0f, 0}}},
        {false, 20.0f, 2, {{0.0f, 2.0f, -1.0f, 1}, {900.0f, 902.0f, 899.0f, 0}}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(::testing::Message() << (run.right ? "right" : "left") << " at " << run.ratio);
        Place(run.from, run.ratio);
        // Two slides in a row: the second must not inherit anything of the first.
        for (const Leg& leg : run.legs) {
            ExpectLeg(Slide(run.right), leg, run.right ? -1.0f : 1.0f, run.ratio);
            EXPECT_EQ(slider->nowPage, leg.page);
            EXPECT_EQ(strip->localPosition.y, 0.0f);
            EXPECT_TRUE(Uncovered());
        }
    }
}

TEST_F(PageSliderTest, ASlideWithoutANeighbourStaysPendingUnderItsBlocker) {
    const struct {
        bool right;
        int page;
    } ends[] = {{true, 2}, {false, 0}};
    for (const auto& end : ends) {
        Place(end.page, 20.0f);
        end.right ? slider->SetGoingRight() : slider->SetGoingLeft();
        frames.RunFrames(300);
        EXPECT_EQ(strip->localPosition.x, MovingObject::kPagePositions[end.page]) << end.page;
        EXPECT_EQ(slider->nowPage, end.page);
        EXPECT_TRUE(end.right ? slider->GoingRight : slider->GoingLeft);
        EXPECT_TRUE(Covered());
    }
}

}  // namespace
}  // namespace sandtown
