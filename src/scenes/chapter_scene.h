// The board scene of a chapter.
#pragma once

#include "engine/world.h"

namespace sandtown {

// Builds "Chapter<chapter>Scene": the board cells, the cover grid, the board pictures and
// the chapter's generator, which builds a fresh board when the scene is created.
void BuildChapterScene(engine::World& world, int chapter);

}  // namespace sandtown
