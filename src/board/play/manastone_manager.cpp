/*
 * Keeps the currency as one saved value and copies it into a text element each frame; reads go to
 * the store, so no second copy has to be kept in step.
 */
#include "board/play/manastone_manager.h"

#include <algorithm>

#include "engine/object.h"
#include "foundation/number_text.h"
#include "foundation/saturating.h"
#include "foundation/saved_values.h"

namespace sandtown {

int ManastoneManager::Manastone() const { return saved::ReadInt("Manastone", 0); }
void ManastoneManager::SetManastone(int value) { saved::WriteInt("Manastone", std::min(value, 100000)); }

void ManastoneManager::GoldGain(int level) {
    // From 0, level 12 gives 12, level 13 gives 26 and level 25 gives 75.
    SetManastone(SaturatingAdd(Manastone(), level));
    if (level >= 13) SetManastone(SaturatingAdd(Manastone(), level));
    if (level >= 25) SetManastone(SaturatingAdd(Manastone(), level));
}

void ManaDIsplayer::Start() { mytext = Owner().GetComponent<engine::Text>(); }

void ManaDIsplayer::Update() { mytext->text = FormatInt(ManastoneManager::LoadInstance().Manastone()); }

}  // namespace sandtown
