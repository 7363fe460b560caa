// Where the first window goes: as large as it may be, within the part of its display that
// the desktop leaves free, frame and all.
#pragma once

namespace engine::sdl {

// A rectangle of the screen, in screen coordinates.
struct ScreenArea {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// What a window manager's frame adds on each side of a window.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The inside of the window: the shape of `largest`, no larger than it, as large as fits in
// `usable` with `frame` around it, and centred there with its frame.
ScreenArea FitWindow(const ScreenArea& usable, const WindowFrame& frame, int largestWidth, int largestHeight);

}  // namespace engine::sdl
