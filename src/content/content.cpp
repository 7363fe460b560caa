/*
 * One call runs the picture, sound and font registrars on the same table.
 */
#include "content/content.h"

namespace sandtown::content {

void RegisterGameContent(engine::Resources& resources) {
    RegisterGamePictures(resources);
    RegisterGameSounds(resources);
    RegisterGameFonts(resources);
}

}  // namespace sandtown::content
