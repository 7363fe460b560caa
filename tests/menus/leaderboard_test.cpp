// The leaderboard: the start page's sign-in reports the first chapter's marathon best and
// opens the view; the stage screen's ranking button shows the view or "coming soon"; the view
// names the game's boards in the player's language and goes with its scene.
#include <gtest/gtest.h>

#include "board/play/marathon_manager.h"
#include "foundation/language_manager.h"
#include "scenes/leaderboard_view.h"
#include "support/scene_fixture.h"

namespace sandtown {
namespace {

// The board id is spelled out here rather than read from the game, so the tests check the literal
// id that the start page reports to.
constexpr const char* kChapter1Board = "leaderboard_chapter_1_marathon";

// The view is found by name in the world, so a null lookup means that it is gone. Every test
// starts with the stories marked as seen.
class LeaderboardTest : public testing::SceneFixture {
protected:
    void SetUp() override { game.StoriesAlreadySeen(); }
    engine::GameServices& Services() { return game.world.Services(); }
    bool ViewShown() { return game.world.FindObject(kLeaderboardViewName) != nullptr; }
    // Paths are relative to the view's panel: "Board0/Best" is looked up as the view's name
    // followed by "/Panel/Board0/Best".
    std::string ViewText(const std::string& path) { return Text(std::string(kLeaderboardViewName) + "/Panel/" + path); }
    // Checks the view straight after the tap, with no frame run, and only then runs three frames
    // in which the sign-in and the report are answered. Callers can read the services as soon as
    // it returns.
    void SignInFromTheStartPage() {
        Open("StartingScene");
        Tap("Canvas/LeaderboardButton");
        EXPECT_TRUE(ViewShown()) << "the view opens at once, before the answer";
        game.frames.RunFrames(3);
    }
};

TEST_F(LeaderboardTest, ASignInReportsTheFirstChaptersBestExactlyAndNoOther) {
    // Zero is a case of its own: a best of 0 must still be reported, which the board count of 1
    // below proves. The second round reports to the same board, so the count stays 1.
    for (const int best : {0, 4194303}) {
        MarathonManager::LoadInstance().SetRankChp1(best);
        // These bests are not zero, so a report for either chapter would add a second board and
        // break the size check.
        MarathonManager::LoadInstance().SetRankChp2(77);
        MarathonManager::LoadInstance().SetRankChp6(999);
        SignInFromTheStartPage();
        EXPECT_EQ(Services().BestOf(kChapter1Board), best);
        EXPECT_EQ(Services().Boards().size(), 1u) << "chapters 2 to 6 are never reported";
        ASSERT_TRUE(ViewShown());
        Tap(std::string(kLeaderboardViewName) + "/Panel/Close");
        game.frames.RunFrames(1);
    }
}

TEST_F(LeaderboardTest, AFailedSignInReportsNothing) {
    // Set before the tap, so the sign-in meets the refusal. The best of 50 is there to be sent,
    // and the view still opens.
    Services().SetSignInAnswer(false);
    MarathonManager::LoadInstance().SetRankChp1(50);
    SignInFromTheStartPage();
    EXPECT_FALSE(Services().BestOf(kChapter1Board));
}

TEST_F(LeaderboardTest, TheStageScreensRankingButtonShowsTheBoardOnlyInTheFirstChapter) {
    LanguageManager::LoadInstance().LanguageSetting(1);
    for (const int chapter : {1, 4}) {
        VariableManager::LoadInstance().SetNowChapter(chapter);
        // Stage numbers are ten times the chapter plus the slot, so this opens 19 and then 49. It
        // must come before the scene opens, because the screen shows only opened stages.
        VariableManager::LoadInstance().StageBoolSave(10 * chapter + 9, true);
        Open("ChooseStagerScene");
        game.frames.RunFrames(1);
        // The taps depend on each other: slot 9 brings up the marathon button, and that button
        // leads to the pop-up holding the ranking plate.
        Tap("Canvas/Chapter" + std::to_string(chapter) + "/Stage9");
        Tap("Canvas/MarathonButton");
        Tap("Canvas/MarathonPop/Panel/RankingPlate/Leaderboard");
        EXPECT_EQ(ViewShown(), chapter == 1) << chapter;
        EXPECT_EQ(At("Canvas/NotReadyPop").ActiveSelf(), chapter != 1) << chapter;
        if (chapter != 1) {
            EXPECT_EQ(Text("Canvas/NotReadyPop/Text"), "Coming Soon");
        }
        if (ViewShown()) {
            Tap(std::string(kLeaderboardViewName) + "/Panel/Close");
            game.frames.RunFrames(1);
            EXPECT_FALSE(ViewShown());
        }
    }
}

TEST_F(LeaderboardTest, TheViewNamesTheGamesBoardsWithTheirBestsInThePlayersLanguage) {
    struct Row {
        int language;
        const char* title;
        const char* firstRegion;
        const char* thirdRegion;
        const char* marathon;
        const char* best;
    };
    const Row rows[] = {
        {1, "Leaderboards", "Juna fields", "Dodok Desert", "Marathon", "My Best :"},
        {3, "リーダーボード", "ジュナ平原", "ドドク砂漠", "マラソン", "自己ベスト :"},
    };
    for (const Row& row : rows) {
        LanguageManager::LoadInstance().LanguageSetting(row.language);
        MarathonManager::LoadInstance().SetRankChp1(1840);
        Open("StartingScene");
        // The chapter 3 score goes in before the tap, and chapter 1's follows through the page's
        // own sign-in. Board0 is still chapter 1, so rows follow chapter order and not report
        // order.
        Services().SignIn({});
        Services().ReportScore(620, "leaderboard_chapter_3_marathon", {});
        Services().ReportScore(5, "someone_elses_board", {});
        Tap("Canvas/LeaderboardButton");
        game.frames.RunFrames(3);

        SCOPED_TRACE(row.title);
        EXPECT_EQ(ViewText("Title"), row.title);
        EXPECT_EQ(At(std::string(kLeaderboardViewName) + "/Panel/Title").GetComponent<engine::Text>()->font,
                  LanguageManager::LoadInstance().FontChangeFonction());
        // The chapters in order, each board once; a board of no chapter is not shown.
        EXPECT_EQ(ViewText("Board0/Region"), row.firstRegion);
        EXPECT_EQ(ViewText("Board0/Best"), "1840");
        // Rows are numbered by what is shown, not by chapter: chapter 2 has no score, so chapter 3
        // takes Board1.
        EXPECT_EQ(ViewText("Board1/Region"), row.thirdRegion);
        EXPECT_EQ(ViewText("Board1/Best"), "620");
        for (const char* board : {"Board0", "Board1"}) {
            EXPECT_EQ(ViewText(std::string(board) + "/Marathon"), row.marathon);
            EXPECT_EQ(ViewText(std::string(board) + "/BestLabel"), row.best);
        }
        // Three boards were reported but only two belong to chapters, so there is no third row.
        // The "Empty" text must be absent once there are rows.
        EXPECT_FALSE(game.world.FindObject(std::string(kLeaderboardViewName) + "/Panel/Board2"));
        EXPECT_FALSE(game.world.FindObject(std::string(kLeaderboardViewName) + "/Panel/Empty"));
    }
}

TEST_F(LeaderboardTest, TheCloseButtonAndASceneLoadEachTakeTheViewAway) {
    LanguageManager::LoadInstance().LanguageSetting(1);
    Open("StartingScene");
    Tap("Canvas/LeaderboardButton");
    EXPECT_EQ(ViewText("Empty"), "No records yet") << "shown before the first report is answered";
    game.frames.RunFrames(3);
    // Drops the sounds made so far, so the list below holds the close button's 7 alone.
    SoundManager::TakePlayedEffects();
    Tap(std::string(kLeaderboardViewName) + "/Panel/Close");
    EXPECT_FALSE(ViewShown());
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{7});

    // Opened again and left open, so that the scene load is what takes it away.
    Tap("Canvas/LeaderboardButton");
    ASSERT_TRUE(ViewShown());
    Open("ShopScene");
    EXPECT_FALSE(ViewShown());
}

}  // namespace
}  // namespace sandtown
