// The start page's options menu: volumes, the language, the story list, the rules and the
// credits.
#pragma once

#include <array>
#include <functional>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class BgmManager;
class GameRulesManager;
class SoundManager;
class StoryReplayManager;

class PauseMain : public engine::Component {
public:
    engine::Ref<SoundManager> soundManager;
    engine::Ref<BgmManager> bgmManager;
    engine::Ref<engine::Object> pauseScreen, storyScreen, GameRuleScreen;
    bool pauseOn = false, storyon = false, gameruleOn = false;
    engine::Ref<engine::Slider> bgmSlider, SoundSlider;
    engine::Ref<engine::Text> bgmNum, effectNum;
    engine::Ref<engine::Text> pause, gamerules, story, credit, backGame, langue;
    std::array<engine::Ref<engine::Image>, 4> LanguageButtons;  // by language index
    engine::Ref<GameRulesManager> gameRulesManager;
    engine::Ref<StoryReplayManager> storyReplayManager;
    // Refreshes the screen behind the menu after a language change.
    std::function<void()> onLanguageChanged;

    void PauseClicker();
    void StoryClicker();
    void GameRuleClicker();
    // Marks language i, and makes it the game's language.
    void ChangeLanguageButton(int i);
    void SetBgmVolume();
    void SetSoundVolume();
    void ClickSoundForVolume();

protected:
    void Awake() override;
    void Start() override;

private:
    void LabelSetting();
};

}  // namespace sandtown
