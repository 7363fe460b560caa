/*
 * Asks the world what lies at an object's centre, both to list the buttons in reach and to tap
 * one.
 */
#include "soak/screen.h"

#include "engine/ui.h"

namespace soak {

std::vector<VisibleButton> VisibleButtons(const engine::World& world) {
    std::vector<VisibleButton> buttons;
    for (engine::Object* object : world.ObjectsInDrawOrder()) {
        auto* button = object->GetComponent<engine::Button>();
        if (!button || !button->Enabled() || !button->interactable) continue;
        if (world.TargetAt(object->WorldRect().Centre()).button != button) continue;
        buttons.push_back({object, object->Name(), object->Path()});
    }
    return buttons;
}

bool TapCentre(engine::World& world, const engine::Object& object) {
    const engine::TapResult result = world.Tap(object.WorldRect().Centre());
    // The climb from the hit object through its parents lets a tap on a button's label count for
    // the button; a tap that hits nothing gives false.
    for (const engine::Object* hit = result.hit; hit; hit = hit->Parent())
        if (hit == &object) return true;
    return false;
}

}  // namespace soak
