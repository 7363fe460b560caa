// Saving, loading and the first-run roster of the six character records, the saved values
// that say who is equipped and whether the first run is over, and the stats screen's tiles.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "foundation/character_detail_panel.h"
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
    // decipher, does not hold eleven pieces, holds a number slot that does not parse or an
    // experience that is not a finite number is replaced by that character's first-run entry,
    // with a log line, and the six are saved again; the stored text of a replaced record is
    // kept first under "Data<i>.damaged" (or "Data<i>.damaged-2" and on, beside earlier ones).
    // All six are read before any is replaced.
    void LoadData();
    // Writes the first-run roster into the holder and saves it.
    void BaseCharacterSettingPractice();
    // Equips the character of `record`: its rangers, scale, number and name become the
    // saved equipped values.
    void WriteEquipped(const CharacterRecord& record);

    // The stats screen's tiles. A manager made on demand has none of these references, so
    // these handlers fail there; the record operations above need only the store.
    // Tile i: shows character i in the panel when owned, marks the tile, offers the Equip button.
    void ClickCharacterFonction(int i);
    // Equips character i when owned; marks its tile as the equipped one either way.
    void EquipCharacterFonction(int i);
    // Developer control: one more grade-1 clear for character 1.
    void TestClicker();

    engine::Ref<CharacterDetailPanel> statSceneManager;  // the stats screen's manager
    std::array<engine::Ref<engine::Object>, 6> CharacterBlackButtons;  // the tiles
    std::array<engine::Ref<engine::Object>, 6> CharacterColorButtons;  // equipped marks
    std::array<engine::Ref<engine::Object>, 6> CharacterChecked;       // selection marks
    engine::Ref<engine::Object> EquipButton;
    engine::Ref<engine::Button> EquipButtonScript;
};

// The first-run record of character i (0 to 5).
CharacterRecord RosterRecord(int i);

// Character i's record in the holder; IndexError when i is not 0 to 5.
CharacterRecord& CharacterRecordAt(int i);

// The equipped character's record in the holder; IndexError when the saved number is not 0 to 5.
CharacterRecord& EquippedCharacterRecord();

}  // namespace sandtown
