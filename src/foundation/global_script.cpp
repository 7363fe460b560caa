#include "foundation/global_script.h"

#include "engine/world.h"
#include "foundation/character_script.h"

namespace sandtown {

GlobalScript& GlobalScript::Instance() {
    if (GlobalScript* live = current.Get()) return *live;
    engine::World& world = engine::World::Current();
    engine::Object& object = world.CreateObject("GlobalScript");
    GlobalScript& holder = object.AddComponent<GlobalScript>();
    world.DontDestroyOnLoad(object);
    container = &object;
    current = &holder;
    holder.FillRecords();
    return holder;
}

// The records are filled when the holder is made, not when it starts: the first access is
// often a start call of another component (a board's awakening power, a stage screen's
// summary), and the holder's own start only comes after that call has returned.
void GlobalScript::FillRecords() {
    CharacterScript& characters = CharacterScript::LoadInstance();
    if (characters.FirstStart() != 0) {
        characters.LoadData();
        return;
    }
    // Nothing saved yet. The roster is saved once, by the start page's first run or else by
    // this holder's start; until then it is only the working copy.
    for (int i = 0; i < 6; ++i) RecordOf(i) = RosterRecord(i);
}

void GlobalScript::Start() {
    CharacterScript& characters = CharacterScript::LoadInstance();
    if (characters.FirstStart() != 0) return;
    characters.BaseCharacterSettingPractice();
    characters.SetFirstStart(1);
}

CharacterRecord& GlobalScript::RecordOf(int i) {
    std::array<CharacterRecord*, 6> records{&Character1Data, &Character2Data, &Character3Data,
                                            &Character4Data, &Character5Data, &Character6Data};
    return *records.at(i);
}

CharacterRecord* GlobalScript::ReadCharacterData(int i) {
    if (i < 0 || i > 5) return nullptr;
    CharacterRecord& record = RecordOf(i);
    if (record.Float(CharacterRecord::Exp) > 100.0f) record.Set(CharacterRecord::Exp, "100");
    return &record;
}

}  // namespace sandtown
