// A profile past its first run as a new run finds it in the store: the six first-run records,
// the equipped character's changed, and that character equipped. Nothing makes the record
// holder here, so the first scene loaded is the one that makes it.
#pragma once

#include <string>

#include "engine/preferences.h"
#include "foundation/character_record.h"
#include "foundation/character_script.h"
#include "foundation/variable_manager.h"

namespace sandtown::testing {

inline void StoreProfile(engine::PreferenceStore& store, const CharacterRecord& equipped) {
    const int number = equipped.Int(CharacterRecord::Num);
    for (int i = 0; i < 6; ++i)
        store.SetString("Data" + std::to_string(i),
                        VariableManager::Encrypt((i == number ? equipped : RosterRecord(i)).Joined()));
    CharacterScript& characters = CharacterScript::LoadInstance();
    characters.SetFirstStart(1);
    characters.WriteEquipped(equipped);
}

}  // namespace sandtown::testing
