// The scripted driver: one command per line, one line of JSON per answer, for tests and
// automation, the same headless and in the window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/frame_driver.h"
#include "engine/text_layout.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sandtown {

class ScriptDriver {
public:
    // Saves the current frame as a PNG; false with a message when it cannot.
    using Screenshot = std::function<bool(const std::string& file, std::string& error)>;
    // Called after each frame the driver runs (the window draws it).
    using AfterFrame = std::function<void()>;
    // What `tree` tells of a text besides its words, which only the backend's fonts know.
    // Without one of them, `tree` reports null in its place.
    struct TextViews {
        // The characters that no installed font can draw ("" when it draws them all).
        std::function<std::string(const engine::Text&)> missingGlyphs;
        // Its lines and ink as the renderer lays it out.
        std::function<engine::DrawnText(const engine::Text&)> asDrawn;
    };

    // `stopRequested` ends a long `frames` or `wait` within a frame (the game is quitting).
    ScriptDriver(engine::World& world, Screenshot screenshot, AfterFrame afterFrame = {}, TextViews texts = {},
                 engine::FrameDriver::StopCheck stopRequested = {});

    // Runs one command and returns its answer; every answer has "ok", and "error" when not ok.
    std::string Execute(std::string_view line);
    bool QuitRequested() const { return quit_; }

private:
    std::string Load(std::string_view name);
    std::string Frames(std::uint64_t count);
    std::string Tap(std::string_view path);
    std::string Tree(std::string_view path);
    std::string Get(std::string_view key);
    std::string Set(std::string_view arguments);
    std::string Sounds();
    std::string Log();
    std::string TakeScreenshot(std::string_view file);

    engine::World& world_;
    Screenshot screenshot_;
    AfterFrame afterFrame_;
    TextViews texts_;
    engine::FrameDriver::StopCheck stopRequested_;
    bool quit_ = false;
};

}  // namespace sandtown
