// Building on a cell: which hidden house neighbours it reveals, and the counters it lowers.
#include <algorithm>

#include "board/play/marathon_manager.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

using testing::RandomGuard;
using testing::ScriptedRandom;

// Builds on single cells of a prepared board and reads back which covers opened and how far the
// house and monster counters fell. The fixture turns the cells around the central stone into
// hidden houses, so a test only tags the exceptions it needs. A build is two steps, selecting the
// cell and then constructing with a scale, where the scale limits how many cells are taken in all,
// the selected one included.
class ConstructionTest : public testing::BoardFixture {
protected:
    void SetUp() override {
        LoadChapter(1);
        // A plain board: every cell outside the stone is a hidden house.
        for (int n = 0; n < 100; ++n)
            if (n < 44 || (n > 45 && n < 54) || n > 55) Cell(n).SetTag("House");
        // The counters are set by hand to round numbers, so an expected value reads as 100 minus
        // the houses built. The board itself has only 96 houses, because the four stone cells are
        // left out.
        Variables().LeftHouse = 100;
        Variables().LeftMonster = 10;
        VariableManager::WizardOn = 0;
    }

    // Construction receives only a scale, so the cell must be made the checked one first.
    void BuildOn(int n, int scale) {
        Board().NowCheckedObjChange(*Board().Sands[n]);
        Board().Construction(scale);
    }
    // Cells come back in ascending order, so expected lists must be sorted. The stone cells are
    // skipped, as they are no result of a build.
    std::vector<int> Revealed() {
        std::vector<int> cells;
        for (int n = 0; n < 100; ++n)
            if (!Cover(n).Unknown && !(n == 44 || n == 45 || n == 54 || n == 55)) cells.push_back(n);
        return cells;
    }
};

TEST_F(ConstructionTest, CornersEdgesAndInnerCellsConsiderTheirNeighbours) {
    // Cells are numbered row by row, ten to a row. Cell 90 shows why edges matter: 90 - 1 = 89 is
    // the end of the row above and not a neighbour, so it must stay hidden.
    const struct {
        int cell;
        std::vector<int> revealed;
    } cases[] = {
        {0, {0, 1, 10, 11}},
        {99, {88, 89, 98, 99}},
        {5, {4, 5, 6, 14, 15, 16}},
        {90, {80, 81, 90, 91}},
        {22, {11, 12, 13, 21, 22, 23, 31, 32, 33}},
    };
    for (const auto& test : cases) {
        // GoogleTest runs SetUp once per test, not per table row, so it is called again here to
        // restore tags and counters. The loop after it hides the covers that the previous row
        // opened.
        SetUp();
        for (int n = 0; n < 100; ++n) Cover(n).Unknown = !(n == 44 || n == 45 || n == 54 || n == 55);
        // Scale 9 is the cell plus its eight possible neighbours, so nothing is left to chance.
        BuildOn(test.cell, 9);
        EXPECT_EQ(Revealed(), test.revealed) << "cell " << test.cell;
        EXPECT_EQ(Variables().LeftHouse, 100 - static_cast<int>(test.revealed.size())) << "cell " << test.cell;
    }
}

TEST_F(ConstructionTest, ScaleOneBuildsOnlyTheCell) {
    BuildOn(22, 1);
    EXPECT_EQ(Revealed(), std::vector<int>{22});
    EXPECT_EQ(Variables().LeftHouse, 99);
    Tag({77}, "Monster");
    // The selected cell uses up the whole scale of 1. It is a monster, so the monster counter
    // falls from 10 to 9 and the houses stay at 99.
    BuildOn(77, 1);
    EXPECT_EQ(Variables().LeftHouse, 99) << "a monster build takes no house with scale 1";
    EXPECT_EQ(Variables().LeftMonster, 9);
    // A scale below 1 still builds the cell: every house build counts.
    BuildOn(88, 0);
    EXPECT_EQ(Variables().LeftHouse, 98);
}

TEST_F(ConstructionTest, AFewHiddenNeighboursAreAllTaken) {
    // Six of the eight neighbours become streams, leaving 23 and 33. Scale 5 would allow four
    // neighbours, but 100 - 3 = 97 shows that only those two and the cell are taken.
    Tag({11, 12, 13, 21, 31, 32}, "ManaStream");
    BuildOn(22, 5);
    EXPECT_EQ(Revealed(), (std::vector<int>{22, 23, 33}));
    EXPECT_EQ(Variables().LeftHouse, 97) << "two neighbours and the cell, not five";
}

TEST_F(ConstructionTest, ManyHiddenNeighboursArePickedByAShuffle) {
    Tag({12, 32}, "ManaStream");  // six hidden houses left around 22: 11 13 21 23 31 33
    // Scripted numbers fix the shuffle. Its order 5, 0, 1, 2 indexes the six candidates in
    // ascending order, giving 33, 11, 13 and 21; with cell 22 that makes five houses, 100 - 5 =
    // 95.
    RandomGuard random(std::make_unique<ScriptedRandom>(std::vector<int>{5, 5, 5, 5, 4, 5}));
    BuildOn(22, 5);
    EXPECT_EQ(Revealed(), (std::vector<int>{11, 13, 21, 22, 33})) << "the shuffle 5 0 1 2 ... picks 33, 11, 13, 21";
    EXPECT_EQ(Variables().LeftHouse, 95);

    Tag({66}, "Monster");
    RandomGuard again(std::make_unique<ScriptedRandom>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    BuildOn(66, 5);
    // The monster's own cell fills one of the five places without being a house, so 95 - 4 = 91.
    EXPECT_EQ(Variables().LeftHouse, 91) << "four neighbours of a monster";
    EXPECT_EQ(Variables().LeftMonster, 9);
}

TEST_F(ConstructionTest, KnownMonsterStreamAndStoneNeighboursAreNeverTaken) {
    Cover(11).MakeKnown();
    Tag({12}, "Monster");
    Tag({13}, "ManaStream");
    BuildOn(34, 9);  // next to the stone cells 44 and 45
    EXPECT_EQ(Revealed(), (std::vector<int>{11, 23, 24, 25, 33, 34, 35, 43}));
    // Cell 34 has eight neighbours, two of them stone, so six and the cell itself are built: 100 -
    // 7 = 93. Cell 11 is listed because it was made known beforehand.
    EXPECT_EQ(Variables().LeftHouse, 93);
    BuildOn(24, 9);
    EXPECT_EQ(Revealed(), (std::vector<int>{11, 14, 15, 23, 24, 25, 33, 34, 35, 43}));
    // Cell 24 is already revealed but counts again as the built cell, so 14, 15 and 24 lower the
    // counter from 93 to 90.
    EXPECT_EQ(Variables().LeftHouse, 90) << "only 14 and 15 were still hidden houses around 24";
}

TEST_F(ConstructionTest, AStreamBuildRevealsOnlyItsCellAndShowsTheBrokenTwin) {
    Tag({22}, "ManaStream");
    // A single name in the list leaves no doubt about which picture the build must show.
    Cell(22).GetComponent<EachPixel>()->RedVer = {"RedTop2"};
    BuildOn(22, 9);
    EXPECT_EQ(Revealed(), std::vector<int>{22});
    EXPECT_EQ(Picture(22), "RedTop2");
    EXPECT_EQ(Variables().LeftHouse, 100);
}

TEST_F(ConstructionTest, TheWizardAppearsOnTheBuildThatRolledIt) {
    VariableManager::WizardOn = 1;
    // The build moves the state from 1 to 2. The second build finds 2, shows no wizard and leaves
    // the state as it is.
    BuildOn(22, 1);
    EXPECT_EQ(VariableManager::WizardOn, 2);
    EXPECT_EQ(Picture(22), "Wizard");
    BuildOn(88, 1);
    EXPECT_NE(Picture(88), "Wizard");
    EXPECT_EQ(VariableManager::WizardOn, 2);
}

TEST_F(ConstructionTest, AMarathonCountsEveryHouseBuilt) {
    MarathonManager::MarathonMode = true;
    Tag({12, 32}, "ManaStream");
    Tag({66}, "Monster");
    BuildOn(22, 9);   // six neighbours and the cell
    BuildOn(66, 3);   // two neighbours of a monster
    // The first build gives 6 + 1 and the second 2, since the monster's cell is no house.
    // LeftHouse falls by the same 9.
    EXPECT_EQ(MarathonManager::MarathonHouse, 9);
    EXPECT_EQ(Variables().LeftHouse, 91);
}

}  // namespace
}  // namespace sandtown
