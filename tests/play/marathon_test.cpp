// The marathon's settings per area, its entry and exit, and the kept best scores.
#include <gtest/gtest.h>

#include "board/play/marathon_manager.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

// Calls the marathon manager directly and reads the settings it writes to the shared variables,
// without loading a scene. RandomSetting either enters a marathon or prepares its next area,
// depending on whether the mode is already on, and ResettingStat leaves it. The mode is static, so
// TearDown switches it off; otherwise a later test's entry would count as a further area.
class MarathonTest : public ::testing::Test {
protected:
    void TearDown() override { MarathonManager::MarathonMode = false; }
    VariableManager& Variables() { return VariableManager::LoadInstance(); }
    MarathonManager& Marathon() { return MarathonManager::LoadInstance(); }

    testing::GameWorld game;
};

TEST_F(MarathonTest, EntryResetsTheRunAndWritesTheFirstArea) {
    // The run's values start out different from what entry must write, so a reset that was left
    // out would show.
    VariableManager::NowPhaseNumber = 4;
    VariableManager::BrokenManaCount = 2;
    VariableManager::MonsterCount = 3;
    VariableManager::WizardOn = 2;
    MarathonManager::MarathonHouse = 55;
    // The mode is still off here, which makes this call an entry: it clears the run and then
    // writes the settings of chapter 1.
    Marathon().RandomSetting(1);
    EXPECT_TRUE(MarathonManager::MarathonMode);
    EXPECT_EQ(VariableManager::NowPhaseNumber, 1);
    EXPECT_EQ(VariableManager::BrokenManaCount, 0);
    EXPECT_EQ(VariableManager::MonsterCount, 0);
    EXPECT_EQ(VariableManager::WizardOn, 0);
    EXPECT_EQ(MarathonManager::MarathonHouse, 0);
    EXPECT_EQ(Variables().MaxPhaseNumber(), 2047);
    EXPECT_EQ(Variables().ManaStreamNumber(), 2);
    EXPECT_EQ(Variables().MonsterNumber(), 4);
    EXPECT_EQ(Variables().RangerCount(), 16);
    EXPECT_EQ(Variables().ConstructionScale(), 7);
}

TEST_F(MarathonTest, LaterAreasGrowDenserWithoutResettingTheRun) {
    // Rangers depend on the chapter alone: 22 in all three rows of chapter 4. Streams and monsters
    // also grow with the area, as chapter 4 goes from 12 to 14 to 15 monsters in areas 2, 3 and 7.
    const struct {
        int chapter, phase, streams, monsters, rangers;
    } rows[] = {{4, 2, 5, 12, 22}, {4, 3, 5, 14, 22}, {4, 7, 6, 15, 22}, {6, 1, 9, 24, 30},
                {6, 40, 11, 36, 30}, {5, 3, 6, 23, 26}, {2, 4, 6, 14, 22}};
    for (const auto& row : rows) {
        // Turning the mode on by hand makes the call below a later area. As an entry it would set
        // the area back to 1 and the houses to 0.
        MarathonManager::MarathonMode = true;
        VariableManager::NowPhaseNumber = row.phase;
        // 12 is a marker that has to survive the call.
        MarathonManager::MarathonHouse = 12;
        Marathon().RandomSetting(row.chapter);
        EXPECT_EQ(Variables().ManaStreamNumber(), row.streams) << row.chapter << "/" << row.phase;
        EXPECT_EQ(Variables().MonsterNumber(), row.monsters) << row.chapter << "/" << row.phase;
        EXPECT_EQ(Variables().RangerCount(), row.rangers);
        EXPECT_EQ(VariableManager::NowPhaseNumber, row.phase);
        EXPECT_EQ(MarathonManager::MarathonHouse, 12);
    }
    // A chapter outside 1 to 6 only turns the mode on.
    MarathonManager::MarathonMode = false;
    // 3 is written beforehand to show that chapter 7 leaves the settings alone although the mode
    // comes on.
    Variables().SetManaStreamNumber(3);
    Marathon().RandomSetting(7);
    EXPECT_TRUE(MarathonManager::MarathonMode);
    EXPECT_EQ(Variables().ManaStreamNumber(), 3);
}

TEST_F(MarathonTest, LeavingGivesTheEquippedCharacterItsOwnValuesBack) {
    CharacterScript& characters = CharacterScript::LoadInstance();
    characters.BaseCharacterSettingPractice();
    CharacterRecord& record = *GlobalScript::Instance().ReadCharacterData(1);
    // Ownership decides whether leaving restores the character's values, and it is the one thing
    // the second half of this test changes.
    record.SetInt(CharacterRecord::Owned, 1);
    record.SetInt(CharacterRecord::Scale, 7);
    characters.SetNowCharacterNum(1);
    Marathon().RandomSetting(3);
    MarathonManager::MarathonHouse = 40;
    Marathon().ResettingStat();
    EXPECT_FALSE(MarathonManager::MarathonMode);
    // 19 is the character's own count. The marathon of chapter 3 writes 22, as the end of this
    // test shows, so the value really was put back.
    EXPECT_EQ(Variables().RangerCount(), 19);
    EXPECT_EQ(Variables().ConstructionScale(), 7);
    EXPECT_EQ(MarathonManager::MarathonHouse, 0);

    // A character not owned keeps what the marathon wrote.
    record.SetInt(CharacterRecord::Owned, 0);
    // The first exit restored 19, so the marathon must be entered again to write 22 before the
    // second exit can show that it stays.
    Marathon().RandomSetting(3);
    Marathon().ResettingStat();
    EXPECT_EQ(Variables().RangerCount(), 22);
}

TEST_F(MarathonTest, BestScoresAreProtectedAndCapped) {
    // A score that was not set yet reads as 0.
    EXPECT_EQ(Marathon().RankChp1(), 0);
    Marathon().SetRankChp3(1234);
    EXPECT_EQ(Marathon().RankChp3(), 1234);
    // The stored string is not the plain number, so a score has to be read through its accessor
    // and not straight from the preferences.
    EXPECT_NE(game.world.Prefs().GetString("RankChp3"), "1234");
    Marathon().SetRankChp6(5000000);
    // 5000000 is above the cap and comes back as 4194303. Rank(6) must reach the same score by its
    // chapter number.
    EXPECT_EQ(Marathon().RankChp6(), 4194303);
    EXPECT_EQ(Marathon().Rank(6), 4194303);
}

}  // namespace
}  // namespace sandtown
