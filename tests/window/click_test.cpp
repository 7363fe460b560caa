// A real window on an X server: a click made with real X input reaches a button's handler.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/sdl/platform.h"
#include "engine/ui.h"
#include "support/game_world.h"
#include "window/window_frames.h"

namespace sandtown {
namespace {

TEST(Window, ARealClickRunsTheButtonsHandler) {
    ASSERT_TRUE(engine::sdl::DisplayAvailable()) << "run under xvfb-run";
    testing::GameWorld game;
    int clicks = 0;
    game.world.Scenes().Add("OneButton", [&clicks](engine::World& world) {
        engine::Object& button = world.CreateObject("Button");
        button.rect = {340, 860, 400, 200};
        button.AddComponent<engine::Image>().sprite = {"Button"};
        button.AddComponent<engine::Button>().AddListener([&clicks] { ++clicks; });
    });
    game.world.LoadSceneNow("OneButton");
    std::string error;
    auto window = engine::sdl::Platform::Create(game.world, {}, error);
    ASSERT_NE(window, nullptr) << error;

    // Let the window map, then click the middle of the canvas, where the button is.
    testing::ShowFrames(*window, 30);
    const engine::Rect area = window->WindowArea();
    const std::string click = "xdotool mousemove " + std::to_string(static_cast<int>(area.x + area.w / 2)) + " " +
                              std::to_string(static_cast<int>(area.y + area.h / 2)) + " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0) << click;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (clicks == 0 && std::chrono::steady_clock::now() < deadline) {
        window->PumpEvents();
        game.world.Step(1.0f / 60.0f);
        window->Render();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace sandtown
