// Saving, loading and the first-run roster of the six character records, and the saved
// values that say who is equipped and whether the first run is over.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "foundation/character_record.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

class CharacterScript : public engine::Component, public SceneSingleton<CharacterScript> {
public:
    static constexpr const char* kObjectName = "CharacterScript";

    int NowCharacterNum() const;  // protected, absent 0, stored at most 10
    void SetNowCharacterNum(int value);
    std::string EquippedCharacterName() const;  // protected text, absent "null" (none)
    void SetEquippedCharacterName(std::string_view name);
    int FirstStart() const;  // 0 until the roster has been written
    void SetFirstStart(int value);

    // Saves all six records, enciphered, under "Data0" to "Data5".
    void SaveData();
    // Replaces all six records by the saved ones. A record that is missing, does not
    // decipher, does not hold eleven pieces or holds a number slot that does not parse is
    // replaced by that character's first-run entry, with a log line, and the six are saved
    // again. All six are read before any is replaced.
    void LoadData();
    // Writes the first-run roster into the holder and saves it.
    void BaseCharacterSettingPractice();
    // Equips the character of `record`: its rangers, scale, number and name become the
    // saved equipped values.
    void WriteEquipped(const CharacterRecord& record);
};

// The first-run record of character i (0 to 5).
CharacterRecord RosterRecord(int i);

// The equipped character's record in the holder; IndexError when the saved number is not 0 to 5.
CharacterRecord& EquippedCharacterRecord();

}  // namespace sandtown
