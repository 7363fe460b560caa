#include "content/content.h"

namespace sandtown::content {

void RegisterGamePictures(engine::Resources&) {}

}  // namespace sandtown::content
