// The result panel of a board scene and the effects of the stage end.
#pragma once

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

class RewardManager;

// Lays out the result panel (hidden until the stage ends) and the end effects, and points
// `reward` at them.
void BuildResultPanel(engine::World& world, engine::Object& canvas, RewardManager& reward);

}  // namespace sandtown
