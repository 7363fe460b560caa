// The result panel's character picture, taken from the stage info panel's pictures, and its
// experience figure.
#include <string>

#include "board/play/marathon_manager.h"
#include "board/play/result_ui_manager.h"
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

// The whole part of the experience; a damaged record's out-of-range figure shows the end of
// the range instead of whatever an undefined conversion gives.
TEST_F(ResultPanelTest, ShowsTheWholePartOfTheExperience) {
    const struct {
        const char* stored;
        const char* shown;
        float bar;
    } cases[] = {{"42.9", "42", 0.42f}, {"100", "100", 1.0f}, {"-1e30", "-2147483648", -2147483648.0f / 100.0f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.stored);
        GlobalScript::Instance().ReadCharacterData(0)->Set(CharacterRecord::Exp, test.stored);
        CharacterScript::LoadInstance().SetNowCharacterNum(0);
        VariableManager::LoadInstance().SetNowStage(11);
        VariableManager::NowPhaseNumber = 1;
        LoadChapter(1);
        Variables().LeftHouse = 0;
        game.frames.RunFrames(2);
        const ResultUIManager& panel = *game.world.FindObjectOfType<ResultUIManager>();
        EXPECT_EQ(panel.textStrings[20], test.shown);
        EXPECT_FLOAT_EQ(panel.expbar->fillAmount, test.bar);
    }
}

}  // namespace
}  // namespace sandtown
