// The grade from broken streams, and the head-up display in three languages.
#include "board/play/marathon_manager.h"
#include "board/play/ui_manager.h"
#include "foundation/language_manager.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

// Sets the counters and modes that the head-up display reads, runs one frame and compares its
// texts, bar and pictures. The frame between a change and its check is essential, because the
// display takes over new values as frames run. Grade, language and marathon are switched on a
// board that stays loaded, so the tests also show that the display follows such changes without a
// reload.
class HudTest : public testing::BoardFixture {
protected:
    // Both values are static and do not vanish with the fixture, so they are put back here for the
    // tests that follow.
    void TearDown() override {
        MarathonManager::MarathonMode = false;
        VariableManager::BrokenManaCount = 0;
    }
    UIManager& Hud() { return *game.world.FindObjectOfType<UIManager>(); }
};

TEST_F(HudTest, GradeAndBarFollowTheBrokenStreamsInBothModes) {
    LoadChapter(1);
    // The normal bar is (9 - broken) / 9 and the marathon bar (3 - broken) / 3, both stopping at
    // 0: two broken streams give 7/9 and 1/3. The grades run in opposite directions, from 1 up to
    // 6 normally and from 3 down to 0 in a marathon. The row with 40 checks that both ends hold.
    const struct {
        int broken;
        int grade, marathonGrade;
        float bar, marathonBar;
    } rows[] = {
        {0, 1, 3, 1.0f, 1.0f},       {1, 2, 2, 8 / 9.0f, 2 / 3.0f}, {2, 3, 1, 7 / 9.0f, 1 / 3.0f},
        {3, 3, 0, 6 / 9.0f, 0.0f},   {4, 4, 0, 5 / 9.0f, 0.0f},     {6, 5, 0, 3 / 9.0f, 0.0f},
        {8, 5, 0, 1 / 9.0f, 0.0f},   {9, 6, 0, 0.0f, 0.0f},         {10, 6, 0, 0.0f, 0.0f},
        {11, 6, 0, 0.0f, 0.0f},      {40, 6, 0, 0.0f, 0.0f},
    };
    for (const auto& row : rows) {
        VariableManager::BrokenManaCount = row.broken;
        // The row before left the marathon on, so the mode is set again before the normal values
        // are read.
        MarathonManager::MarathonMode = false;
        game.frames.RunFrames(1);
        EXPECT_EQ(Variables().TownLevel(), row.grade) << row.broken;
        EXPECT_EQ(Hud().TownLevelDisplayer->text, std::to_string(row.grade));
        // Ninths and thirds have no exact float value, hence the tolerance.
        EXPECT_NEAR(Hud().QualityBar->fillAmount, row.bar, 1e-6) << row.broken;
        MarathonManager::MarathonMode = true;
        game.frames.RunFrames(1);
        EXPECT_EQ(Variables().TownLevel(), row.marathonGrade) << "marathon " << row.broken;
        EXPECT_NEAR(Hud().QualityBar->fillAmount, row.marathonBar, 1e-6) << "marathon " << row.broken;
    }
}

TEST_F(HudTest, CountersAreaLineAndLabelsInEachLanguage) {
    // These two numbers make up the "2 / 3" that the area line must show in each language.
    VariableManager::NowPhaseNumber = 2;
    VariableManager::LoadInstance().SetMaxPhaseNumber(3);
    LoadChapter(2, 1, 3);
    // In the row for language 0 the pictures carry the button labels, so the texts must be empty.
    // One flag checks both sides: text and pictures must not appear together.
    const struct {
        int language;
        const char* phase;
        const char* rangers;
        bool koreanPictures;
    } languages[] = {
        {1, "Area : 2 / 3", "Send\nRangers", false},
        {3, "区域 :2 / 3", "調査団を派遣", false},
        {0, "구역 : 2 / 3", "", true},
    };
    for (const auto& language : languages) {
        LanguageManager::LoadInstance().LanguageSetting(language.language);
        game.frames.RunFrames(1);
        UIManager& hud = Hud();
        EXPECT_EQ(hud.PhaseDisplayer->text, language.phase);
        EXPECT_EQ(hud.sendrangers->text, language.rangers);
        EXPECT_EQ(hud.sendconstructors->text.empty(), language.koreanPictures);
        for (const auto& picture : hud.KoreanTextImg) EXPECT_EQ(picture->ActiveSelf(), language.koreanPictures);
        EXPECT_EQ(hud.sendrangers->font, LanguageManager::LoadInstance().FontChangeFonction());
        // Houses and rangers are compared with the live variables, while 3 monsters and 5 streams
        // are fixed numbers that the loaded board has to deliver.
        EXPECT_EQ(hud.HouseDisplayer->text, std::to_string(Variables().LeftHouse));
        EXPECT_EQ(hud.MonsterDisplayer->text, "3");
        EXPECT_EQ(hud.ManaStreamDisplayer->text, "5");
        EXPECT_EQ(hud.RangerCountDisplayer->text, std::to_string(Variables().RangerCount()));
    }
}

TEST_F(HudTest, AMarathonShowsTheHousesBuiltInsteadOfTheArea) {
    LoadChapter(1);
    // The mode is turned on only after the chapter has loaded, and one frame must be enough to
    // replace the area line with the house count.
    MarathonManager::MarathonMode = true;
    MarathonManager::MarathonHouse = 37;
    LanguageManager::LoadInstance().LanguageSetting(1);
    game.frames.RunFrames(1);
    EXPECT_EQ(Hud().PhaseDisplayer->text, "Houses : 37");
}

}  // namespace
}  // namespace sandtown
