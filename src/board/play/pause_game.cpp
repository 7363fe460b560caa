#include "board/play/pause_game.h"

#include <string>
#include <utility>

#include "foundation/bgm_manager.h"
#include "foundation/language_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/volume_sliders.h"

namespace sandtown {

void PauseGame::Awake() {
    soundManager = SoundManager::instance;
    bgmManager = BgmManager::instance;
}

void PauseGame::Start() {
    pauseScreen->SetActive(false);
    GameRuleScreen->SetActive(false);
}

void PauseGame::PauseClicker() {
    pauseOn = !pauseOn;
    PlayEffect(7);
    if (!pauseOn) {
        pauseScreen->SetActive(false);
        return;
    }
    pauseScreen->SetActive(true);
    TextSetting();
    ShowSavedVolumes(*bgmSlider, *bgmNum, *SoundSlider, *effectNum);
}

void PauseGame::TextSetting() {
    LanguageManager& texts = LanguageManager::LoadInstance();
    const engine::FontRef font = texts.FontChangeFonction();
    const std::pair<engine::Ref<engine::Text>*, std::string> labels[] = {
        {&pause, texts.Pause()},       {&gohome, texts.GoHome()},         {&bgm, texts.Bgm()},
        {&effect, texts.EffectSound()}, {&backGame, texts.BackToGame()}, {&GameRule, texts.GameRule()},
    };
    for (const auto& [label, text] : labels) {
        (*label)->font = font;
        (*label)->text = text;
    }
}

void PauseGame::SetBgmVolume() { ApplyMusicVolume(*bgmSlider, bgmManager.Get(), *bgmNum); }

void PauseGame::SetSoundVolume() { ApplyEffectsVolume(*SoundSlider, soundManager.Get(), *effectNum); }

void PauseGame::ClickSoundForVolume() { PlayEffect(7); }

void PauseGame::GameRuleClicker() {
    gameruleOn = !gameruleOn;
    PlayEffect(7);
    GameRuleScreen->SetActive(gameruleOn);
}

}  // namespace sandtown
