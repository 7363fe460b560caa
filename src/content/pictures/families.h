// One registration function per family of pictures; RegisterGamePictures calls them all.
#pragma once

#include "engine/resources.h"

namespace sandtown::content::art {

void RegisterBoardPictures(engine::Resources& resources);      // ground, houses, monster, wizard
void RegisterStreamPictures(engine::Resources& resources);     // blue and red stream pieces
void RegisterStonePictures(engine::Resources& resources);      // mana-stone crystals
void RegisterCoverPictures(engine::Resources& resources);      // sand covers
void RegisterSceneryPictures(engine::Resources& resources);    // backgrounds, curtains, logo, chapter tiles
void RegisterInterfacePictures(engine::Resources& resources);  // nine-slice buttons, panels, dialogs
void RegisterBadgePictures(engine::Resources& resources);      // badges, crowns, lock, stage houses
void RegisterIconPictures(engine::Resources& resources);
void RegisterCharacterPictures(engine::Resources& resources);  // full figures
void RegisterPortraitPictures(engine::Resources& resources);
void RegisterEffectPictures(engine::Resources& resources);
void RegisterMemoPictures(engine::Resources& resources);

}  // namespace sandtown::content::art
