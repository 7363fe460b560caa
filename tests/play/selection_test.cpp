// Selecting covers: the three rules, their sounds, and covers that ignore taps.
#include "support/board_fixture.h"

namespace sandtown {
namespace {

class SelectionTest : public testing::BoardFixture {
protected:
    // Each test gets a newly loaded board, on which no cover has been selected yet.
    void SetUp() override { LoadChapter(1); }
};

TEST_F(SelectionTest, TheFirstTapSelectsAndShowsBothButtons) {
    EXPECT_FALSE(Player().RangersButton->ActiveSelf()) << "hidden at the start of an area";
    TapCover(0);
    EXPECT_EQ(Board().NowCheckedObjReturn(), Board().Sands[0].Get());
    EXPECT_TRUE(Highlighted(0));
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(Sounds(), std::vector<int>{17});
    // The flag is true until a first cover has been selected and false from then on.
    EXPECT_FALSE(Board().FirstClickReturn());
}

TEST_F(SelectionTest, TappingAnotherHiddenCoverMovesTheSelection) {
    TapCover(0);
    TapCover(1);
    EXPECT_EQ(Board().SearchRealNumber(), 1);
    EXPECT_FALSE(Highlighted(0));
    EXPECT_TRUE(Highlighted(1));
    // Reading the sounds also clears them, so the repeated tap below is checked against a single
    // 17.
    EXPECT_EQ(Sounds(), (std::vector<int>{17, 17}));
    // The same cover again: a sound, both buttons, still selected.
    Player().RangersButton->SetActive(false);
    TapCover(1);
    EXPECT_EQ(Board().SearchRealNumber(), 1);
    EXPECT_TRUE(Highlighted(1));
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(Sounds(), std::vector<int>{17});
}

TEST_F(SelectionTest, AfterAnActionTheNextTapSelectsAfresh) {
    // The tag is set by hand so that the constructors meet a house and the action ends by clearing
    // the selection.
    Tag({0}, "House");
    TapCover(0);
    TapConstructors();
    EXPECT_EQ(Board().NowCheckedObjReturn(), nullptr);
    EXPECT_TRUE(Board().SecondClickReturn());
    Sounds();
    // Cell 0 is known after the build and would ignore a tap, so the first cover still hidden is
    // looked up. The result is -1 if there is none within the first 100 cells.
    const int hidden = [&] {
        for (int n = 0; n < 100; ++n)
            if (Cover(n).Unknown) return n;
        return -1;
    }();
    TapCover(hidden);
    EXPECT_EQ(Board().SearchRealNumber(), hidden);
    EXPECT_FALSE(Board().SecondClickReturn());
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(Sounds(), std::vector<int>{17});
}

TEST_F(SelectionTest, KnownCoversAndStoneCoversIgnoreTaps) {
    TapCover(44);  // a mana stone, the very first tap of the scene
    EXPECT_EQ(Board().NowCheckedObjReturn(), nullptr);
    // A tap on a stone does not use up the first click: the flag is still true and the next tap on
    // cell 0 selects as the first one would.
    EXPECT_TRUE(Board().FirstClickReturn());
    TapCover(0);
    Cover(5).MakeKnown();
    Sounds();
    TapCover(5);
    // The ignored tap leaves the earlier selection in place instead of clearing it.
    EXPECT_EQ(Board().SearchRealNumber(), 0);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Board().Sands[44]->GetComponent<engine::Image>()->sprite.name, "StoneCover0");
    EXPECT_EQ(Board().Sands[55]->GetComponent<engine::Image>()->sprite.name, "StoneCover3");
}

// The picture depends on a cell's place in its stone. In chapter 2 the pieces 0 and 15 of a 4 by 4
// stone lie three rows and three columns apart: 52 + 3 x 12 + 3 = 91, which fits rows of 12 cells.
// In chapter 4 the lower left piece is one such row below the upper left one, 26 + 12 = 38.
TEST_F(SelectionTest, StoneCoversOfEachChapter) {
    const struct {
        int chapter, cell;
        const char* picture;
    } cases[] = {{4, 26, "StoneCover0"}, {4, 27, "StoneCover1"}, {4, 38, "StoneCover2"}, {4, 117, "StoneCover3"},
                 {6, 91, "StoneCover3"}, {6, 164, "StoneCover0"}, {5, 176, "StoneCoverSingle"},
                 {2, 52, "StoneQuad4_0"}, {2, 91, "StoneQuad4_15"}, {3, 104, "StoneCoverSingle"}};
    for (const auto& test : cases) {
        LoadChapter(test.chapter);
        EXPECT_FALSE(Cover(test.cell).Unknown);
        EXPECT_EQ(Board().Sands[test.cell]->GetComponent<engine::Image>()->sprite.name, test.picture)
            << "chapter " << test.chapter << " cell " << test.cell;
    }
}

}  // namespace
}  // namespace sandtown
