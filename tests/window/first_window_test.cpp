// The game's window as the X server sees it on a small screen (run under xvfb-run with a
// 1024 x 600 screen): inside the screen, as tall as it, with the game's title and icon.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "engine/sdl/platform.h"
#include "support/game_world.h"
#include "window/window_frames.h"

namespace sandtown {
namespace {

std::string Output(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    return output;
}

// A number that follows `key` in `text`; -1 when there is none.
int NumberAfter(const std::string& text, const std::string& key) {
    const auto at = text.find(key);
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + key.size()));
}

TEST(Window, TheFirstWindowFitsASmallScreenWithTheGamesTitleAndIcon) {
    ASSERT_TRUE(engine::sdl::DisplayAvailable()) << "run under xvfb-run";
    testing::GameWorld game;
    game.world.LoadSceneNow("CompanyLogo");
    std::string error;
    auto window = engine::sdl::Platform::Create(game.world, {}, error);
    ASSERT_NE(window, nullptr) << error;
    testing::ShowFrames(*window, 10);

    int screenWidth = 0, screenHeight = 0;
    std::istringstream(Output("xdotool getdisplaygeometry")) >> screenWidth >> screenHeight;
    ASSERT_EQ(screenHeight, 600) << "run on a 1024 x 600 screen";
    std::string id = Output("xdotool search --name '^Sandtown$'");
    ASSERT_FALSE(id.empty()) << "no window has the game's title";
    id.erase(id.find('\n'));
    const std::string geometry = Output("xwininfo -id " + id);
    const int x = NumberAfter(geometry, "Absolute upper-left X:"), y = NumberAfter(geometry, "Absolute upper-left Y:");
    const int width = NumberAfter(geometry, "Width:"), height = NumberAfter(geometry, "Height:");
    EXPECT_GE(x, 0) << geometry;
    EXPECT_GE(y, 0) << geometry;
    EXPECT_LE(x + width, screenWidth) << geometry;
    EXPECT_LE(y + height, screenHeight) << geometry;
    // Portrait, of the canvas's shape, and as tall as the screen lets it be.
    EXPECT_EQ(height, screenHeight) << geometry;
    EXPECT_NEAR(width * 16.0, height * 9.0, 8.0) << geometry;

    const engine::ImageData* logo = game.world.GetResources().FindImage("Logo");
    ASSERT_NE(logo, nullptr);
    const std::string icon = Output("xprop -id " + id + " -len 8 _NET_WM_ICON");
    EXPECT_NE(icon.find("Icon (" + std::to_string(logo->width) + " x " + std::to_string(logo->height) + ")"),
              std::string::npos)
        << icon;
}

}  // namespace
}  // namespace sandtown
