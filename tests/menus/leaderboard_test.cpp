// The leaderboard: the start page's sign-in reports the first chapter's marathon best and
// opens the view; the stage screen's ranking button shows the view or "coming soon".
#include <gtest/gtest.h>

#include "board/play/marathon_manager.h"
#include "engine/leaderboard_screen.h"
#include "foundation/language_manager.h"
#include "support/scene_fixture.h"

namespace sandtown {
namespace {

constexpr const char* kChapter1Board = "leaderboard_chapter_1_marathon";

class LeaderboardTest : public testing::SceneFixture {
protected:
    void SetUp() override { game.StoriesAlreadySeen(); }
    engine::GameServices& Services() { return game.world.Services(); }
    bool ViewShown() { return game.world.FindObject(engine::kLeaderboardScreenName) != nullptr; }
    void SignInFromTheStartPage() {
        Open("StartingScene");
        Tap("Canvas/LeaderboardButton");
        EXPECT_TRUE(ViewShown()) << "the view opens at once, before the answer";
        game.frames.RunFrames(3);
    }
};

TEST_F(LeaderboardTest, ASignInReportsTheFirstChaptersBestExactlyAndNoOther) {
    for (const int best : {0, 4194303}) {
        MarathonManager::LoadInstance().SetRankChp1(best);
        MarathonManager::LoadInstance().SetRankChp2(77);
        MarathonManager::LoadInstance().SetRankChp6(999);
        SignInFromTheStartPage();
        EXPECT_EQ(Services().BestOf(kChapter1Board), best);
        EXPECT_EQ(Services().Boards().size(), 1u) << "chapters 2 to 6 are never reported";
        ASSERT_TRUE(ViewShown());
        Tap(std::string(engine::kLeaderboardScreenName) + "/Close");
        game.frames.RunFrames(1);
    }
}

TEST_F(LeaderboardTest, AFailedSignInReportsNothing) {
    Services().SetSignInAnswer(false);
    MarathonManager::LoadInstance().SetRankChp1(50);
    SignInFromTheStartPage();
    EXPECT_FALSE(Services().BestOf(kChapter1Board));
}

TEST_F(LeaderboardTest, TheStageScreensRankingButtonShowsTheBoardOnlyInTheFirstChapter) {
    LanguageManager::LoadInstance().LanguageSetting(1);
    for (const int chapter : {1, 4}) {
        VariableManager::LoadInstance().SetNowChapter(chapter);
        VariableManager::LoadInstance().StageBoolSave(10 * chapter + 9, true);
        Open("ChooseStagerScene");
        game.frames.RunFrames(1);
        Tap("Canvas/Chapter" + std::to_string(chapter) + "/Stage9");
        Tap("Canvas/MarathonButton");
        Tap("Canvas/MarathonPop/Panel/RankingPlate/Leaderboard");
        EXPECT_EQ(ViewShown(), chapter == 1) << chapter;
        EXPECT_EQ(At("Canvas/NotReadyPop").ActiveSelf(), chapter != 1) << chapter;
        if (chapter != 1) {
            EXPECT_EQ(Text("Canvas/NotReadyPop/Text"), "Coming Soon");
        }
        if (ViewShown()) {
            Tap(std::string(engine::kLeaderboardScreenName) + "/Close");
            game.frames.RunFrames(1);
            EXPECT_FALSE(ViewShown());
        }
    }
}

}  // namespace
}  // namespace sandtown
