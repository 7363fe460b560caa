/*
 * Runs the options menu: each clicker hands its own flag and screen to TogglePanel and fills the
 * screen only when that returns true. Opening the menu relabels it, puts the saved volumes into
 * the sliders and marks the current language through ChangeLanguageButton, the same method that
 * switches language. The volume handlers pass slider, manager and number text on to shared
 * helpers.
 */
#include "menus/pause_main.h"

#include "foundation/bgm_manager.h"
#include "foundation/language_labels.h"
#include "foundation/language_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/toggle_panel.h"
#include "foundation/volume_sliders.h"
#include "menus/game_rules_manager.h"
#include "story/story_replay_manager.h"

namespace sandtown {

void PauseMain::Awake() {
    soundManager = SoundManager::instance;
    bgmManager = BgmManager::instance;
}

void PauseMain::Start() {
    for (engine::Ref<engine::Object>* panel : {&pauseScreen, &storyScreen, &GameRuleScreen})
        if (*panel) (*panel)->SetActive(false);
}

void PauseMain::LabelSetting() {
    const LanguageManager& texts = LanguageManager::LoadInstance();
    SetLanguageLabels({
        {pause.Get(), texts.Pause()},        {gamerules.Get(), texts.GameRule()}, {story.Get(), texts.StoryList()},
        {credit.Get(), texts.Credit()},      {backGame.Get(), texts.BackToGame()}, {langue.Get(), texts.Langue()},
    });
}

void PauseMain::PauseClicker() {
    if (!TogglePanel(pauseOn, *pauseScreen)) return;
    LabelSetting();
    ShowSavedVolumes(*bgmSlider, *bgmNum, *SoundSlider, *effectNum);
    // This runs the full switch for the language already in use, so opening the menu also plays
    // effect 7, sets the labels again and calls onLanguageChanged.
    ChangeLanguageButton(LanguageManager::LoadInstance().ReturnNowLanguageInt());
}

void PauseMain::ChangeLanguageButton(int i) {
    PlayEffect(7);
    for (auto& button : LanguageButtons)
        if (button) button->color = engine::Color::Clear();
    // The marks are already cleared here, so an index outside 0 to 3 leaves no button marked and
    // the language unchanged.
    if (i < 0 || i > 3) return;
    if (LanguageButtons[i]) LanguageButtons[i]->color = engine::Color::White();
    // The menu is the one place where the language can change after the first run.
    LanguageManager::LoadInstance().LanguageSetting(i);
    // Comes after LanguageSetting so that the labels are read in the new language.
    LabelSetting();
    if (onLanguageChanged) onLanguageChanged();
}

void PauseMain::SetBgmVolume() { ApplyMusicVolume(*bgmSlider, bgmManager.Get(), *bgmNum); }

void PauseMain::SetSoundVolume() { ApplyEffectsVolume(*SoundSlider, soundManager.Get(), *effectNum); }

void PauseMain::ClickSoundForVolume() { PlayEffect(7); }

void PauseMain::StoryClicker() {
    if (TogglePanel(storyon, *storyScreen) && storyReplayManager) storyReplayManager->TextChange();
}

void PauseMain::GameRuleClicker() {
    if (TogglePanel(gameruleOn, *GameRuleScreen) && gameRulesManager) gameRulesManager->Startfonction();
}

}  // namespace sandtown
