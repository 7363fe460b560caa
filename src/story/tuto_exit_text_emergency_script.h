// The question of a story scene's skip popup, in the player's language.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

// Sits on the popup's text element and fills it when it first shows.
class TutoExitTextEmergencyScript : public engine::Component {
public:
    engine::Ref<engine::Text> mytext;

protected:
    void Start() override;
};

}  // namespace sandtown
