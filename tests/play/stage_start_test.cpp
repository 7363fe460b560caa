// The stage start: the counts of a fresh board and the spending of the chosen boosts.
#include <string>

#include "board/play/buff_manager.h"
#include "board/play/marathon_manager.h"
#include "board/play/reward_manager.h"
#include "foundation/cash_manager.h"
#include "foundation/language_manager.h"
#include "support/board_fixture.h"
#include "support/stored_profile.h"

namespace sandtown {
namespace {

// Loads boards and checks what their start leaves behind: the counts, the item stocks and, for
// boards opened directly by scene name, the chapter, area and awakening power. The plain tests go
// through the fixture's LoadChapter, whereas the parameterised ones load the scene themselves and
// play through three areas in a row. Stocks and boost choices live in managers that outlast a
// scene, so they are set before the first load and followed from area to area.
class StageStartTest : public testing::BoardFixture {};

TEST_F(StageStartTest, EveryAreaCountsItsBoardAndRefillsTheRangers) {
    VariableManager::LoadInstance().SetRangerCount(14);
    LoadChapter(5, 3, 9);
    const ManaManager& board = Generator();
    EXPECT_EQ(Variables().ManaPoint, 11);
    // The pool also holds the nine monsters, so they are taken off to leave the houses; the loop
    // below reaches the same number by another way, from the cell tags.
    EXPECT_EQ(Variables().LeftHouse, static_cast<int>(board.Pool2.size()) - 9);
    EXPECT_EQ(Variables().LeftMonster, 9);
    EXPECT_EQ(Variables().LeftRangeCount, 14);
    EXPECT_FALSE(Variables().GameOver);
    int houses = 0;
    for (const auto& cell : board.Pixels) houses += cell->Tag() == "House";
    EXPECT_EQ(Variables().LeftHouse, houses - 8) << "the tagged houses, less the eight stone cells";
}

// Each load spends one of each item: the stock of 2 goes 1, 0 and then stays at 0, while the stock
// of 5 goes 4, 3, 2.
TEST_F(StageStartTest, ChosenItemsAreSpentAtEveryAreaButNeverBelowNone) {
    CashManager& items = CashManager::LoadInstance();
    BuffManager& boosts = BuffManager::LoadInstance();
    items.SetItem3(2);
    items.SetItem1(5);
    boosts.SetItemScrollUse(1);
    boosts.SetItemRangerUse(1);
    for (int area = 0; area < 3; ++area) LoadChapter(1);
    EXPECT_EQ(CashManager::LoadInstance().Item3(), 0);
    EXPECT_EQ(CashManager::LoadInstance().Item1(), 2);

    // The boosts are still chosen and two of Item1 remain, so a spend in the marathon would show.
    // Item3 could not show it, being at 0 already.
    MarathonManager::LoadInstance().RandomSetting(1);
    LoadChapter(1);
    EXPECT_EQ(CashManager::LoadInstance().Item1(), 2) << "a marathon spends nothing";
}

TEST_F(StageStartTest, MenuScenesSkipTheStageStart) {
    // The frame run after the load gives a stage start its chance to happen; the unbound generator
    // and the zero ranger count show that it did not.
    game.world.LoadSceneNow("ShopScene");
    VariableManager& variables = VariableManager::LoadInstance();
    game.frames.RunFrames(1);
    EXPECT_FALSE(variables.manaManager);
    EXPECT_EQ(variables.LeftRangeCount, 0);
}

// A board opened by name as the first scene of a run (from the command line or the driver),
// with the equipped character's wizard power stored, a stage of three areas and both item
// boosts chosen. The stored chapter is another one, or the board's own.
struct Opening {
    int chapter;
    int stored;
};

class DirectOpeningTest : public testing::BoardFixture, public ::testing::WithParamInterface<Opening> {
protected:
    // Power 4 is what the later checks on the power effect and the wizard possibility of 5 rest
    // on. Both stocks start at 5, enough for three areas without touching zero.
    void SetUp() override {
        CharacterRecord deputy = RosterRecord(1);
        deputy.SetInt(CharacterRecord::Owned, 1);
        deputy.SetInt(CharacterRecord::SuperPower, 4);
        testing::StoreProfile(game.world.Prefs(), deputy);
        LanguageManager::LoadInstance().LanguageSetting(1);
        VariableManager& variables = VariableManager::LoadInstance();
        variables.SetNowChapter(GetParam().stored);
        variables.SetMaxPhaseNumber(3);
        variables.SetMonsterNumber(2);
        CashManager::LoadInstance().SetItem1(5);
        CashManager::LoadInstance().SetItem3(5);
        BuffManager::LoadInstance().SetItemRangerUse(1);
        BuffManager::LoadInstance().SetItemScrollUse(1);
    }

    // Searched for at each call, so no reference is kept from one area to the next. A board must
    // be loaded, since the result is dereferenced at once.
    RewardManager& Reward() { return *game.world.FindObjectOfType<RewardManager>(); }
};

TEST_P(DirectOpeningTest, PlaysAsItsOwnChapterFromAreaOneWithThePowerStarted) {
    const int chapter = GetParam().chapter;
    SceneManage::RestartGame = true;
    game.world.LoadSceneNow("Chapter" + std::to_string(chapter) + "Scene");
    // The stored chapter must give way to that of the opened scene, for instance 2 to 1 in the
    // first case.
    EXPECT_EQ(VariableManager::LoadInstance().NowChapter(), chapter);
    for (int area = 1; area <= 3; ++area) {
        SCOPED_TRACE("area " + std::to_string(area));
        game.frames.RunFrames(1);
        ASSERT_TRUE(Variables().manaManager) << "the chapter's generator is bound";
        EXPECT_GT(Variables().ManaPoint, 0);
        EXPECT_GT(Variables().LeftHouse, 0);
        EXPECT_EQ(Variables().LeftMonster, 2);
        EXPECT_EQ(Text("Canvas/TopBar/Phase"), "Area : " + std::to_string(area) + " / 3");
        EXPECT_TRUE(At("Canvas/SuperPowerEffect").ActiveSelf()) << "the awakening power starts";
        EXPECT_EQ(Player().wizardpossibility, 5);
        EXPECT_EQ(CashManager::LoadInstance().Item1(), 5 - area) << "one of each chosen item per area";
        EXPECT_EQ(CashManager::LoadInstance().Item3(), 5 - area);
        // Ends the area without playing it. The two seconds that follow let the next area load, so
        // the next round finds the area number one higher and the stocks one lower; after the
        // third, the number stays at 3.
        Reward().CheatFunction();
        game.frames.RunSeconds(2.0);
    }
    EXPECT_TRUE(Reward().PopOn) << "the third area ends the stage";
    EXPECT_EQ(VariableManager::NowPhaseNumber, 3);
    EXPECT_EQ(CashManager::LoadInstance().Item1(), 2);
}

// Six cases store a chapter other than the one opened; the last, 3 with 3, covers the two being
// equal.
INSTANTIATE_TEST_SUITE_P(EveryChapter, DirectOpeningTest,
                         ::testing::Values(Opening{1, 2}, Opening{2, 3}, Opening{3, 4}, Opening{4, 5}, Opening{5, 6},
                                           Opening{6, 1}, Opening{3, 3}));

}  // namespace
}  // namespace sandtown
