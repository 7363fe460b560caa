// What a player sees of a screen: the buttons a tap at their centre would reach.
#pragma once

#include <string>
#include <vector>

#include "engine/world.h"

namespace soak {

struct VisibleButton {
    engine::Object* object;
    std::string name;
    std::string path;
};

// Active, interactable buttons, front to back, that the hit-testing gives the tap at their
// centre to (a popup or a curtain in front of one hides it).
std::vector<VisibleButton> VisibleButtons(const engine::World& world);

// A tap on the centre of `object` through the real hit-testing, as the scripted driver taps;
// true when the object (or something under it) caught it.
bool TapCentre(engine::World& world, const engine::Object& object);

}  // namespace soak
