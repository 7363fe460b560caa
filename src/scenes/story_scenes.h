// The builder of the fifteen story scenes: the tutorials, the region stories and the
// character stories.
#pragma once

#include <string_view>

#include "engine/world.h"

namespace sandtown {

// Builds the story scene of that name; the scenes differ only in their pictures.
void BuildStoryScene(engine::World& world, std::string_view scene);

}  // namespace sandtown
