// The equipped character's panel of the chapter and stage screens, with its help bubbles.
#pragma once

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

struct CharacterSummary;

// Lays out the panel at the top of `canvas` and points `summary` at its parts.
void BuildCharacterPanel(engine::World& world, engine::Object& canvas, CharacterSummary& summary);

}  // namespace sandtown
