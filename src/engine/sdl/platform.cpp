/*
 * Opens the window, feeds player input to the world and puts its frames on the screen or into an
 * image. Create starts SDL video, makes the window and renderer and hands them to a Platform,
 * whose destructor releases them. PumpEvents turns SDL events into pointer and scroll calls, with
 * positions converted by ToCanvas, and passes on changes of the output size. It also fits a newly
 * shown window a second time once its borders are known. Render, Capture and SaveScreenshot draw
 * through the same drawer.
 */
#include "engine/sdl/platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "engine/sdl/renderer.h"
#include "engine/world.h"

namespace engine::sdl {

// How far one notch of a mouse wheel scrolls a list, in canvas pixels.
constexpr float kWheelStepPixels = 90.0f;

// How long after the window shows a window manager may take to frame it.
constexpr std::uint64_t kFrameWaitMs = 2000;

namespace {

// A variable set to an empty string counts as unset.
const char* EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The displays the environment names, as "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0".
std::string NamedDisplays() {
    std::string names;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = EnvironmentValue(name);
        if (value) names += (names.empty() ? "" : ", ") + std::string(name) + "=" + value;
    }
    return names;
}

// SDL falls back on these when no display answers; they draw into memory, never on a screen.
bool DrawsNowhere(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

void SetIcon(SDL_Window* window, const Resources& resources, const std::string& name) {
    const ImageData* picture = resources.FindImage(name);
    if (!picture || picture->width <= 0 || picture->height <= 0) {
        Log::Warning("no picture named \"" + name + "\" for the window's icon");
        return;
    }
    // The surface borrows the picture's pixels and does not copy them, so it must be freed before
    // ReleaseImage is called below. SDL asks for a writable pointer, though the pixels are only
    // read here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture->rgba.data()),
                                                              picture->width, picture->height, 32,
                                                              picture->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
    // The window keeps its own copy; a scene that shows the picture makes it again.
    resources.ReleaseImage(name);
}

}  // namespace

bool DisplayAvailable() { return EnvironmentValue("DISPLAY") || EnvironmentValue("WAYLAND_DISPLAY"); }

// Each early return undoes the steps taken before it and leaves the reason in `error`. Once the
// Platform exists, its destructor does that work.
std::unique_ptr<Platform> Platform::Create(World& world, const PlatformOptions& options, std::string& error) {
    // SDL reads the driver hint while video starts, so it must be set first.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touches arrive as mouse events too, so the left-button cases in PumpEvents also serve
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("the video system did not start: ") + SDL_GetError();
        return nullptr;
    }
    // Video can start without a display by way of these drivers, so success alone proves nothing
    // and the chosen driver is checked, unless offscreen drawing was asked for.
    if (!options.offscreen && DrawsNowhere(SDL_GetCurrentVideoDriver())) {
        const std::string displays = NamedDisplays();
        error = displays.empty() ? "no display was found" : "no display answered at " + displays;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A window is fitted to its display before it shows.
    const Uint32 flags = options.offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (!options.offscreen) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer serves offscreen runs and machines where the accelerated one cannot be
    // made.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("no renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<Platform> platform(new Platform(world, window, renderer));
    if (!options.offscreen) {
        SetIcon(window, world.GetResources(), options.icon);
        // FitToDisplay reads these limits, so they are set first. It gets an empty frame here
        // because the borders of a hidden window are not known yet.
        platform->largestWidth_ = options.width;
        platform->largestHeight_ = options.height;
        platform->FitToDisplay({});
        SDL_ShowWindow(window);
        // A non-zero deadline tells PumpEvents that the fit to the real borders is still due.
        platform->frameDeadline_ = SDL_GetTicks64() + kFrameWaitMs;
    }
    return platform;
}

Platform::Platform(World& world, SDL_Window* window, SDL_Renderer* renderer)
    : world_(world), window_(window), renderer_(renderer), drawer_(std::make_unique<Renderer>(renderer, world)) {
    UpdateScreenSize();
}

Platform::~Platform() {
    // The drawer was built on the renderer, so it goes first; the renderer then goes before its
    // window.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Platform::FitToDisplay(const WindowFrame& frame) {
    SDL_Rect usable;
    // SDL gives a negative display index on failure; display 0 is used then.
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) {
        Log::Warning(std::string("the free part of the display is not known: ") + SDL_GetError());
        return;
    }
    // The result is kept so that FitToFrameOnceKnown can tell whether the size has changed since.
    fitted_ = FitWindow({usable.x, usable.y, usable.w, usable.h}, frame, largestWidth_, largestHeight_);
    SDL_SetWindowSize(window_, fitted_.w, fitted_.h);
    SDL_SetWindowPosition(window_, fitted_.x, fitted_.y);
    UpdateScreenSize();
}

// Called on each PumpEvents, but the second fit happens at most once. A window shown at 5000 ms
// has until 7000 ms: borders seen in that time lead to the fit, and with none by then the first
// fit stays. Either way the deadline becomes 0, which makes later calls return at once.
void Platform::FitToFrameOnceKnown() {
    if (frameDeadline_ == 0) return;
    WindowFrame frame;
    SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right);
    const bool framed = frame.top || frame.left || frame.bottom || frame.right;
    if (!framed && SDL_GetTicks64() < frameDeadline_) return;
    frameDeadline_ = 0;
    // A window the player has resized already keeps the size they gave it.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (framed && width == fitted_.w && height == fitted_.h) FitToDisplay(frame);
}

// The world gets the size in output pixels, which can differ from the window's own size.
void Platform::UpdateScreenSize() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    world_.SetScreenSize(width, height);
}

Vec2 Platform::ToCanvas(int windowX, int windowY) const {
    // Mouse positions come in window units; on a high-density display the output has more pixels.
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // With a window 800 wide and an output 1600 wide, sx is 2 and a mouse at 100 maps to 200. A
    // window size of zero gives a scale of 1 instead of a division by zero.
    const float sx = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1.0f;
    return drawer_->ToCanvas({windowX * sx, windowY * sy});
}

// Works through the event queue until it is empty. False means that the player asked to leave, by
// closing the window or pressing Escape; events still queued at that point are not handled.
bool Platform::PumpEvents() {
    FitToFrameOnceKnown();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE) return false;
                break;
            case SDL_WINDOWEVENT:
                // This event follows a resize by the player and one made by the program alike.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    world_.QueuePointer(PointerPhase::Down, ToCanvas(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Moves count only while the left button is held, so the world is told of drags
                // but not of hovering.
                if (event.motion.state & SDL_BUTTON_LMASK)
                    world_.QueuePointer(PointerPhase::Move, ToCanvas(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    world_.QueuePointer(PointerPhase::Up, ToCanvas(event.button.x, event.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                // The wheel event is read only for its amount, so the pointer's place is asked for
                // separately. An amount of 2 scrolls by 180 canvas pixels, and a negative one
                // scrolls the other way.
                SDL_GetMouseState(&x, &y);
                world_.ScrollAt(ToCanvas(x, y), kWheelStepPixels * static_cast<float>(event.wheel.y));
                break;
            }
            default: break;
        }
    }
    return true;
}

void Platform::Render() {
    drawer_->Draw();
    SDL_RenderPresent(renderer_);
}

ImageData Platform::Capture() {
    drawer_->Draw();
    ImageData frame;
    SDL_GetRendererOutputSize(renderer_, &frame.width, &frame.height);
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    // The pixels are read before presenting, since SDL leaves the back buffer's content undefined
    // afterwards. A failed read gives a fully clear image of the same size rather than partial
    // rows.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), frame.width * 4) != 0) {
        Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        frame.rgba.assign(frame.rgba.size(), 0);
    }
    SDL_RenderPresent(renderer_);
    return frame;
}

bool Platform::SaveScreenshot(const std::string& file, std::string& error) {
    ImageData frame = Capture();
    // The surface points into frame.rgba, so `frame` must stay alive and unresized until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                              frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    // SDL_image reports through SDL's own error text, which is copied before SDL_FreeSurface or
    // another call could replace it.
    if (!saved) error = std::string("cannot save ") + file + ": " + SDL_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

// Position and size are in window units, not output pixels, and leave out the borders.
Rect Platform::WindowArea() const {
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine::sdl
