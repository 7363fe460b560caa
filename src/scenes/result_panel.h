// The result panel of a board scene and the effects of the stage end.
#pragma once

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

class PlusButtonManager;
class RewardManager;

// Lays out the result panel (hidden until the stage ends) and the end effects, and points
// `reward` at them. The character pictures are those of the stage info panel `info`.
void BuildResultPanel(engine::World& world, engine::Object& canvas, RewardManager& reward, PlusButtonManager& info);

}  // namespace sandtown
