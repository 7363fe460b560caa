/*
 * Runs the pause and rules screens, each with its own open flag, and passes slider changes on to
 * the music and effects managers. Labels and saved volumes are filled in when the pause screen
 * opens.
 */
#include "board/play/pause_game.h"

#include "foundation/bgm_manager.h"
#include "foundation/language_labels.h"
#include "foundation/language_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/toggle_panel.h"
#include "foundation/volume_sliders.h"

namespace sandtown {

// The volume handlers below use these references, so they are fetched before any `Start` runs.
void PauseGame::Awake() {
    soundManager = SoundManager::instance;
    bgmManager = BgmManager::instance;
}

// Both screens are hidden to match their flags, which begin as false.
void PauseGame::Start() {
    pauseScreen->SetActive(false);
    GameRuleScreen->SetActive(false);
}

void PauseGame::PauseClicker() {
    // A closing tap ends here, leaving labels and sliders as they are.
    if (!TogglePanel(pauseOn, *pauseScreen)) return;
    TextSetting();
    ShowSavedVolumes(*bgmSlider, *bgmNum, *SoundSlider, *effectNum);
}

void PauseGame::TextSetting() {
    const LanguageManager& texts = LanguageManager::LoadInstance();
    SetLanguageLabels({
        {pause.Get(), texts.Pause()},        {gohome.Get(), texts.GoHome()},         {bgm.Get(), texts.Bgm()},
        {effect.Get(), texts.EffectSound()}, {backGame.Get(), texts.BackToGame()}, {GameRule.Get(), texts.GameRule()},
    });
}

void PauseGame::SetBgmVolume() { ApplyMusicVolume(*bgmSlider, bgmManager.Get(), *bgmNum); }

void PauseGame::SetSoundVolume() { ApplyEffectsVolume(*SoundSlider, soundManager.Get(), *effectNum); }

void PauseGame::ClickSoundForVolume() { PlayEffect(7); }

void PauseGame::GameRuleClicker() {
    TogglePanel(gameruleOn, *GameRuleScreen);
}

}  // namespace sandtown
