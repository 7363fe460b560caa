/*
 * Collects the pictures of all slots, then paints the current chapter's eight from their stored
 * codes.
 */
#include "menus/crown_manager.h"

#include "foundation/variable_manager.h"

namespace sandtown {

void CrownManager::Start() {
    for (int c = 0; c < 6; ++c)
        for (int j = 0; j < 8; ++j) {
            // An unset slot keeps the picture references it already has.
            if (!cpt[c][j]) continue;
            ChpCrown[c][j] = cpt[c][j]->thisCrown;
            Chpstgs[c][j] = cpt[c][j]->thisHouse;
        }
    VariableManager& variables = VariableManager::LoadInstance();
    const int chapter = variables.NowChapter();
    if (chapter < 1 || chapter > 6) return;
    for (int j = 0; j < 8; ++j) {
        // A code of 10 or more means a crown, and its last digit picks the house: 12 shows the
        // crown and the second house. Digits 4 to 9 leave the house as it is.
        const int code = variables.StageCrownLoad(10 * chapter + j + 1);
        if (auto& crown = ChpCrown[chapter - 1][j]) crown->sprite = code >= 10 ? Crown : Empty;
        auto& house = Chpstgs[chapter - 1][j];
        if (!house) continue;
        const int clears = code % 10;
        if (clears == 0) house->sprite = Empty;
        else if (clears >= 1 && clears <= 3) house->sprite = chpHouses[chapter - 1][clears - 1];
    }
}

}  // namespace sandtown
