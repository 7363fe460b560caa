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
    return holder;
}

void GlobalScript::Start() {
    CharacterScript& characters = CharacterScript::LoadInstance();
    if (characters.FirstStart() == 0) {
        characters.BaseCharacterSettingPractice();
        characters.SetFirstStart(1);
    }
    characters.LoadData();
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
