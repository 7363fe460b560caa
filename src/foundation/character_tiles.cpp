// The stats screen's character tiles and Equip button, which CharacterScript carries.
#include "engine/log.h"
#include "foundation/character_script.h"
#include "foundation/saturating.h"
#include "foundation/selection_marks.h"

namespace sandtown {

void CharacterScript::ClickCharacterFonction(int i) {
    // Loading replaces the holder's records with the saved ones, so the panel shows stored values
    // and unsaved changes are gone.
    LoadData();
    EquipButton->SetActive(false);
    const CharacterRecord& record = CharacterRecordAt(i);
    statSceneManager->ShowCharacterPractice(record);
    MarkOnly(CharacterChecked, i);
    // A character not owned still gets the panel and the mark, but the button stays hidden as set
    // above.
    if (record.Text(CharacterRecord::Owned) != "1") return;
    EquipButton->SetActive(i != NowCharacterNum());
    // Each click on an owned tile adds a listener; without this, a press would also equip the
    // characters clicked earlier.
    EquipButtonScript->RemoveAllListeners();
    engine::Ref<CharacterScript> self = this;
    EquipButtonScript->AddListener([self, i] { self->EquipCharacterFonction(i); });
    engine::Log::Info("i Clicked Character.");
}

void CharacterScript::EquipCharacterFonction(int i) {
    statSceneManager->ChangeCharacterPractice(CharacterRecordAt(i));
    MarkOnly(CharacterColorButtons, i);
    SaveData();
    EquipButton->SetActive(false);
    engine::Log::Info("Characer Equipped");
}

void CharacterScript::TestClicker() {
    LoadData();
    CharacterRecord& record = CharacterRecordAt(1);
    // The sum saturates, so a count of 4 becomes 5 but one at the largest int does not overflow.
    record.SetInt(CharacterRecord::PremierCount, SaturatingAdd(record.Int(CharacterRecord::PremierCount), 1));
    SaveData();
    LoadData();
}

}  // namespace sandtown
