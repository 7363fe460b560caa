// The camera: where the reference canvas is drawn in the window.
#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class Camera : public Component {
public:
    // The part of the window the canvas fills, as fractions of the window (x, y from the
    // bottom-left corner, width, height).
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
