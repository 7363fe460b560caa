/*
 * Rewrites the board's figures from the shared managers each frame, so a changed counter needs no
 * signal to show. Start must run first, as it sets the variableManager that Update reads.
 * StartTextSetting runs inside Update, so a language change reaches the labels on the next frame.
 */
#include "board/play/ui_manager.h"

#include <algorithm>

#include "board/play/marathon_manager.h"
#include "board/play/sand_script.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/variable_manager.h"

namespace sandtown {

void UIManager::Start() {
    VariableManager& variables = VariableManager::LoadInstance();
    if (SandObject) sandLayerManager = SandScriptOfChapter(*SandObject, variables.NowChapter());
    variableManager = &variables;
    // Holds only until the first Update, which writes the labelled line or the marathon's house
    // count.
    PhaseDisplayer->text =
        FormatInt(VariableManager::NowPhaseNumber) + " / " + FormatInt(variables.MaxPhaseNumber());
}

void UIManager::Update() {
    const VariableManager& variables = *variableManager;
    ManaStreamDisplayer->text = FormatInt(variables.ManaPoint);
    HouseDisplayer->text = FormatInt(variables.LeftHouse);
    MonsterDisplayer->text = FormatInt(variables.LeftMonster);
    RangerCountDisplayer->text = FormatInt(variables.LeftRangeCount);
    StartTextSetting();

    const LanguageManager& texts = LanguageManager::LoadInstance();
    // The bar is empty at 3 broken in a marathon and at 9 otherwise: 3 broken leave (9 - 3) / 9,
    // about 0.67, on a stage but 0 in a marathon. The clamp keeps higher counts at 0.
    const float broken = static_cast<float>(VariableManager::BrokenManaCount);
    if (MarathonManager::MarathonMode) {
        QualityBar->fillAmount = std::clamp((3.0f - broken) / 3.0f, 0.0f, 1.0f);
        PhaseDisplayer->text = texts.Houses() + FormatInt(MarathonManager::MarathonHouse);
    } else {
        QualityBar->fillAmount = std::clamp((9.0f - broken) / 9.0f, 0.0f, 1.0f);
        PhaseDisplayer->text =
            texts.Phase() + FormatInt(VariableManager::NowPhaseNumber) + " / " + FormatInt(variables.MaxPhaseNumber());
    }
    TownLevelDisplayer->text = FormatInt(variables.TownLevel());
}

void UIManager::StartTextSetting() {
    LanguageManager& texts = LanguageManager::LoadInstance();
    const engine::FontRef font = texts.FontChangeFonction();
    for (engine::Text* label : {quality.Get(), sendconstructors.Get(), sendrangers.Get(), PhaseDisplayer.Get()})
        if (label) label->font = font;
    quality->text = texts.Quality();
    // Korean blanks both button labels and shows the pictures; other languages do the reverse, so
    // the two do not overlap.
    const bool korean = texts.NowLanguage() == "Korean";
    for (const auto& picture : KoreanTextImg)
        if (picture) picture->SetActive(korean);
    sendconstructors->text = korean ? "" : texts.SendConstructors();
    sendrangers->text = korean ? "" : texts.SendRangers();
}

}  // namespace sandtown
