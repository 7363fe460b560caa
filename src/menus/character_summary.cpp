/*
 * Copies the equipped character's data into the screen's widgets in one pass, without keeping any
 * of it, so Show must run again after a change.
 */
#include "menus/character_summary.h"

#include "board/play/awakening_power.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/variable_manager.h"

namespace sandtown {

void CharacterSummary::Show() const {
    const int equipped = CharacterScript::LoadInstance().NowCharacterNum();
    const CharacterRecord* record = &EquippedCharacterRecord();
    LanguageManager& texts = LanguageManager::LoadInstance();
    VariableManager& variables = VariableManager::LoadInstance();

    CharacterNameDisplayer->font = texts.FontChangeFonction();
    CharacterNameDisplayer->text = texts.CharacterName(equipped);
    chrLev->text = record->Text(CharacterRecord::Level);
    FatigueDisplayer->text = record->Text(CharacterRecord::Fatigue);
    ConstructionScaleDisplayer->text = FormatInt(variables.ConstructionScale());
    RangerCountDisplayer->text = FormatInt(variables.RangerCount());
    // The bar is full at 100 experience; 45 gives 0.45.
    ExpBar->fillAmount = record->Float(CharacterRecord::Exp) / 100.0f;
    // A number without a picture leaves the current sprite in place. The size is cast to int so
    // that the comparison stays signed.
    if (equipped >= 0 && equipped < static_cast<int>(characterImageList.size()))
        NowCharacterImage->sprite = characterImageList[equipped];

    ShowAwakeningBadge(*BadgeObj, badgeSprites, record->Int(CharacterRecord::SuperPower));
}

}  // namespace sandtown
