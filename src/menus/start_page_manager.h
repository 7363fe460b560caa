// The start page: the hub of the game, which also prepares the profile on every visit.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class StartPageManager : public engine::Component {
public:
    engine::Ref<engine::Text> text1, text2, text3;  // the stats, shop and game buttons' labels

    // The game button: on to the chapter choice once a character is equipped.
    void ClickGame();
    void GamePopupClicker();
    // Developer controls.
    void Cheat();
    void ResetPlayerPref();
    // The three labels in the current language.
    void TextSetting();

protected:
    void Start() override;
};

}  // namespace sandtown
