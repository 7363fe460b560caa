// The game's short sound effects, "Effect00" to "Effect17".
#pragma once

#include "engine/resources.h"

namespace sandtown::content::sounds {

inline constexpr int kEffectCount = 18;

// Effect `index` (0 to kEffectCount - 1).
engine::SoundData MakeEffect(int index);

}  // namespace sandtown::content::sounds
