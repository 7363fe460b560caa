// The result panel's character picture, taken from the stage info panel's pictures.
#include <string>

#include "board/play/marathon_manager.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

class ResultPanelTest : public testing::BoardFixture {
protected:
    void SetUp() override {
        CharacterScript::LoadInstance().BaseCharacterSettingPractice();
        CharacterScript::LoadInstance().SetFirstStart(1);
        MarathonManager::MarathonMode = false;
    }
    void TearDown() override { MarathonManager::MarathonMode = false; }
};

TEST_F(ResultPanelTest, ShowsTheEquippedCharacterOrTheMarathonsOwn) {
    const struct {
        bool marathon;
        int chapter, equipped;
        const char* picture;
    } cases[] = {{false, 2, 3, "Character3"}, {false, 4, 0, "Character0"}, {true, 6, 3, "Character5"}, {true, 1, 4, "Character0"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.picture);
        GlobalScript::Instance().ReadCharacterData(test.equipped)->SetInt(CharacterRecord::Owned, 1);
        CharacterScript::LoadInstance().SaveData();
        CharacterScript::LoadInstance().SetNowCharacterNum(test.equipped);
        VariableManager::LoadInstance().SetNowStage(test.chapter * 10 + (test.marathon ? 9 : 1));
        VariableManager::NowPhaseNumber = 1;
        VariableManager::BrokenManaCount = 0;
        MarathonManager::MarathonMode = test.marathon;
        LoadChapter(test.chapter);
        // A marathon ends when its lives are gone, a stage when its houses are built.
        if (test.marathon) VariableManager::BrokenManaCount = 3;
        else Variables().LeftHouse = 0;
        game.frames.RunFrames(2);
        ASSERT_TRUE(At("Canvas/Pop").ActiveSelf());
        EXPECT_EQ(At("Canvas/Pop/Character").GetComponent<engine::Image>()->sprite.name, test.picture);
    }
}

}  // namespace
}  // namespace sandtown
