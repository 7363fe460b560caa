#include "content/content.h"

namespace sandtown::content {

void RegisterGameSounds(engine::Resources&) {}

}  // namespace sandtown::content
