#include "content/content.h"
#include "content/pictures/families.h"
#include "content/pictures/page_families.h"

namespace sandtown::content {

// Made pictures are cached between runs under this number: whoever changes a pixel of any
// picture drawn in this folder (a shape, a colour, a noise seed, the canvas itself) bumps it,
// or players keep the old pictures.
std::uint32_t PictureDrawingVersion() { return 1; }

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
