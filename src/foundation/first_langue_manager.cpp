/*
 * Start opens the language choice with the start object hidden; ChangeLanguageButton then applies
 * the picked language, swaps the two objects and restyles the texts.
 */
#include "foundation/first_langue_manager.h"

#include "foundation/language_manager.h"
#include "foundation/sound_manager.h"

namespace sandtown {

void FirstLangueManager::ClearButtons() {
    for (auto& button : LanguageButtons)
        if (button) button->color = engine::Color::Clear();
}

void FirstLangueManager::Start() {
    // Until the player picks, the game speaks English.
    LanguageManager::LoadInstance().LanguageSetting(1);
    ClearButtons();
    ChooseLanguageObj->SetActive(true);
    GameStartObj->SetActive(false);
}

void FirstLangueManager::ChangeLanguageButton(int i) {
    PlayEffect(7);
    ClearButtons();
    // All marks were cleared just before, so at most the picked button shows; an unset reference
    // is skipped.
    if (i >= 0 && i < 4 && LanguageButtons[i]) LanguageButtons[i]->color = engine::Color::White();
    LanguageManager& language = LanguageManager::LoadInstance();
    // Set before the font and text below are asked for, so that both are requested under the new
    // language.
    language.LanguageSetting(i);
    ChooseLanguageObj->SetActive(false);
    GameStartObj->SetActive(true);
    GameStartText->font = language.FontChangeFonction();
    if (i == 0) GameStartText->text = "시작";
    else if (i == 1) GameStartText->text = "Start";
    langue->font = language.FontChangeFonction();
    langue->text = language.Langue();
}

}  // namespace sandtown
