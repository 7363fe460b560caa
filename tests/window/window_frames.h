// Gives a real window time to show: a few frames of events and drawing, 10 ms apart, so that
// the X server has mapped it and the window manager (if any) has placed it.
#pragma once

#include <chrono>
#include <thread>

#include "engine/sdl/platform.h"

namespace sandtown::testing {

inline void ShowFrames(engine::sdl::Platform& window, int frames) {
    for (int i = 0; i < frames; ++i) {
        window.PumpEvents();
        window.Render();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace sandtown::testing
