/*
 * Places the canvas on the output as a pixel rectangle, then maps points and rectangles between
 * the two with that rectangle's corner and one scale for both axes.
 */
#include "engine/canvas_output.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/world.h"

namespace engine {

CanvasOutput CanvasOutput::Of(const World& world, int width, int height) {
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    if (const auto* camera = world.FindObjectOfType<Camera>()) {
        viewport = camera->viewport;
    } else if (width > 0 && height > 0) {
        // The smaller ratio keeps the whole canvas inside; the leftover is split evenly, so a
        // canvas filling 0.8 of the width starts at (1 - 0.8) / 2 = 0.1.
        const float fit = std::min(width / kCanvas.w, height / kCanvas.h);
        viewport = {(1.0f - kCanvas.w * fit / width) / 2.0f, (1.0f - kCanvas.h * fit / height) / 2.0f,
                    kCanvas.w * fit / width, kCanvas.h * fit / height};
    }
    // The viewport's y counts from the bottom of the output.
    return {{viewport.x * width, (1.0f - viewport.y - viewport.h) * height, viewport.w * width, viewport.h * height}};
}

Rect CanvasOutput::ToOutput(const Rect& r) const {
    const float scale = Scale();
    // Sizes come from the rounded edges: 10.4 and 20.6 give 10 and 21, so a width of 11.
    const float left = std::round(area.x + r.x * scale), top = std::round(area.y + r.y * scale);
    const float right = std::round(area.x + (r.x + r.w) * scale);
    const float bottom = std::round(area.y + (r.y + r.h) * scale);
    return {left, top, right - left, bottom - top};
}

Vec2 CanvasOutput::ToCanvas(Vec2 p) const {
    const float scale = Scale();
    // An area without width has no scale to divide by; the answer is a point outside the canvas.
    if (scale <= 0.0f) return {-1.0f, -1.0f};
    return {(p.x - area.x) / scale, (p.y - area.y) / scale};
}

Rect CanvasOutput::ToCanvas(const Rect& r) const {
    const float scale = Scale();
    if (scale <= 0.0f) return {};
    const Vec2 corner = ToCanvas(Vec2{r.x, r.y});
    return {corner.x, corner.y, r.w / scale, r.h / scale};
}

}  // namespace engine
