// Level-up gains and awakening draws.
#include "menus/level_up_rules.h"

#include "engine/random.h"
#include "foundation/saturating.h"

namespace sandtown {

// Pass the level being left, not the one reached. Going from 1 to 10 adds 6 to Range and 3 to
// Scale in total.
void LevelUpBonus(CharacterRecord& record, int level) {
    switch (level) {
        case 1: case 3: case 4: case 6: case 7: case 9:
            record.SetInt(CharacterRecord::Range, SaturatingAdd(record.Int(CharacterRecord::Range), 1));
            break;
        case 2: case 5: case 8:
            record.SetInt(CharacterRecord::Scale, SaturatingAdd(record.Int(CharacterRecord::Scale), 1));
            break;
        default:
            break;
    }
}

// The upper bound is exclusive, so 5 is not drawn.
int RollAwakening() { return engine::Random::Range(1, 5); }

}  // namespace sandtown
