// The stage screen's two panels, driven through the real scene: the boost screen, the
// marathon popup, and the rewarded videos that pay for the advert boost and the marathon.
#include <gtest/gtest.h>

#include "board/play/buff_manager.h"
#include "board/play/marathon_manager.h"
#include "foundation/cash_manager.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/sound_manager.h"
#include "support/roster_fixture.h"

namespace sandtown {
namespace {

// Drives the stage screen by tapping objects at their paths, then reads labels, visibility, boost
// keys and played effects to see what each tap did. The fixture opens some stages and gives videos
// short, known times. OpenStages loads the screen for a chapter, OpenBoosts goes on from there to
// the boost panel, and WatchToTheEnd finishes a video that a tap has started. Played effects
// collect in one shared list that is emptied when read, so tests drain it before the taps they
// measure. The boost and the marathon are also checked against each other, since both listen to
// the same video.
constexpr const char* kPanel = "Canvas/BuffScreen/Panel/";
constexpr const char* kMarathon = "Canvas/MarathonPop/Panel/";

// Videos that load in half a second and pay after two, or that never load.
engine::RewardedVideoSettings Videos(bool failLoading = false) {
    engine::RewardedVideoSettings settings;
    // The waits in the tests hang on these two times: OpenStages runs 0.6 seconds to pass the 0.5
    // of loading, and WatchToTheEnd runs 2.1 to pass the 2.0 of playing. Longer times here need
    // longer waits there.
    settings.loadSeconds = 0.5f;
    settings.videoSeconds = 2.0f;
    settings.failLoading = failLoading;
    return settings;
}

class StagePopupsTest : public testing::RosterFixture {
protected:
    // The base set-up runs first and the stage flags are added to what it leaves. The flags 19, 29
    // and 39 belong to the Stage9 entries through which chapters 1, 2 and 3 lead to their
    // marathons. A test that wants failing videos calls Configure again before it opens the
    // screen.
    void SetUp() override {
        RosterFixture::SetUp();
        for (int stage : {11, 12, 19, 21, 29, 31, 39}) Variables().StageBoolSave(stage, true);
        game.world.RewardedVideos().Configure(Videos());
    }

    VariableManager& Variables() { return VariableManager::LoadInstance(); }
    BuffManager& Boosts() { return BuffManager::LoadInstance(); }

    // The stage screen of `chapter`, its videos loaded.
    void OpenStages(int chapter) {
        // The chapter is saved before the scene opens, so the new screen comes up with that
        // chapter's stages to tap.
        Variables().SetNowChapter(chapter);
        Open("ChooseStagerScene");
        // Outlasts the half second of loading, so a video is ready for the first tap. With
        // failLoading set, the same wait ends with none.
        game.frames.RunSeconds(0.6);
        SoundManager::TakePlayedEffects();
    }
    void OpenBoosts() {
        // A stage is picked first, then the start button opens the boost panel. Draining between
        // the two taps leaves only the button's own effect in the list, which the first test reads
        // as a single 7.
        Tap("Canvas/Chapter1/Stage1");
        SoundManager::TakePlayedEffects();
        Tap("Canvas/GameStartButton");
    }
    void Frames(int count) { game.frames.RunFrames(count); }
    bool VideoShowing() { return game.world.FindObject("RewardedVideo") != nullptr; }
    // Needs a video already on screen. A failed ASSERT leaves only this helper, not the calling
    // test, so the later checks of that test still run and fail as well.
    void WatchToTheEnd() {
        ASSERT_TRUE(VideoShowing());
        game.frames.RunSeconds(2.1);
        // The reward is looked at only after the video has been closed and two more frames have
        // run, so callers can check it straight after this helper.
        Tap("RewardedVideo/Close");
        Frames(2);
    }
    std::string Summary() { return Text(std::string(kPanel) + "Explanation"); }
    // The order is advert, scroll, ranger. Tests rely on it when they read Keys()[0] for the
    // advert boost or expect {0, 1, 0} after Tile1 is used.
    std::vector<int> Keys() { return {Boosts().ItemAdUse(), Boosts().ItemScrollUse(), Boosts().ItemRangerUse()}; }
};

TEST_F(StagePopupsTest, OpeningTheBoostScreenClearsTheLastStagesBoosts) {
    // The three keys start at 1, so the zeros expected later can only come from opening the panel.
    Boosts().SetItemAdUse(1);
    Boosts().SetItemScrollUse(1);
    Boosts().SetItemRangerUse(1);
    // The item numbers do not follow the tile numbers: Item3 is counted on Tile1 and Item1 on
    // Tile2. The different counts, 4 and 2, would show a swap.
    CashManager::LoadInstance().SetItem3(4);
    CashManager::LoadInstance().SetItem1(2);
    OpenStages(1);
    OpenBoosts();
    EXPECT_EQ(Keys(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Summary(), "Reward  X 1\nRangers Assemble Off");
    EXPECT_EQ(Text(std::string(kPanel) + "Tile1/Count"), "4");
    EXPECT_EQ(Text(std::string(kPanel) + "Tile2/Count"), "2");
    EXPECT_FALSE(Shown("Canvas/GameStartButton")) << "the stage screen's button waits under the panel";
    EXPECT_TRUE(Shown(std::string(kPanel) + "OkButton"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "GameStartButton"));
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{7});

    Tap(std::string(kPanel) + "Close");
    EXPECT_FALSE(Shown("Canvas/BuffScreen"));
    EXPECT_TRUE(Shown("Canvas/GameStartButton"));
}

TEST_F(StagePopupsTest, ItemBoostsMultiplyTheRewardAndAreRefusedWithoutItems) {
    CashManager::LoadInstance().SetItem3(1);
    CashManager::LoadInstance().SetItem1(0);
    OpenStages(1);
    OpenBoosts();
    SoundManager::TakePlayedEffects();

    // A tile opens its popup even with no items in stock. The refusal comes at the Use button,
    // which changes the summary text but sets no key and no colour.
    Tap(std::string(kPanel) + "Tile2");
    EXPECT_TRUE(Shown(std::string(kPanel) + "UsePop2"));
    Tap(std::string(kPanel) + "UsePop2/Use");
    EXPECT_EQ(Summary(), "Not Enough Item");
    EXPECT_FALSE(Shown(std::string(kPanel) + "Tile2/Color"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "GameStartButton"));
    EXPECT_EQ(Keys(), (std::vector<int>{0, 0, 0}));

    // Taking a boost after a refusal replaces the "Not Enough Item" text with the summary again,
    // now with a factor of 3.
    Tap(std::string(kPanel) + "Tile1");
    Tap(std::string(kPanel) + "UsePop1/Use");
    EXPECT_EQ(Summary(), "Reward  X 3\nRangers Assemble Off");
    EXPECT_TRUE(Shown(std::string(kPanel) + "Tile1/Color"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "UsePop1"));
    EXPECT_EQ(Keys(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(CashManager::LoadInstance().Item3(), 1) << "spent only when the stage starts";
    // Four taps since the drain give four effects in order: Tile2, its refused Use, Tile1, and the
    // accepted Use, which is the one that plays 8.
    EXPECT_EQ(SoundManager::TakePlayedEffects(), (std::vector<int>{7, 7, 7, 8}));

    Tap(std::string(kPanel) + "Tile1");
    EXPECT_TRUE(SoundManager::TakePlayedEffects().empty()) << "a boost taken ignores its tile";
    EXPECT_FALSE(Shown(std::string(kPanel) + "UsePop1"));
}

TEST_F(StagePopupsTest, TheAdvertBoostComesOnlyWithTheVideosReward) {
    CashManager::LoadInstance().SetItem3(1);
    // Set before the screen opens, so that the loading done there already fails.
    game.world.RewardedVideos().Configure(Videos(true));
    OpenStages(1);
    OpenBoosts();
    Tap(std::string(kPanel) + "Tile0");
    Tap(std::string(kPanel) + "UsePop0/Use");
    EXPECT_FALSE(VideoShowing()) << "no video loaded";
    // The tile takes its colour from the press even though no video ran. Whether the boost was
    // paid shows in the key and in the reward factor, which stay at 0 and 1.
    EXPECT_TRUE(Shown(std::string(kPanel) + "Tile0/Color"));
    EXPECT_EQ(Summary(), "Reward  X 1\nRangers Assemble Off");
    EXPECT_EQ(Keys()[0], 0);

    // The same with a video that plays to its end, then Capitalism on top: 2 x 3.
    game.world.RewardedVideos().Configure(Videos());
    // Opening the screen afresh takes up the new video settings, and opening the panel clears the
    // keys, so the first half leaves nothing behind for the second.
    OpenStages(1);
    OpenBoosts();
    Tap(std::string(kPanel) + "Tile0");
    Tap(std::string(kPanel) + "UsePop0/Use");
    WatchToTheEnd();
    EXPECT_TRUE(Boosts().AdUse);
    EXPECT_EQ(Keys()[0], 1);
    EXPECT_FALSE(MarathonManager::MarathonMode) << "the boost's video does not start a marathon";
    Tap(std::string(kPanel) + "Tile1");
    Tap(std::string(kPanel) + "UsePop1/Use");
    // The advert gives 2 and the scroll 3, and the factors multiply: 2 x 3 = 6. Adding them would
    // give 5.
    EXPECT_EQ(Summary(), "Reward  X 6\nRangers Assemble Off");

    // OkButton only brings up the panel's own start button. The stage starts with the second tap.
    Tap(std::string(kPanel) + "OkButton");
    EXPECT_TRUE(Shown(std::string(kPanel) + "GameStartButton"));
    EXPECT_EQ(Text(std::string(kPanel) + "ButtonLabel"), LanguageManager::LoadInstance().TouchToStart());
    Tap(std::string(kPanel) + "GameStartButton");
    // The change of scene takes time, so the name is read only after a little more than a second.
    game.frames.RunSeconds(1.05);
    EXPECT_EQ(game.world.ActiveSceneName(), "Chapter1Scene");
}

TEST_F(StagePopupsTest, AVideoClosedBeforeItsEndPaysNothingNowOrLater) {
    OpenStages(1);
    OpenBoosts();
    Tap(std::string(kPanel) + "Tile0");
    Tap(std::string(kPanel) + "UsePop0/Use");
    ASSERT_TRUE(VideoShowing());
    // Stops halfway through the two-second video, so closing it comes before the reward is due.
    game.frames.RunSeconds(1.0);
    Tap("RewardedVideo/Close");
    game.frames.RunSeconds(0.6);  // the next video loads
    EXPECT_FALSE(Boosts().AdUse);
    EXPECT_EQ(Keys()[0], 0);

    // The marathon's video, watched to the end, pays the marathon alone.
    Tap(std::string(kPanel) + "Close");
    // Goes on in the same scene on purpose. A reward left waiting by the abandoned video would be
    // paid out during the next one and would show up as AdUse.
    Tap("Canvas/Chapter1/Stage9");
    Tap("Canvas/MarathonButton");
    Tap(std::string(kMarathon) + "OkButton");
    Tap(std::string(kMarathon) + "GameStartButton");
    WatchToTheEnd();
    EXPECT_TRUE(MarathonManager::MarathonMode);
    // Both offers hear this video, but only the one that asked for it may pay. The advert test
    // checks the opposite direction.
    EXPECT_FALSE(Boosts().AdUse);
    EXPECT_EQ(Keys()[0], 0);
    game.frames.RunSeconds(1.05);
    EXPECT_EQ(game.world.ActiveSceneName(), "Chapter1Scene");
}

TEST_F(StagePopupsTest, TheMarathonPopupTellsTheChaptersMarathon) {
    // Only chapters 1 and 2 get a best result, and the two differ. Chapter 2 must show 57 and
    // chapter 3 must show 0, so a popup reading another chapter's record is caught.
    MarathonManager::LoadInstance().SetRankChp1(120);
    MarathonManager::LoadInstance().SetRankChp2(57);
    for (int chapter : {2, 3}) {
        OpenStages(chapter);
        Tap("Canvas/Chapter" + std::to_string(chapter) + "/Stage9");
        SoundManager::TakePlayedEffects();
        Tap("Canvas/MarathonButton");
        EXPECT_TRUE(Shown("Canvas/MarathonPop"));
        EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{14});
        if (chapter == 2) {
            EXPECT_EQ(Text(std::string(kMarathon) + "RankingPlate/MyRanking"), "My Best :57");
            // Chapter 2 is checked for its best result alone. Its popup is left open, which does
            // no harm because the next round opens the scene again.
            continue;
        }
        const LanguageManager& texts = LanguageManager::LoadInstance();
        EXPECT_EQ(Text(std::string(kMarathon) + "Rule"), texts.Rule());
        // The label comes from the current language and the range from chapter 3's marathon, so
        // the expected text is put together in the same way.
        EXPECT_EQ(Text(std::string(kMarathon) + "Streams"), texts.ManaStreams() + "4 ~ 10");
        EXPECT_EQ(Text(std::string(kMarathon) + "Monsters"), texts.Monsters() + "6 ~ 14");
        EXPECT_EQ(Text(std::string(kMarathon) + "Length"), texts.ManaLength() + "6 ~ 9");
        EXPECT_EQ(Text(std::string(kMarathon) + "Scale"), "7");
        EXPECT_EQ(Text(std::string(kMarathon) + "Rangers"), "22");
        EXPECT_EQ(Text(std::string(kMarathon) + "CharacterFrame/Name"), texts.CharacterName(2));
        EXPECT_EQ(At(std::string(kMarathon) + "CharacterFrame/Character").GetComponent<engine::Image>()->sprite.name,
                  "Character2");
        EXPECT_EQ(Text(std::string(kMarathon) + "Subtitle"), texts.MarathonExplanation(3));
        EXPECT_EQ(Text(std::string(kMarathon) + "RankingPlate/MyRanking"), "My Best :0");
        EXPECT_EQ(Text(std::string(kMarathon) + "ButtonLabel"), texts.TouchToReady());

        Tap(std::string(kMarathon) + "Close");
        EXPECT_FALSE(Shown("Canvas/MarathonPop"));
        EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{14});
    }
}

TEST_F(StagePopupsTest, TheMarathonStartsOnlyThroughItsVideo) {
    game.world.RewardedVideos().Configure(Videos(true));
    OpenStages(1);
    Tap("Canvas/Chapter1/Stage9");
    Tap("Canvas/MarathonButton");
    Tap(std::string(kMarathon) + "OkButton");
    Tap(std::string(kMarathon) + "GameStartButton");
    Frames(2);
    EXPECT_FALSE(VideoShowing());
    EXPECT_FALSE(MarathonManager::MarathonMode);
    EXPECT_TRUE(Shown("Canvas/MarathonPop")) << "the popup stays open";

    // Ready pressed twice still gives the start button one request for the video.
    game.world.RewardedVideos().Configure(Videos());
    OpenStages(1);
    Tap("Canvas/Chapter1/Stage9");
    Tap("Canvas/MarathonButton");
    Tap(std::string(kMarathon) + "OkButton");
    // Empties the log so that the count below covers only the tap on the start button and the
    // frame after it.
    engine::Log::Drain();
    Tap(std::string(kMarathon) + "GameStartButton");
    Frames(1);
    int opened = 0;
    // Adds 1 for a line whose text matches and 0 for another. Each of the two offers logs the
    // opening, so one video gives 2 and a second one would give 4.
    for (const engine::LogLine& line : engine::Log::Drain()) opened += line.text == "HandleRewardBasedVideoOpened event received";
    EXPECT_EQ(opened, 2) << "one video, heard by the scene's two offers";
    WatchToTheEnd();
    EXPECT_TRUE(MarathonManager::MarathonMode);
}

}  // namespace
}  // namespace sandtown
