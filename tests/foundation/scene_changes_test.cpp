// Scene changes behind curtains, the logo's timing and the first-run language choice.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui.h"
#include "foundation/company_logo_manager.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

// Drives scene changes by running frames of a simulated world and checks the curtains, the sounds
// and the active scene at chosen moments. A request to SceneManage starts a delayed load, and the
// scene that then opens decides from the static RestartGame flag whether to show its own curtain.
// The logo and language tests follow the same path from a first run's opening scene to the
// language choice. Played effects and log lines are taken out of their queues when read, so each
// check sees only what came since the last one.
class SceneChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is static and outlives the game world, so it is cleared before and after each
        // test; a leftover true would suppress the next scene's curtain.
        SceneManage::RestartGame = false;
        game.StoriesAlreadySeen();
    }
    void TearDown() override { SceneManage::RestartGame = false; }
    SceneManage& Scenes() { return SceneManage::LoadInstance(); }
    void Load(const char* scene) {
        game.world.LoadSceneNow(scene);
        // Throws away the sounds of the load itself, so a test counts only what it triggers.
        SoundManager::TakePlayedEffects();
    }
    // A scene without curtains has no CuttonUp object and counts as not up.
    bool CurtainUp() { return Scenes().CuttonUp && Scenes().CuttonUp->ActiveSelf(); }

    testing::GameWorld game;
};

// Two checks bracket the one-second delay: after 0.95 s the old scene is still active, and 0.1 s
// later, at 1.05 s, the new one is.
TEST_F(SceneChangesTest, AChangeShowsTheClosingCurtainThenLoadsASecondLater) {
    Load("ChooseChapterScene");
    game.frames.RunSeconds(1.0);
    Scenes().Enumchange("StartingScene");
    // The order counts as well: 7 first, then 11. The scene that opens adds a single 11 of its
    // own.
    EXPECT_EQ(SoundManager::TakePlayedEffects(), (std::vector<int>{7, 11}));
    EXPECT_TRUE(Scenes().CuttonDown->ActiveSelf());
    game.frames.RunSeconds(0.95);
    EXPECT_EQ(game.world.ActiveSceneName(), "ChooseChapterScene");
    game.frames.RunSeconds(0.1);
    EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene");
    EXPECT_TRUE(CurtainUp()) << "the new scene opens behind a curtain";
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{11});
    game.frames.RunSeconds(0.8);
    EXPECT_FALSE(CurtainUp());
}

TEST_F(SceneChangesTest, TheSameSceneReloadsAtOnceWithoutACurtainOrASound) {
    Load("ChooseStagerScene");
    game.frames.RunSeconds(1.0);
    Scenes().Enumchange("ChooseStagerScene");
    // Set by the request and still true until the reload; the opening scene uses it to skip its
    // curtain and then clears it, as checked one frame later.
    EXPECT_TRUE(SceneManage::RestartGame);
    game.frames.RunFrames(1);
    EXPECT_EQ(game.world.ActiveSceneName(), "ChooseStagerScene");
    EXPECT_FALSE(CurtainUp());
    EXPECT_FALSE(SceneManage::RestartGame);
    EXPECT_TRUE(SoundManager::TakePlayedEffects().empty());
    // The next change shows both curtains again.
    Scenes().Enumchange("ChooseChapterScene");
    // Just past the delay, early enough that the opening curtain is still showing.
    game.frames.RunSeconds(1.05);
    EXPECT_TRUE(CurtainUp());
}

TEST_F(SceneChangesTest, TheLogoLeavesWithOnlyTheCurtainSoundAndNeverOpensOne) {
    Load("CompanyLogo");
    EXPECT_FALSE(CurtainUp());
    Scenes().Enumchange("StartingScene");
    // Leaving another scene plays 7 before 11; the logo scene must leave out the 7.
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{11});
}

TEST_F(SceneChangesTest, AnUnknownNameChangesNothing) {
    Load("StartingScene");
    game.frames.RunSeconds(1.0);
    // Drops the lines of the loading phase, so the final check can only be met by the refused
    // name.
    engine::Log::Drain();
    Scenes().Enumchange("TutorialScene1");
    EXPECT_FALSE(Scenes().CuttonDown->ActiveSelf());
    EXPECT_TRUE(SoundManager::TakePlayedEffects().empty());
    // Longer than the one-second delay, so a load that had been scheduled by mistake would show.
    game.frames.RunSeconds(1.2);
    EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene");
    EXPECT_FALSE(engine::Log::Drain().empty());
}

TEST_F(SceneChangesTest, ARestartFlagWaitsForASceneWithCurtains) {
    // A SceneManage with no curtain objects bound. It must leave the flag alone, so that the next
    // scene that has curtains still skips its opening one.
    game.world.Scenes().Add("NoCurtains", [](engine::World& world) { world.CreateObject("SceneManage").AddComponent<SceneManage>(); });
    SceneManage::RestartGame = true;
    Load("NoCurtains");
    EXPECT_TRUE(SceneManage::RestartGame);
    Load("ChooseChapterScene");
    EXPECT_FALSE(CurtainUp());
    EXPECT_FALSE(SceneManage::RestartGame);
}

TEST_F(SceneChangesTest, TheLogoFadesInHoldsAndFadesOutFrameByFrame) {
    Load("CompanyLogo");
    CompanyLogoManager& logo = *game.world.FindObjectOfType<CompanyLogoManager>();
    int frames = 0;
    // The limit ends the loop if the flag never clears; the count check then fails instead of the
    // test hanging.
    while (logo.first && frames < 1000) {
        game.frames.RunFrames(1);
        ++frames;
    }
    // 101 frames of fading in, then one second of frame time held.
    EXPECT_EQ(frames, 101 + 61);
    int fadeOut = 0;
    // Starts where the first loop stopped, so the hold is not counted again.
    while (logo.third && fadeOut < 1000) {
        game.frames.RunFrames(1);
        ++fadeOut;
    }
    EXPECT_EQ(fadeOut, 102 + 1);
    EXPECT_TRUE(Scenes().CuttonDown->ActiveSelf());
    // The closing curtain has just come down, so the usual one-second delay applies before the
    // next scene.
    game.frames.RunSeconds(1.05);
    EXPECT_EQ(game.world.ActiveSceneName(), "FirstLanguageScene") << "a first run";
}

TEST_F(SceneChangesTest, TheLanguageChoiceStoresEnglishAtOnceThenThePlayersPick) {
    Load("FirstLanguageScene");
    game.frames.RunSeconds(1.0);  // the opening curtain has risen
    LanguageManager& language = LanguageManager::LoadInstance();
    // Stored before any tap, so leaving the scene early still leaves a language set.
    EXPECT_EQ(language.NowLanguage(), "English");
    engine::Object& start = *game.world.FindObject("Canvas/GameStart");
    EXPECT_FALSE(start.ActiveSelf());
    // The order carries the label check. Korean sets one label and English the other; Japanese and
    // French then change nothing and so still show "Start". Placed right after Korean they would
    // show its label instead.
    const struct {
        int index;
        const char* identifier;
        const char* label;
    } choices[] = {{0, "Korean", "시작"}, {1, "English", "Start"}, {3, "Japanese", "Start"}, {2, "French", "Start"}};
    // The label is looked up while GameStart is still inactive, so the search must reach inactive
    // objects.
    engine::Text& label = *game.world.FindObject("Canvas/GameStart/StartButton/Label")->GetComponent<engine::Text>();
    for (const auto& choice : choices) {
        // Taps the middle of the button on screen instead of calling its handler, so the button's
        // binding is tested too.
        game.world.Tap(game.world.FindObject("Canvas/ChooseLanguage/Language" + std::to_string(choice.index))->WorldRect().Centre());
        EXPECT_EQ(language.NowLanguage(), choice.identifier);
        EXPECT_EQ(label.text, choice.label) << "French and Japanese keep the label they had";
        // The font has to follow each choice, including the two that leave the label text alone.
        EXPECT_EQ(label.font, language.FontChangeFonction());
        EXPECT_TRUE(start.ActiveSelf());
        // Back to the choice, as if the scene were new.
        game.world.FindObject("Canvas/ChooseLanguage")->SetActive(true);
        start.SetActive(false);
    }
}

}  // namespace
}  // namespace sandtown
