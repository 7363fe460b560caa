// The templates the game loads by name.
#pragma once

#include "engine/world.h"

namespace sandtown {

void RegisterGamePrefabs(engine::World& world);

}  // namespace sandtown
