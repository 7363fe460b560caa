// The story list of the start page's options menu, and the start page's story transition.
#pragma once

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

class AllStoryMainCheck;
class PauseMain;

// The transition that the story checks and replays play before a story loads; built last,
// so that it covers the whole page, the options menu included.
void AddStoryTransition(engine::Object& canvas, AllStoryMainCheck& stories);
// Fifteen entries in a scroll view with a scroll bar; locked entries cannot be pressed.
void BuildStoryList(engine::World& world, engine::Object& canvas, PauseMain& menu, AllStoryMainCheck& stories);

}  // namespace sandtown
