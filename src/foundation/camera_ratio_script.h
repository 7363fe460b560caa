// Fits the 9:16 canvas into any screen: bands above and below a narrower screen, left and
// right of a wider one.
#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace sandtown {

class CameraRatioScript : public engine::Component {
public:
    // The camera viewport for a screen of that size, as fractions of the screen.
    static engine::Rect ViewportFor(int screenWidth, int screenHeight);

protected:
    void Start() override;
    // A desktop window can be resized at any time; fit again when it is.
    void Update() override;

private:
    void Fit();

    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
};

}  // namespace sandtown
