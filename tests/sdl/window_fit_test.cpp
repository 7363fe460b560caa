// The first window's size and place on displays of every kind: small, large, beside another,
// narrow, with a panel taking part of the screen and a window manager's frame around it.
#include <gtest/gtest.h>

#include "engine/sdl/window_fit.h"

namespace {

using engine::sdl::FitWindow;
using engine::sdl::ScreenArea;
using engine::sdl::WindowFrame;

TEST(WindowFit, TheLargestPortraitWindowUpToItsSizeFitsTheFreeAreaFrameAndAll) {
    constexpr WindowFrame kNoFrame{};
    constexpr WindowFrame kFrame{.top = 22, .left = 1, .bottom = 5, .right = 1};
    const struct {
        const char* display;
        ScreenArea usable;
        WindowFrame frame;
        ScreenArea window;
    } cases[] = {
        {"1024 x 600", {0, 0, 1024, 600}, kNoFrame, {343, 0, 338, 600}},
        {"1366 x 768, a panel below", {0, 0, 1366, 736}, kFrame, {483, 22, 399, 709}},
        {"1920 x 1080, a panel above", {0, 27, 1920, 1053}, kFrame, {690, 82, 540, 960}},
        {"1024 x 600 right of another", {1920, 0, 1024, 600}, kNoFrame, {2263, 0, 338, 600}},
        {"narrow", {0, 0, 300, 1000}, kNoFrame, {0, 233, 300, 533}},
    };
    for (const auto& test : cases) {
        const ScreenArea window = FitWindow(test.usable, test.frame, 540, 960);
        EXPECT_EQ(window, test.window) << test.display << ": " << window.x << "," << window.y << " " << window.w
                                       << "x" << window.h;
    }
}

}  // namespace
