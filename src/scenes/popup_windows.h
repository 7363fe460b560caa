// The modal popups that the menu screens share: a window on a dark layer, and the awakening
// result of the stats screen and the shop.
#pragma once

#include "engine/geometry.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace sandtown {

// A hidden popup: a dark layer over the whole canvas that keeps taps off the screen below,
// with a window at `window`. Returns the window; the layer is its parent.
engine::Object& PopupWindow(engine::Object& canvas, const char* name, engine::Rect window);

struct AwakeningPopup {
    engine::Object* popup;  // what shows and hides
    engine::Button* close;
    engine::Image* badge;
    engine::Text* power;
};

// The awakening result, hidden: a burst behind the new power's badge, its text, and a close
// button that the screen binds once the result has been seen.
AwakeningPopup AddAwakeningPopup(engine::Object& canvas);

}  // namespace sandtown
