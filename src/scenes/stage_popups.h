// The two panels over the stage screen: the boost screen before a normal stage and the
// marathon entry popup, each with its rewarded-video offer.
#pragma once

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

class ChooseStageManager;

// The stage screen's start button opens the boost screen, whose start button starts the stage.
void BuildBoostScreen(engine::World& world, engine::Object& canvas, ChooseStageManager& stages);
// The stage screen's marathon button opens the marathon popup.
void BuildMarathonPopup(engine::World& world, engine::Object& canvas, ChooseStageManager& stages);

}  // namespace sandtown
