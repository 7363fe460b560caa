// The pause button of a board and the pause screen it opens.
#pragma once

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

class PauseGame;

// The round pause button at `buttonRect` of the canvas, and the screen over the board: the
// volumes, the rules pages, the way home and the way back to the board.
void BuildPauseScreen(engine::World& world, engine::Object& canvas, engine::Rect buttonRect, PauseGame& pause);

}  // namespace sandtown
