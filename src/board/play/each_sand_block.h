// The tappable cover of one board cell.
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class SandScript;

class EachSandBlock : public engine::Component {
public:
    bool Selected = false;
    // The cover still hides its cell; once false it stays false.
    bool Unknown = true;
    engine::Ref<engine::Object> SandObject;  // the object that carries the board script
    engine::Ref<SandScript> sandLayerManager;
    engine::Ref<engine::Animator> animator;  // its bool "Checked" shows the selection

    // The tap handler: the selection rules.
    void Clicked();
    // Reveals the cell under the cover.
    void MakeKnown();
    // A mana-stone cover: it stays in sight and can no longer be selected.
    void SetManastone() { Unknown = false; }

protected:
    void Awake() override;

private:
    void ChangeReferenceOfSandLayerManager();
    void SelectAfresh();
};

}  // namespace sandtown
