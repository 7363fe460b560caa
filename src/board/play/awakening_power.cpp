// Awakening badges and texts.
#include "board/play/awakening_power.h"

#include "foundation/language_manager.h"

namespace sandtown {

// Any nonzero power activates the badge, but the range test must precede the lookup, since power -
// 1 indexes four sprites.
void ShowAwakeningBadge(engine::Object& badge, const std::array<engine::Sprite, 4>& sprites, int power) {
    badge.SetActive(power != 0);
    if (power < 1 || power > 4) return;
    if (auto* picture = badge.GetComponent<engine::Image>()) picture->sprite = sprites[power - 1];
}

// The texts come from the language manager at each call, so a caller must ask again after a
// language change.
std::string AwakeningResultText(int power) {
    const LanguageManager& texts = LanguageManager::LoadInstance();
    switch (power) {
        case 1: return texts.AwakeningResult1();
        case 2: return texts.AwakeningResult2();
        case 3: return texts.AwakeningResult3();
        case 4: return texts.AwakeningResult4();
        default: return {};
    }
}

}  // namespace sandtown
