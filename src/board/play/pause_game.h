// The pause screen of a board: its labels, the music and effects volumes, and the rules screen.
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class BgmManager;
class SoundManager;

// The screen only covers the board: the stage's clock, frames and delayed calls go on while
// it is open.
class PauseGame : public engine::Component {
public:
    engine::Ref<SoundManager> soundManager;
    engine::Ref<BgmManager> bgmManager;
    engine::Ref<engine::Slider> bgmSlider, SoundSlider;
    engine::Ref<engine::Object> pauseScreen;
    bool pauseOn = false;
    engine::Ref<engine::Text> pause, gohome, bgm, effect, backGame, GameRule;
    engine::Ref<engine::Text> bgmNum, effectNum;
    engine::Ref<engine::Object> GameRuleScreen;
    bool gameruleOn = false;

    void PauseClicker();
    void SetBgmVolume();
    void SetSoundVolume();
    void ClickSoundForVolume();
    // Opens or closes the rules screen, which keeps the page it was left on.
    void GameRuleClicker();

protected:
    void Awake() override;
    void Start() override;

private:
    void TextSetting();
};

}  // namespace sandtown
