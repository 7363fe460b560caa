// A menu scene fixture for a player past the first run: the six starting records saved,
// character 0 equipped and the interface in English.
#pragma once

#include <string>

#include "engine/object.h"
#include "foundation/character_record.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "support/scene_fixture.h"

namespace sandtown::testing {

class RosterFixture : public SceneFixture {
protected:
    void SetUp() override {
        CharacterScript& characters = CharacterScript::LoadInstance();
        characters.BaseCharacterSettingPractice();
        characters.SetFirstStart(1);
        characters.WriteEquipped(Record(0));
        LanguageManager::LoadInstance().LanguageSetting(1);
        game.frames.RunFrames(1);
    }

    CharacterRecord& Record(int i) { return *GlobalScript::Instance().ReadCharacterData(i); }
    // Changes one slot of character i and saves, as a stage or the shop would.
    void Write(int i, int slot, const std::string& text) {
        Record(i).Set(slot, text);
        CharacterScript::LoadInstance().SaveData();
    }
    // The record as the store holds it now.
    CharacterRecord Saved(int i) {
        CharacterScript::LoadInstance().LoadData();
        return Record(i);
    }
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
};

}  // namespace sandtown::testing
