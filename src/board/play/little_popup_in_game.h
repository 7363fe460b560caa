// Help bubbles of a board: a tap on an icon of the head-up display or of the stage info panel
// opens a one-line explanation, and a tap anywhere closes it.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class LittlePopupInGame : public engine::Component {
public:
    // Indexed by the number that the icon's button passes.
    std::vector<engine::Ref<engine::Object>> Pop;
    // Covers the screen while a bubble is open; its tap closes every bubble.
    engine::Ref<engine::Object> preventClicker;
    engine::Ref<engine::Text> housetxt, manatxt, rangertxt, monstertxt;  // head-up display, 0 to 3
    engine::Ref<engine::Text> cstxt, fatigtxt, wizardtxt, adtxt, scrolltxt;  // info panel, 0 to 4
    // One flag for both kinds of bubble.
    bool PopOn = false;

    // Button handlers.
    void PopOnClicker(int i);
    void PopOnClickerPlusScreen(int i);
    void PopOffClicker();

    void ChangeText(int whichtxt);
    void ChangeTextPlusScreen(int whichtxt);

protected:
    void Start() override;

private:
    // Returns whether the bubble is now open.
    bool Toggle(int i);
};

}  // namespace sandtown
