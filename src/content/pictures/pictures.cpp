#include "content/content.h"
#include "content/pictures/families.h"

namespace sandtown::content {

void RegisterGamePictures(engine::Resources& resources) {
    art::RegisterBoardPictures(resources);
    art::RegisterStreamPictures(resources);
    art::RegisterStonePictures(resources);
}

}  // namespace sandtown::content
