// What a level-up gains and what an awakening rolls, shared by the stats screen and the shop.
#pragma once

#include "foundation/character_record.h"

namespace sandtown {

// The manastones that one level-up or one awakening costs on the stats screen.
inline constexpr int LevelUpCost = 100;
// Levels run from 1 to this; a character at the cap awakens instead of levelling.
inline constexpr int kMaxLevel = 10;

// Adds the gain of the level-up from `level` to level + 1 to `record`: Range + 1 from levels 1,
// 3, 4, 6, 7 and 9, Scale + 1 from levels 2, 5 and 8, nothing from any other level.
void LevelUpBonus(CharacterRecord& record, int level);

// Draws an awakening power from the engine's random source: 1 to 4, each as likely.
int RollAwakening();

}  // namespace sandtown
