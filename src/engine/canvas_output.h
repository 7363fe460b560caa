// Where the reference canvas is drawn on an output of whole pixels (a window, an offscreen
// surface), and where a canvas rectangle lands on those pixels.
#pragma once

#include "engine/geometry.h"

namespace engine {

class World;

struct CanvasOutput {
    // The output pixels the canvas covers.
    Rect area;

    // The canvas on an output of width x height pixels, through the camera's viewport; without
    // a camera the canvas is fitted the same way, centred.
    static CanvasOutput Of(const World& world, int width, int height);

    // Output pixels per canvas unit.
    float Scale() const { return area.w / kCanvas.w; }
    // Whole pixels, each edge rounded on its own: neighbouring rectangles meet without seams.
    Rect ToOutput(const Rect& canvasRect) const;
    Vec2 ToCanvas(Vec2 outputPoint) const;
    Rect ToCanvas(const Rect& outputRect) const;
};

}  // namespace engine
