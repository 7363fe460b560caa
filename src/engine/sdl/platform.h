// The window (or an offscreen surface), its input, and the frame on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/resources.h"
#include "engine/sdl/window_fit.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {
class World;
}

namespace engine::sdl {

class Renderer;

struct PlatformOptions {
    bool offscreen = false;  // SDL's offscreen driver: no display needed (screenshots)
    // The size offscreen. A window takes the same shape, as large as fits in the free part of
    // its display and no larger than this.
    int width = 540;
    int height = 960;
    std::string title = "Sandtown";
    std::string icon = "Logo";  // the picture the window shows as its icon
};

class Platform {
public:
    // Null when no window can be made (no display answers, say); `error` then says why.
    static std::unique_ptr<Platform> Create(World& world, const PlatformOptions& options, std::string& error);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Feeds window input to the world as pointer events in canvas coordinates. False once
    // the player closes the window or presses Escape.
    bool PumpEvents();
    void Render();
    // Draws the current frame and saves it as a PNG.
    bool SaveScreenshot(const std::string& file, std::string& error);
    // Draws the current frame and returns its pixels.
    ImageData Capture();
    // Where the window is on the screen, in screen coordinates (x, y, width, height).
    Rect WindowArea() const;

private:
    Platform(World& world, SDL_Window* window, SDL_Renderer* renderer);
    Vec2 ToCanvas(int windowX, int windowY) const;
    void UpdateScreenSize();
    // Sizes and places the window within the free part of its display, `frame` around it.
    void FitToDisplay(const WindowFrame& frame);
    // A window manager frames the window only once it shows: the window is fitted again when
    // its frame is first known.
    void FitToFrameOnceKnown();

    World& world_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Renderer> drawer_;
    int largestWidth_ = 0, largestHeight_ = 0;
    // Until when the frame is looked for (SDL ticks; 0 once no longer), and where the window
    // was last fitted.
    std::uint64_t frameDeadline_ = 0;
    ScreenArea fitted_;
};

// Whether a display server is there to open a window on.
bool DisplayAvailable();

}  // namespace engine::sdl
