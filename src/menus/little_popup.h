// Help bubbles that explain the character values on the chapter and stage screens.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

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
