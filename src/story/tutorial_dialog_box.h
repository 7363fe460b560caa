// What both tutorials do with the dialog box: send it off screen while the player works on
// the scene, and arm the button that lies over it with one of the tutorial's actions.
#pragma once

#include <functional>

#include "engine/geometry.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace sandtown::tutorial_dialog_box {

// Far below the canvas: the box keeps its place in the scene but no tap can reach it.
inline constexpr float kHiddenY = -2500.0f;

// Where the box goes to hide: its own place, lowered out of sight.
engine::Vec2 HiddenPosition(const engine::Object& box);

// Shows the button and makes `action` its only handler, until it is armed again.
void Arm(engine::Object& buttonOnDialog, engine::Button& button, std::function<void()> action);

}  // namespace sandtown::tutorial_dialog_box
