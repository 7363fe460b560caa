// The pause screen of a board: its labels and volumes, the board kept out of reach under it,
// the way home, and the rules pages on their sliding strip.
#include <string>
#include <vector>

#include "board/play/marathon_manager.h"
#include "board/play/moving_object.h"
#include "board/play/pause_game.h"
#include "engine/audio.h"
#include "foundation/bgm_manager.h"
#include "foundation/language_manager.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

// It ends in a slash so that a child's name follows directly. Call sites wrap the other half in
// std::string, because two character pointers cannot be added.
constexpr const char* kPanel = "Canvas/PauseScreen/Panel/";
// The closing slash matters here too: a path reported by the world has none, so a comparison with
// this constant must add one first.
constexpr const char* kRules = "Canvas/PauseScreen/GameRuleScreen/";

// The helpers dereference what they find in the current scene, so a test has to load a chapter
// before it calls them.
class PauseScreenTest : public testing::BoardFixture {
protected:
    // The flag is static and outlives the fixture. The test about going home ends with it set to
    // true, which would otherwise reach the next test.
    void TearDown() override { MarathonManager::MarathonMode = false; }

    PauseGame& Pause() { return *game.world.FindObjectOfType<PauseGame>(); }
    MovingObject& Strip() { return *game.world.FindObjectOfType<MovingObject>(); }
    // Sounds() hands over the sounds played so far and empties the list. Draining it here keeps
    // the button's own sound 7 out of what the test checks next.
    void OpenPause() {
        TapAt("Canvas/PauseButton");
        Sounds();
    }
};

TEST_F(PauseScreenTest, OpensInThePlayersLanguageWithTheSavedVolumes) {
    // The language is chosen before the scene is loaded, so the labels below are French from the
    // first time the screen opens.
    LanguageManager::LoadInstance().LanguageSetting(2);
    LoadChapter(1);
    EXPECT_FALSE(At("Canvas/PauseScreen").ActiveSelf());
    TapAt("Canvas/PauseButton");
    EXPECT_TRUE(At("Canvas/PauseScreen").ActiveSelf());
    EXPECT_EQ(Sounds(), std::vector<int>{7});
    const struct {
        const char* label;
        const char* text;
    } labels[] = {{"Title", "Pause"},
                  {"BgmLabel", "Musique"},
                  {"EffectLabel", "Effets"},
                  {"Rules/Label", "Comment jouer"},
                  {"GoHome/Label", "Changer de village"},
                  {"Back/Label", "Retour au jeu"}};
    // Both the words and the font are checked for each label, so a text that is right but set in
    // another font still fails.
    for (const auto& [label, text] : labels) {
        EXPECT_EQ(Text(kPanel + std::string(label)), text);
        EXPECT_EQ(At(kPanel + std::string(label)).GetComponent<engine::Text>()->font->resourceName, "LiberationSans SDF");
    }
    // Nothing in this test has written a volume yet, so 30 and 50 are the percentages the screen
    // shows without any change by the player.
    EXPECT_EQ(Text(kPanel + std::string("Music/Percent")), "30");
    EXPECT_EQ(Text(kPanel + std::string("Effects/Percent")), "50");

    // Closed and opened again, it reads the saved volumes afresh.
    TapAt(kPanel + std::string("Back"));
    EXPECT_FALSE(At("Canvas/PauseScreen").ActiveSelf());
    // The volume changes while the screen is closed and without touching the slider. 57 can appear
    // below only if opening the screen reads the stored value again.
    SoundManager::SetBgmVolume(0.57f);
    TapAt("Canvas/PauseButton");
    EXPECT_EQ(Text(kPanel + std::string("Music/Percent")), "57");
    EXPECT_FLOAT_EQ(At(kPanel + std::string("Music/Track")).GetComponent<engine::Slider>()->Value(), 0.57f);
}

TEST_F(PauseScreenTest, SlidersWriteTheVolumeTheOutputAndTheMuteFlagOfTheirKind) {
    LoadChapter(1);
    OpenPause();
    // Each row pairs the static getters with the audio source they should drive. The sources are
    // bound as references through the manager instances, so this table has to come after the
    // chapter is loaded.
    const struct {
        const char* row;
        float (*volume)();
        bool (*muted)();
        engine::AudioSource& output;
    } rows[] = {{"Music", SoundManager::BgmVolume, SoundManager::MusicMute, *BgmManager::instance->myAudio},
                {"Effects", SoundManager::SoundVolume, SoundManager::SoundMute, *SoundManager::instance->myAudio}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        const std::string path = kPanel + std::string(row.row);
        engine::Object& track = At(path + "/Track");
        engine::Slider& slider = *track.GetComponent<engine::Slider>();

        // A finger down at the track's left end: a click, then the value 0, which mutes.
        const engine::Rect area = track.WorldRect();
        // The tap lands on the track's left edge at half its height, which stands for the lowest
        // value of the slider.
        game.world.Tap({area.x, area.Centre().y});
        EXPECT_EQ(slider.Value(), 0.0f);
        EXPECT_EQ(Text(path + "/Percent"), "0");
        EXPECT_TRUE(row.muted());
        EXPECT_EQ(row.output.Volume(), 0.0f);
        // Only the first sound is compared, as the tap's click comes before anything else. The
        // call also empties the list for the second row.
        EXPECT_EQ(Sounds().front(), 7);

        // 0.295f lies a little below 0.295, so a hundred times it is just under 29.5 and must show
        // 29. 0.01f times 100 is about 0.99999998 before rounding to single precision; cutting
        // that off directly would show 0 instead of 1.
        const struct {
            float value;
            const char* shown;
        } steps[] = {{0.295f, "29"}, {0.01f, "1"}, {1.0f, "100"}};
        for (const auto& step : steps) {
            slider.SetValue(step.value);
            EXPECT_EQ(Text(path + "/Percent"), step.shown);
            // The tap at the left end muted this row, so the first step also shows that a value
            // above 0 lifts the mute.
            EXPECT_FALSE(row.muted()) << step.value;
            EXPECT_FLOAT_EQ(row.volume(), step.value);
            EXPECT_FLOAT_EQ(row.output.Volume(), step.value);
        }
    }
}

TEST_F(PauseScreenTest, TheBoardCannotBeTappedWhileTheScreenIsOpen) {
    LoadChapter(1);
    OpenPause();
    engine::Object& cover = *Board().Sands[0];
    // The world is tapped directly at the cover's centre because the test needs to know which
    // object took the tap, and here that must not be the cover.
    const engine::TapResult result = game.world.Tap(cover.WorldRect().Centre());
    ASSERT_TRUE(result.hit);
    EXPECT_EQ(result.hit->Path(), "Canvas/PauseScreen");
    EXPECT_EQ(Board().NowCheckedObjReturn(), nullptr);
    EXPECT_TRUE(Sounds().empty());

    TapAt(kPanel + std::string("Back"));
    // The same cover that stayed unselected a moment ago can now be selected, so it was the open
    // screen that stopped the first tap.
    TapCover(0);
    EXPECT_EQ(Board().NowCheckedObjReturn(), &cover);

    // The stage goes on underneath: its per-frame checks can end it while the screen is open.
    OpenPause();
    // With no house left the stage is won, and one frame is enough for the check to notice it
    // under the open screen.
    Variables().LeftHouse = 0;
    game.frames.RunFrames(1);
    EXPECT_TRUE(Variables().GameOver);
}

TEST_F(PauseScreenTest, GoingHomeLeadsToTheVillagesOrOutOfAMarathonToTheStartPage) {
    const struct {
        bool marathon;
        const char* scene;
    } cases[] = {{false, "ChooseStagerScene"}, {true, "StartingScene"}};
    for (const auto& test : cases) {
        MarathonManager::MarathonMode = test.marathon;
        LoadChapter(2);
        OpenPause();
        TapAt(kPanel + std::string("GoHome"));
        // The scene is looked at 1.1 seconds after the tap, since the change need not happen in
        // the frame of the tap itself.
        game.frames.RunSeconds(1.1);
        EXPECT_EQ(game.world.ActiveSceneName(), test.scene) << "marathon " << test.marathon;
    }
}

TEST_F(PauseScreenTest, RulesPagesSlideOnePageAtATimeAndKeepTheirPlace) {
    LanguageManager::LoadInstance().LanguageSetting(1);
    LoadChapter(1);
    OpenPause();
    TapAt(kPanel + std::string("Rules"));
    EXPECT_TRUE(Pause().gameruleOn);
    EXPECT_EQ(Sounds(), std::vector<int>{7});
    game.frames.RunFrames(1);
    const std::string pages = kRules + std::string("PageWindow/Pages/");
    // rfind starting at 0 can match only at the very beginning, so a result of 0 means that the
    // caption starts with these words. The whole caption is printed on failure.
    EXPECT_EQ(Text(pages + "Page0/Caption").rfind("Rangers probe", 0), 0u) << Text(pages + "Page0/Caption");
    EXPECT_EQ(Text(pages + "Page2/Caption").rfind("Mana streams", 0), 0u);

    // Only the arrows that lead to a page are there.
    for (const char* missing : {"Page0/Previous", "Page2/Next"}) EXPECT_EQ(game.world.FindObject(pages + missing), nullptr);

    // The next page's arrow, beyond the window at the screen's edge, is out of reach: it would
    // start a slide to nowhere.
    const engine::Rect hidden = At(pages + "Page1/Previous").WorldRect();
    // The arrow must begin left of the canvas edge, or the point halfway between its left side and
    // that edge would lie outside the screen and the next tap would prove nothing.
    ASSERT_LT(hidden.x, engine::kCanvas.w);
    const engine::TapResult edge = game.world.Tap({(hidden.x + engine::kCanvas.w) / 2, hidden.Centre().y});
    ASSERT_TRUE(edge.hit);
    // The tap falls through to the rules screen itself. Its path comes without a final slash, so
    // one is added to match the constant.
    EXPECT_EQ(edge.hit->Path() + "/", kRules);
    // The strip is still on page 0, which has no page to its left. A slide started here would stay
    // pending with the blocker up.
    EXPECT_FALSE(Strip().GoingLeft);

    TapAt(pages + "Page0/Next");
    // Two frames are far too few for the slide to finish, so the next tap falls in the middle of
    // it.
    game.frames.RunFrames(2);
    // Mid-slide the blocker takes every tap.
    const engine::TapResult caught = game.world.Tap(At(pages + "Page0/Next").WorldRect().Centre());
    ASSERT_TRUE(caught.hit);
    EXPECT_EQ(caught.hit->Name(), "PreventClick");
    game.frames.RunSeconds(2.0);
    EXPECT_EQ(Strip().nowPage, 1);
    // The middle page sits at 0 and the strip must land there exactly, not merely near it.
    EXPECT_EQ(At(kRules + std::string("PageWindow/Pages")).localPosition.x, 0.0f);

    // Closed and opened again, the rules keep their page.
    TapAt(kRules + std::string("Close"));
    EXPECT_FALSE(At(kRules).ActiveSelf());
    TapAt(kPanel + std::string("Rules"));
    // The strip's page survives closing the rules, which is why the next tap uses the arrow of
    // page 1 and not that of page 0.
    EXPECT_EQ(Strip().nowPage, 1);
    TapAt(pages + "Page1/Next");
    game.frames.RunSeconds(2.0);
    EXPECT_EQ(Strip().nowPage, 2);
    TapAt(pages + "Page2/Previous");
    // Each slide gets two seconds to finish before the next arrow is tapped, because the blocker
    // would swallow an earlier tap.
    game.frames.RunSeconds(2.0);
    EXPECT_EQ(Strip().nowPage, 1);
}

}  // namespace
}  // namespace sandtown
