/*
 * Hides the help bubbles at the start, toggles them on a click and writes their words in the
 * player's language.
 */
#include "menus/little_popup.h"

#include "foundation/language_manager.h"
#include "foundation/toggle_panel.h"

namespace sandtown {

void LittlePopup::Awake() {
    for (auto& bubble : Pop)
        if (bubble) bubble->SetActive(false);
}

void LittlePopup::PopOnClicker(int i) { ToggleHelpBubble(Pop, PopOn, i); }

void LittlePopup::ChangeText(int whichtxt) {
    LanguageManager& texts = LanguageManager::LoadInstance();
    engine::Text* target = whichtxt == 0   ? scaletxt.Get()
                           : whichtxt == 1 ? counttxt.Get()
                           : whichtxt == 2 ? fatiguetxt.Get()
                           : whichtxt == 3 ? expbartxt.Get()
                                           : nullptr;
    // An index outside 0 to 3 or an unset label ends here, so the last branch below can only mean
    // 3.
    if (!target) return;
    target->font = texts.FontChangeFonction();
    target->text = whichtxt == 0 ? texts.Scale() : whichtxt == 1 ? texts.Count() : whichtxt == 2 ? texts.Fatigue() : texts.Expbar();
}

}  // namespace sandtown
