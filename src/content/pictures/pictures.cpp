/*
 * Passes one resource store through the picture families in turn, so that a single call to
 * RegisterGamePictures makes their names known to the engine.
 */
#include "content/content.h"
#include "content/pictures/families.h"
#include "content/pictures/page_families.h"

namespace sandtown::content {

// Families such as the portraits and the scenery add names with functions that draw them, so a
// family left out here gets none of its names from this call.
void RegisterGamePictures(engine::Resources& resources) {
    art::RegisterBoardPictures(resources);
    art::RegisterStreamPictures(resources);
    art::RegisterStonePictures(resources);
    art::RegisterCoverPictures(resources);
    art::RegisterSceneryPictures(resources);
    art::RegisterInterfacePictures(resources);
    art::RegisterBadgePictures(resources);
    art::RegisterIconPictures(resources);
    art::RegisterCharacterPictures(resources);
    art::RegisterPortraitPictures(resources);
    art::RegisterEffectPictures(resources);
    art::RegisterMemoPictures(resources);
    art::RegisterRulePictures(resources);
    art::RegisterCreditPictures(resources);
    art::RegisterTitlePictures(resources);
    art::RegisterLanguagePictures(resources);
    art::RegisterStoryPictures(resources);
    art::RegisterTutorialPictures(resources);
}

}  // namespace sandtown::content
