#include "menus/pause_main.h"

#include "foundation/bgm_manager.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/sound_manager.h"
#include "menus/game_rules_manager.h"

namespace sandtown {

int VolumePercent(float value) { return static_cast<int>(value * 100.0f); }

void PauseMain::Awake() {
    soundManager = SoundManager::instance;
    bgmManager = BgmManager::instance;
}

void PauseMain::Start() {
    for (engine::Ref<engine::Object>* panel : {&pauseScreen, &storyScreen, &GameRuleScreen})
        if (*panel) (*panel)->SetActive(false);
}

void PauseMain::LabelSetting() {
    LanguageManager& texts = LanguageManager::LoadInstance();
    const engine::FontRef font = texts.FontChangeFonction();
    const std::pair<engine::Text*, std::string> labels[] = {
        {pause.Get(), texts.Pause()},        {gamerules.Get(), texts.GameRule()}, {story.Get(), texts.StoryList()},
        {credit.Get(), texts.Credit()},      {backGame.Get(), texts.BackToGame()}, {langue.Get(), texts.Langue()},
    };
    for (const auto& [label, text] : labels) {
        if (!label) continue;
        label->font = font;
        label->text = text;
    }
}

void PauseMain::PauseClicker() {
    pauseOn = !pauseOn;
    PlayEffect(7);
    if (!pauseOn) {
        pauseScreen->SetActive(false);
        return;
    }
    pauseScreen->SetActive(true);
    LabelSetting();
    bgmSlider->SetValue(SoundManager::BgmVolume());
    SoundSlider->SetValue(SoundManager::SoundVolume());
    bgmNum->text = FormatInt(VolumePercent(bgmSlider->Value()));
    effectNum->text = FormatInt(VolumePercent(SoundSlider->Value()));
    ChangeLanguageButton(LanguageManager::LoadInstance().ReturnNowLanguageInt());
}

void PauseMain::ChangeLanguageButton(int i) {
    PlayEffect(7);
    for (auto& button : LanguageButtons)
        if (button) button->color = engine::Color::Clear();
    if (i < 0 || i > 3) return;
    if (LanguageButtons[i]) LanguageButtons[i]->color = engine::Color::White();
    // The menu is the one place where the language can change after the first run.
    LanguageManager::LoadInstance().LanguageSetting(i);
    LabelSetting();
    if (onLanguageChanged) onLanguageChanged();
}

void PauseMain::SetBgmVolume() {
    const float value = bgmSlider->Value();
    SoundManager::SetBgmVolume(value);
    if (BgmManager* music = bgmManager.Get()) music->myAudio->SetVolume(SoundManager::BgmVolume());
    bgmNum->text = FormatInt(VolumePercent(value));
    SoundManager::SetMusicMute(value == 0.0f);
}

void PauseMain::SetSoundVolume() {
    const float value = SoundSlider->Value();
    SoundManager::SetSoundVolume(value);
    if (SoundManager* sounds = soundManager.Get()) sounds->myAudio->SetVolume(SoundManager::SoundVolume());
    effectNum->text = FormatInt(VolumePercent(value));
    SoundManager::SetSoundMute(value == 0.0f);
}

void PauseMain::ClickSoundForVolume() { PlayEffect(7); }

void PauseMain::GameRuleClicker() {
    gameruleOn = !gameruleOn;
    PlayEffect(7);
    GameRuleScreen->SetActive(gameruleOn);
    if (gameruleOn && gameRulesManager) gameRulesManager->Startfonction();
}

}  // namespace sandtown
