// The game's scene list, in build order.
#pragma once

#include "engine/scenes.h"

namespace sandtown {

// Positions: 0 "CompanyLogo", 1 "StartingScene", 2 "StatScene", 3 "ChooseChapterScene",
// 4 "ChooseStagerScene", 5 to 10 "Chapter1Scene" to "Chapter6Scene", 11 "ShopScene",
// 12 "FirstLanguageScene", 13 "CreditScene", then the tutorial and story scenes.
void RegisterGameScenes(engine::SceneRegistry& scenes);

}  // namespace sandtown
