// The builders of the scenes around the boards.
#pragma once

#include <string>

#include "engine/world.h"
#include "foundation/language_manager.h"

namespace sandtown {

void BuildLogoScene(engine::World& world);
void BuildLanguageScene(engine::World& world);
void BuildStartScene(engine::World& world);
void BuildChapterChoiceScene(engine::World& world);
void BuildStageChoiceScene(engine::World& world);
void BuildCreditScene(engine::World& world);
void BuildStatScene(engine::World& world);
void BuildShopScene(engine::World& world);

}  // namespace sandtown
