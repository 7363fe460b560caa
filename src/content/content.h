// Registers every picture, sound and font resource of the game. Pictures and sounds are
// made on first use.
#pragma once

#include <cstdint>

#include "engine/resources.h"

namespace sandtown::content {

// The version of the drawing code that the picture cache is keyed by: a hash of the drawing
// sources, made at build time.
std::uint32_t PictureDrawingVersion();

void RegisterGameContent(engine::Resources& resources);

void RegisterGamePictures(engine::Resources& resources);
void RegisterGameSounds(engine::Resources& resources);
void RegisterGameFonts(engine::Resources& resources);

}  // namespace sandtown::content
