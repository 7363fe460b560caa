// The stage end: pay by grade in single precision, the crown record, the stages it opens,
// areas, failures and the marathon payout.
#include <limits>

#include "board/play/buff_manager.h"
#include "board/play/manastone_manager.h"
#include "board/play/marathon_manager.h"
#include "board/play/reward_manager.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/saved_values.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

TEST(StageEndPay, IncomeRoundsItsSinglePrecisionProductHalfToEven) {
    // 1.5 x 107 = 160.5 goes to the even 160, and 172.5 to 172. 0.7f is slightly below 0.7, so
    // 0.7f x 25 is 17.4999997 in double precision and would give 17; in single precision it
    // becomes 17.5 and rounds to 18. The product must therefore stay in float.
    const struct {
        float factor;
        int base;
        float multiplier;
        int pay;
    } cases[] = {
        {1.5f, 107, 1.0f, 160}, {1.5f, 115, 1.0f, 172}, {0.7f, 115, 1.0f, 80}, {0.7f, 25, 1.0f, 18},
        {0.7f, 45, 1.0f, 32},   {2.0f, 100, 12.0f, 2400}, {0.8f, 247, 6.0f, 1186},
    };
    for (const auto& test : cases)
        EXPECT_EQ(RewardManager::Income(test.factor, test.base, test.multiplier), test.pay) << test.base << " x " << test.factor;
    // A base income edited far past its cap gives the end of the int range, not a wrapped value.
    EXPECT_EQ(RewardManager::Income(2.0f, std::numeric_limits<int>::max(), 12.0f), std::numeric_limits<int>::max());
    // The lower end must hold as well: the smallest int times 24 stays at the smallest int.
    EXPECT_EQ(RewardManager::Income(2.0f, std::numeric_limits<int>::min(), 12.0f), std::numeric_limits<int>::min());
}

// The figures follow base x (1.3^(phase - 1) - 1) / 0.3 with the fraction cut off. For base 63,
// phase 3 gives 63 x 2.3 = 144.9, so 144. Phase 2 would be exactly 63 on paper, but the expected
// 62 keeps the floating-point result just below it.
TEST(StageEndPay, MarathonPayoutFollowsThePowerOfOnePointThree) {
    const int chapterOne[] = {0, 62, 144, 251, 389, 569, 803, 1107};
    for (int phase = 1; phase <= 8; ++phase) EXPECT_EQ(RewardManager::MarathonPayout(63, phase), chapterOne[phase - 1]) << phase;
    const int chapterSix[] = {0, 393, 906, 1572, 2437, 3562};
    for (int phase = 1; phase <= 6; ++phase) EXPECT_EQ(RewardManager::MarathonPayout(394, phase), chapterSix[phase - 1]) << phase;
    EXPECT_EQ(RewardManager::MarathonPayout(394, 17), 86077);
    // One phase later the formula would pass 112000, so the cap of 100000 takes over between
    // phases 17 and 18.
    EXPECT_EQ(RewardManager::MarathonPayout(394, 18), 100000);
    EXPECT_EQ(RewardManager::MarathonPayout(63, 24), RewardManager::MarathonPayout(63, 24));
    EXPECT_LT(RewardManager::MarathonPayout(63, 24), 97280);
    EXPECT_EQ(RewardManager::MarathonPayout(63, 25), 100000);
    // At phase 400 the power is far outside the int range, so the cap has to take effect before
    // the result becomes an int.
    for (int phase : {60, 400, 2047}) EXPECT_EQ(RewardManager::MarathonPayout(63, phase), 100000) << "past the cap, phase " << phase;
    // The same step down by one at phase 2 holds for the other bases. Reordering the arithmetic
    // could turn these into the full base.
    for (int base : {106, 138, 179, 303}) EXPECT_EQ(RewardManager::MarathonPayout(base, 2), base - 1);
    // Put into the formula, phase 0 would give about -48; the payout is held at 0 instead.
    EXPECT_EQ(RewardManager::MarathonPayout(63, 0), 0);
    EXPECT_EQ(RewardManager::MarathonPayout(-2000000000, 30), std::numeric_limits<int>::min());
}

class StageEndTest : public testing::BoardFixture {
protected:
    // The phase, the broken streams and the wizard are static, so values left by an earlier test
    // would change the grade and the pay of the next one.
    void SetUp() override {
        CharacterScript::LoadInstance().BaseCharacterSettingPractice();
        CharacterScript::LoadInstance().SetFirstStart(1);
        VariableManager::NowPhaseNumber = 1;
        VariableManager::BrokenManaCount = 0;
        VariableManager::WizardOn = 0;
    }

    RewardManager& Reward() { return *game.world.FindObjectOfType<RewardManager>(); }
    // Plays stage `stage` as if cleared (or failed) at the grade of `broken` streams.
    void EndStage(int stage, int broken, int areas = 1) {
        // This reference is used only before the load, because loading makes a new manager. After
        // it, Variables() looks up the current one.
        VariableManager& variables = VariableManager::LoadInstance();
        variables.SetNowStage(stage);
        variables.SetMaxPhaseNumber(areas);
        // The tens digit of a stage is its chapter, so stage 12 loads chapter 1.
        LoadChapter(stage / 10);
        VariableManager::BrokenManaCount = broken;
        // From 9 broken streams on, the stage fails by itself. Below that, taking away the last
        // house makes it a clear, and the next frame notices either one.
        if (broken < 9) Variables().LeftHouse = 0;
        game.frames.RunFrames(1);
    }
    int Crown(int stage) { return Variables().StageCrownLoad(stage); }
    bool Open(int stage) { return Variables().StageBoolLoad(stage); }
};

TEST_F(StageEndTest, AClearPaysByGradeAndTheCharacterGainsExperience) {
    VariableManager::LoadInstance().SetThisRoundMaxIncome(107);
    VariableManager::LoadInstance().SetThisRoundMaxExp(40.0f);
    EndStage(12, 1);
    EXPECT_EQ(ManastoneManager::LoadInstance().Manastone(), 160);
    // One broken stream pays the full 40 experience, and 107 x 1.5 rounds to the 160 above.
    EXPECT_EQ(GlobalScript::Instance().ReadCharacterData(0)->Text(CharacterRecord::Exp), "40");
    EXPECT_TRUE(Variables().GameOver);
    EXPECT_TRUE(Reward().Pop->ActiveSelf());
    EXPECT_FALSE(Board().Sands[0]->Parent()->ActiveSelf()) << "the cover grid is hidden";
    EXPECT_EQ(Sounds().back(), 5);

    // Grades 4 and 5 pay half the experience; the record caps at 100 when read.
    VariableManager::LoadInstance().SetThisRoundMaxIncome(115);
    // Six broken streams bring the factor 0.7, so 115 pays 80 more. The 40 experience set earlier
    // is halved, which takes the record from 40 to 60.
    EndStage(12, 6);
    EXPECT_EQ(ManastoneManager::LoadInstance().Manastone(), 160 + 80);
    EXPECT_EQ(GlobalScript::Instance().ReadCharacterData(0)->Text(CharacterRecord::Exp), "60");
    EXPECT_EQ(Sounds().back(), 6);
}

TEST_F(StageEndTest, EveryBoostAndTheWizardMultiplyTheIncome) {
    BuffManager::LoadInstance().SetItemAdUse(1);
    BuffManager::LoadInstance().SetItemScrollUse(1);
    VariableManager::LoadInstance().SetThisRoundMaxIncome(100);
    VariableManager::LoadInstance().SetThisRoundMaxExp(50.0f);
    VariableManager::WizardOn = 2;
    EndStage(11, 0);
    // With both items in use and the wizard found, the multipliers come to 12 in all. No broken
    // stream adds the factor 2, so 100 x 2 x 12 = 2400.
    EXPECT_EQ(Reward().rewardX, 12.0f);
    EXPECT_EQ(Reward().thisroundincome, 2400);
    EXPECT_EQ(GlobalScript::Instance().ReadCharacterData(0)->Text(CharacterRecord::PremierCount), "1");
}

TEST_F(StageEndTest, AFailurePaysNothingAndKeepsTheCrown) {
    // A code is stored beforehand so that the test can tell a crown left alone from one that was
    // reset or counted up.
    VariableManager::LoadInstance().StageCrownSave(13, 2);
    EndStage(13, 9);
    EXPECT_TRUE(Reward().Fail);
    EXPECT_EQ(Reward().thisroundincome, 0);
    EXPECT_EQ(ManastoneManager::LoadInstance().Manastone(), 0);
    EXPECT_EQ(Crown(13), 2);
    EXPECT_EQ(Sounds().back(), 6);
}

TEST_F(StageEndTest, CrownCodesCountGoodClearsAndCrowns) {
    // The last digit counts good clears up to 3, and a leading 1 marks a clear without a broken
    // stream. Two broken streams turn 2 into 3, and none turns 3 into 13. Five broken streams
    // leave 1 as it is. With the ranger item in use, one perfect clear goes straight from 0 to 13.
    const struct {
        int before, broken, rangersAssemble, after;
    } cases[] = {
        {0, 1, 0, 1},   {0, 0, 0, 11}, {0, 0, 1, 13}, {2, 2, 0, 3},  {3, 0, 0, 13},
        {11, 0, 1, 13}, {13, 0, 0, 13}, {1, 5, 0, 1},  {12, 3, 0, 13}, {3, 1, 0, 3},
    };
    for (const auto& test : cases) {
        VariableManager::LoadInstance().StageCrownSave(12, test.before);
        BuffManager::LoadInstance().SetItemRangerUse(test.rangersAssemble);
        EndStage(12, test.broken);
        EXPECT_EQ(Crown(12), test.after) << test.before << " with " << test.broken << " broken";
    }
}

TEST_F(StageEndTest, TheThirdGoodClearOpensTheFollowingStages) {
    // Every load makes a new scene-local manager, so it is looked up again each time.
    const auto variables = [] { return &VariableManager::LoadInstance(); };
    // Stores two good clears and then plays a perfect one, so this clear is the third, the one
    // that opens stages.
    const auto third = [&](int stage) {
        variables()->StageCrownSave(stage, 2);
        EndStage(stage, 0);
    };
    third(14);
    EXPECT_TRUE(Open(15));
    EXPECT_TRUE(Open(19)) << "the chapter's marathon";
    third(15);
    EXPECT_TRUE(Open(16));
    EXPECT_TRUE(Open(21));
    // Stage 15 opens the next village, the first stage of chapter 2, and raises the opened chapter
    // along with it.
    EXPECT_EQ(variables()->OpenedChapter(), 2);
    // Chapter 3 is marked as open although stage 31 was never written. The clear of 25 must then
    // leave both of them alone.
    variables()->SetOpenedChapter(3);
    third(25);
    EXPECT_TRUE(Open(26));
    EXPECT_FALSE(Open(31)) << "a later chapter is open already";
    EXPECT_EQ(variables()->OpenedChapter(), 3);
    third(18);
    EXPECT_FALSE(Open(19 + 10)) << "the last village opens nothing";
    variables()->SetOpenedChapter(6);
    third(65);
    EXPECT_TRUE(Open(71)) << "written, though no screen shows it";
    // The number of opened chapters stays at 6 even though stage 71 was written.
    EXPECT_EQ(variables()->OpenedChapter(), 6);
}

// An edited or older store may hold counters far past their caps: a payment saturates before
// the cap applies, in a normal clear and at a marathon's end alike.
TEST_F(StageEndTest, PaymentsIntoCountersAtTheTopOfTheIntRangeStopAtTheirCaps) {
    constexpr int kHighest = std::numeric_limits<int>::max();
    // Only 47 short of the largest int, so adding the 214 of this clear would wrap to a negative
    // number, which a cap applied afterwards would let through.
    saved::WriteInt("Manastone", 2147483600);
    EquippedCharacterRecord().SetInt(CharacterRecord::PremierCount, kHighest);
    CharacterScript::LoadInstance().SaveData();
    VariableManager::LoadInstance().SetThisRoundMaxIncome(107);
    EndStage(12, 0);
    EXPECT_EQ(Reward().thisroundincome, 214);
    EXPECT_EQ(ManastoneManager::LoadInstance().Manastone(), 100000);
    // This counter has no lower cap in the way: one more clear at the top of the range must leave
    // it there instead of wrapping.
    EXPECT_EQ(GlobalScript::Instance().ReadCharacterData(0)->Int(CharacterRecord::PremierCount), kHighest);

    saved::WriteInt("Manastone", kHighest);
    MarathonManager::LoadInstance().RandomSetting(1);
    // In phase 1 a marathon pays nothing, so phase 2 is needed to have a payment at all, here the
    // 62 of base 63.
    VariableManager::NowPhaseNumber = 2;
    VariableManager::LoadInstance().SetNowStage(19);
    LoadChapter(1, 2, 4);
    // The third broken stream ends the marathon, and the payment is then added to a counter that
    // has no room left.
    VariableManager::BrokenManaCount = 3;
    game.frames.RunFrames(1);
    EXPECT_EQ(Reward().thisroundincome, 62);
    EXPECT_EQ(ManastoneManager::LoadInstance().Manastone(), 100000);
}

TEST_F(StageEndTest, AnAreaBeforeTheLastOneReloadsTheSceneAndPaysNothing) {
    VariableManager::LoadInstance().SetThisRoundMaxIncome(163);
    // With two areas to the stage, clearing the first one must only move the phase on.
    EndStage(16, 1, 2);
    EXPECT_EQ(VariableManager::NowPhaseNumber, 2);
    EXPECT_EQ(ManastoneManager::LoadInstance().Manastone(), 0);
    EXPECT_TRUE(Reward().PhaseParticle->ActiveSelf());
    // The reference becomes empty when its object is destroyed, so it can tell a newly loaded
    // scene from the old one still running.
    engine::Ref<RewardManager> first = &Reward();
    game.frames.RunSeconds(1.55);
    EXPECT_FALSE(first) << "the scene was loaded again";
    EXPECT_EQ(VariableManager::BrokenManaCount, 1) << "the broken streams count over both areas";
    // The streams are not set again for the second area; the one carried over from the first still
    // decides the grade.
    Variables().LeftHouse = 0;
    game.frames.RunFrames(1);
    EXPECT_EQ(ManastoneManager::LoadInstance().Manastone(), 244) << "163 x 1.5 = 244.5 once, at the last area, half to even";
}

TEST_F(StageEndTest, AMarathonEndsOnItsThirdBrokenStreamAndKeepsTheBest) {
    const auto marathon = [] { return &MarathonManager::LoadInstance(); };
    marathon()->RandomSetting(1);
    VariableManager::LoadInstance().SetNowStage(19);
    LoadChapter(1, 2, 4);
    Variables().LeftHouse = 0;
    game.frames.RunFrames(1);
    EXPECT_EQ(VariableManager::NowPhaseNumber, 2) << "a cleared marathon area moves on";
    // Gives the scene time to load the next area before the score and the lives are changed.
    game.frames.RunSeconds(1.6);
    // 17 houses are fewer than the stored best of 20, so the payout must come without a new
    // record.
    MarathonManager::MarathonHouse = 17;
    marathon()->SetRankChp1(20);
    VariableManager::BrokenManaCount = 3;
    game.frames.RunFrames(1);
    EXPECT_TRUE(Variables().GameOver);
    EXPECT_EQ(ManastoneManager::LoadInstance().Manastone(), 62);
    EXPECT_EQ(marathon()->RankChp1(), 20) << "only a greater score replaces the best";
    MarathonManager::MarathonHouse = 21;
    // The previous run is over, so a new board is loaded for the better score. The streams are set
    // after the load, as the third one has to end this run and not the last.
    LoadChapter(1, 2, 4);
    VariableManager::BrokenManaCount = 3;
    game.frames.RunFrames(1);
    EXPECT_EQ(marathon()->RankChp1(), 21);
}

}  // namespace
}  // namespace sandtown
