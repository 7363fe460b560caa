// The sound and music managers. Every scene places them; the first of each lives for the
// whole run and the others remove themselves, so any scene can be opened directly.
#pragma once

#include "engine/world.h"

namespace sandtown {

void AddAudioManagers(engine::World& world);

}  // namespace sandtown
