/*
 * Sets the viewport of the camera on its own object to the largest centred 9:16 area, at the start
 * and whenever the screen size differs from the one last fitted.
 */
#include "foundation/camera_ratio_script.h"

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

engine::Rect CameraRatioScript::ViewportFor(int screenWidth, int screenHeight) {
    // The screen's aspect relative to 9:16: 1080x2400 gives 0.8 and so {0, 0.1, 1, 0.8}; 1536x2048
    // gives 4/3 and so {0.125, 0, 0.75, 1}.
    const float a = (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) / 0.5625f;
    if (a < 1.0f) return {0.0f, (1.0f - a) / 2.0f, 1.0f, a};
    return {(1.0f - 1.0f / a) / 2.0f, 0.0f, 1.0f / a, 1.0f};
}

void CameraRatioScript::Start() { Fit(); }

void CameraRatioScript::Update() {
    const engine::World& world = GetWorld();
    if (world.ScreenWidth() != fittedWidth_ || world.ScreenHeight() != fittedHeight_) Fit();
}

void CameraRatioScript::Fit() {
    const engine::World& world = GetWorld();
    fittedWidth_ = world.ScreenWidth();
    fittedHeight_ = world.ScreenHeight();
    // Keeps a zero height out of the division in ViewportFor; the size is already noted, so Update
    // waits for the next change.
    if (fittedWidth_ <= 0 || fittedHeight_ <= 0) return;
    if (auto* camera = Owner().GetComponent<engine::Camera>()) camera->viewport = ViewportFor(fittedWidth_, fittedHeight_);
}

}  // namespace sandtown
