// The info button of a board, the stage info panel it opens, the panel's help bubbles and
// its detecting-kit popup.
#pragma once

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

class LittlePopupInGame;
class PlusButtonManager;

// The round info button at `rect` of the canvas.
void AddStageInfoButton(engine::Object& canvas, engine::Rect rect, PlusButtonManager& info);

// The panel over the whole canvas, hidden until the button opens it; `help` gets its bubbles.
void BuildStageInfoPanel(engine::World& world, engine::Object& canvas, PlusButtonManager& info,
                         LittlePopupInGame& help);

}  // namespace sandtown
