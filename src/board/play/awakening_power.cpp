// Awakening badges.
#include "board/play/awakening_power.h"

namespace sandtown {

void ShowAwakeningBadge(engine::Object& badge, const std::array<engine::Sprite, 4>& sprites, int power) {
    badge.SetActive(power != 0);
    if (power < 1 || power > 4) return;
    if (auto* picture = badge.GetComponent<engine::Image>()) picture->sprite = sprites[power - 1];
}

}  // namespace sandtown
