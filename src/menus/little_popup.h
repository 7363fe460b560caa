// Help bubbles that explain the character values on the chapter and stage screens.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

// What every help-bubble button does first: flips the shared `open` flag, plays the bubble
// sound (14) and shows or hides bubble i (an index outside `bubbles` changes no bubble).
// Returns the new state of the flag.
bool ToggleHelpBubble(const std::vector<engine::Ref<engine::Object>>& bubbles, bool& open, int i);

class LittlePopup : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Pop;
    engine::Ref<engine::Text> scaletxt, counttxt, fatiguetxt, expbartxt;
    // One flag for every bubble.
    bool PopOn = false;

    void PopOnClicker(int i);
    void ChangeText(int whichtxt);

protected:
    void Awake() override;
};

}  // namespace sandtown
