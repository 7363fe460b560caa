// The help bubbles of a board and the screen-wide catcher that closes them.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class LittlePopupInGame;

struct BubblePlace {
    engine::Rect rect;                   // in canvas pixels
    engine::Ref<engine::Text>* caption;  // the component's field that gets the bubble's text
};

// The place of a bubble `width` wide, centred under `target` (both in canvas pixels) and kept
// on the canvas.
engine::Rect BubbleBelow(engine::Rect target, float width);

// A layer `name` over the whole canvas (so `parent` must cover it exactly): the catcher that
// closes every bubble, then bubble i of `places` in front of it, all hidden until asked for.
void AddHelpBubbles(engine::Object& parent, const char* name, LittlePopupInGame& help,
                    const std::vector<BubblePlace>& places);

}  // namespace sandtown
