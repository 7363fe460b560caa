// The stage start: the counts of a fresh board and the spending of the chosen boosts.
#include "board/play/buff_manager.h"
#include "board/play/marathon_manager.h"
#include "foundation/cash_manager.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

class StageStartTest : public testing::BoardFixture {
protected:
    void TearDown() override { MarathonManager::MarathonMode = false; }
};

TEST_F(StageStartTest, EveryAreaCountsItsBoardAndRefillsTheRangers) {
    VariableManager::LoadInstance().SetRangerCount(14);
    LoadChapter(5, 3, 9);
    const ManaManager& board = Generator();
    EXPECT_EQ(Variables().ManaPoint, 11);
    EXPECT_EQ(Variables().LeftHouse, static_cast<int>(board.Pool2.size()) - 9);
    EXPECT_EQ(Variables().LeftMonster, 9);
    EXPECT_EQ(Variables().LeftRangeCount, 14);
    EXPECT_FALSE(Variables().GameOver);
    int houses = 0;
    for (const auto& cell : board.Pixels) houses += cell->Tag() == "House";
    EXPECT_EQ(Variables().LeftHouse, houses - 8) << "the tagged houses, less the eight stone cells";
}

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

    MarathonManager::LoadInstance().RandomSetting(1);
    LoadChapter(1);
    EXPECT_EQ(CashManager::LoadInstance().Item1(), 2) << "a marathon spends nothing";
}

TEST_F(StageStartTest, MenuScenesSkipTheStageStart) {
    game.world.LoadSceneNow("ShopScene");
    VariableManager& variables = VariableManager::LoadInstance();
    game.frames.RunFrames(1);
    EXPECT_FALSE(variables.manaManager);
    EXPECT_EQ(variables.LeftRangeCount, 0);
}

}  // namespace
}  // namespace sandtown
