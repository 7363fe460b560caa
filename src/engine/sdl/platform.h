// The window (or an offscreen surface), its input, and the frame on screen.
#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/resources.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {
class World;
}

namespace engine::sdl {

class Renderer;

struct PlatformOptions {
    bool offscreen = false;  // SDL's offscreen driver: no display needed (screenshots)
    int width = 540;
    int height = 960;
    std::string title = "Sandtown";
};

class Platform {
public:
    // Null when no window can be made; `error` then says why.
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

    World& world_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Renderer> drawer_;
};

// Whether a display server is there to open a window on.
bool DisplayAvailable();

}  // namespace engine::sdl
