// The stage tables: set-ups, costs, ranks and the experience share.
#include <gtest/gtest.h>

#include "menus/choose_stage_manager.h"
#include "menus/stage_tables.h"

namespace sandtown {
namespace {

// Checks the stage tables and the small rules built on them by plain calls, with no scene. Stages
// are numbered by chapter and position, so 68 is stage 8 of chapter 6, and numbers outside the
// tables give an empty set-up. The later tests cover the experience share, which goes from a
// character and level to a reference stage and then to a percentage, and the halved fatigue cost.
TEST(StageTables, SetUpsCostsAndIncomes) {
    const struct {
        int stage, streams, monsters, areas, income;
    } stages[] = {{11, 0, 0, 1, 100}, {14, 2, 3, 1, 123}, {15, 2, 4, 2, 132}, {18, 4, 10, 3, 247},
                  {55, 5, 17, 2, 530}, {65, 9, 24, 2, 751}, {68, 11, 36, 3, 1404}, {27, 5, 10, 3, 304}};
    for (const auto& test : stages) {
        const auto setup = SetupOfStage(test.stage);
        // Stops here on an empty set-up, because the checks below dereference it.
        ASSERT_TRUE(setup) << test.stage;
        EXPECT_EQ(setup->extraStreams, test.streams) << test.stage;
        EXPECT_EQ(setup->monsters, test.monsters) << test.stage;
        EXPECT_EQ(setup->areas, test.areas) << test.stage;
        EXPECT_EQ(IncomeOfStage(test.stage), test.income) << test.stage;
    }
    // These lie just outside the valid positions or chapters: 10 and 19 frame chapter 1, and 70
    // follows chapter 6.
    for (int notAStage : {10, 19, 70, 9, 0}) EXPECT_FALSE(SetupOfStage(notAStage)) << notAStage;
    const int costs[] = {10, 12, 14, 17, 21, 25};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(ChapterFatigueCost(c), costs[c - 1]);
    EXPECT_EQ(BaseStreamsOfChapter(5), 8);
    EXPECT_EQ(BaseStreamsOfChapter(6), 4);
}

TEST(StageTables, ExperienceShareFollowsTheRankDistance) {
    // Stages of different chapters can share a rank. Since the share depends on rank distance, 16
    // and 33 count as equally hard although their numbers are far apart.
    EXPECT_EQ(DifficultyRank(16), DifficultyRank(33));
    EXPECT_EQ(DifficultyRank(16), 18);
    const struct {
        int character, level, stage;
        float share;
    } cases[] = {
        {0, 1, 11, 50}, {0, 1, 18, 50}, {5, 10, 45, 0}, {5, 10, 68, 50}, {2, 3, 17, 50},
        {2, 3, 14, 30}, {0, 11, 11, 50}, {3, 1, 11, 20}, {3, 5, 11, 0}, {1, 9, 33, 40},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ExperiencePercentage(ReferenceStage(test.character, test.level), test.stage), test.share)
            << "character " << test.character << " level " << test.level << " stage " << test.stage;
    // A character number past 5 or a level below 1 gives 0 instead of a stage.
    EXPECT_EQ(ReferenceStage(6, 1), 0);
    EXPECT_EQ(ReferenceStage(0, 0), 0);
}

TEST(StageTables, TheFatigueHalvingPowerRoundsUp) {
    // Half of 25 is 12.5 and becomes 13, while 10 halves evenly to 5. Only power 1 halves: powers
    // 0 and 3 leave 25 as it is.
    EXPECT_EQ(ChooseStageManager::FatigueCost(25, 1), 13);
    EXPECT_EQ(ChooseStageManager::FatigueCost(10, 1), 5);
    EXPECT_EQ(ChooseStageManager::FatigueCost(25, 0), 25);
    EXPECT_EQ(ChooseStageManager::FatigueCost(25, 3), 25);
}

}  // namespace
}  // namespace sandtown
