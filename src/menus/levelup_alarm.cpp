// The full-experience notice.
#include "menus/levelup_alarm.h"

#include "foundation/global_script.h"

namespace sandtown {

void LevelupAlarm::Start() {
    LvupAlarm->SetActive(false);
    // Later than the record holder's own start, which loads the records on a fresh run.
    Invoke("CheckIfLevUp", 0.5f, [this] { CheckIfLevUp(); });
}

void LevelupAlarm::CheckIfLevUp() {
    bool full = false;
    for (int i = 0; i < 6; ++i)
        full = full || GlobalScript::Instance().ReadCharacterData(i)->Text(CharacterRecord::Exp) == "100";
    LvupAlarm->SetActive(full);
}

void LevelupAlarm::EraseAlarm() { LvupAlarm->SetActive(false); }

}  // namespace sandtown
