// The story scenes drawn offscreen for a person to look at: a narration line, the skip popup,
// lines half typed and typed out, in each of the four languages, and every story picture alone;
// and the second tutorial along its tour, in the four languages.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "story/dialog.h"
#include "story/tuto_sand_manager.h"
#include "story/tutorial_two_manager.h"
#include "story/tutorial_two_steps.h"
#include "sdl/screenshot_files.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

class StoryScreensTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(shots.Open(game.world)); }
    void Open(const char* scene, int language) {
        static constexpr const char* kLanguages[] = {"Korean", "English", "French", "Japanese"};
        game.world.Prefs().SetString("NowLanguage", kLanguages[language]);
        game.world.LoadSceneNow(scene);
        game.frames.RunSeconds(1.0);
    }
    Dialog& Player() { return *game.world.FindObjectOfType<Dialog>(); }
    void Shot(const std::string& name) { shots.Save(name, 15000u); }
    std::string Suffix() const {
        static constexpr const char* kSuffixes[] = {"-ko", "-en", "-fr", "-ja"};
        return kSuffixes[GetParam()];
    }

    testing::GameWorld game;
    testing::ScreenshotFiles shots;
};

TEST_P(StoryScreensTest, ALineHalfTypedANarrationLineAndTheSkipPopup) {
    Open("StoryScene4", GetParam());
    game.frames.RunSeconds(3.0);
    Shot("story-narration" + Suffix());
    engine::Object* skip = game.world.FindObject("Canvas/SkipButton");
    ASSERT_NE(skip, nullptr);
    game.world.Tap(skip->WorldRect().Centre());
    game.frames.RunFrames(2);
    Shot("story-skip-popup" + Suffix());
    // The French scripts hold their one narration line only.
    if (GetParam() == 2) return;

    Open("StoryScene4", GetParam());
    Player().NextSentence();
    Player().NextSentence();
    game.frames.RunSeconds(0.5);
    Shot("story-mid-line" + Suffix());
    // A portrait on each side, and one of the longest lines of the scripts.
    Open("StoryScene7", GetParam());
    for (int line = 0; line < 50; ++line) Player().NextSentence();
    game.frames.RunSeconds(4.0);
    Shot("story-long-line" + Suffix());
    Open("CharacterStoryScene4", GetParam());
    for (int line = 0; line < 14; ++line) Player().NextSentence();
    game.frames.RunSeconds(3.0);
    Shot("story-red-light" + Suffix());
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, StoryScreensTest, ::testing::Values(0, 1, 2, 3));

class StoryPicturesTest : public StoryScreensTest {};

TEST_F(StoryPicturesTest, EveryStoryPictureAlone) {
    Open("StoryScene4", 1);
    for (const char* hidden : {"Canvas/Portrait0", "Canvas/Portrait1", "Canvas/DialogBox", "Canvas/SkipButton"})
        game.world.FindObject(hidden)->SetActive(false);
    std::vector<std::string> names;
    for (int i = 1; i <= 4; ++i) names.push_back("StoryPrologue" + std::to_string(i));
    for (int i = 1; i <= 7; ++i) names.push_back("StoryRegion" + std::to_string(i));
    for (int i = 0; i <= 2; ++i) names.push_back("StoryJubel" + std::to_string(i));
    names.push_back("StoryRedLight");
    engine::Image& picture = *game.world.FindObject("Canvas/StoryPicture")->GetComponent<engine::Image>();
    for (const std::string& name : names) {
        picture.sprite = {name};
        game.frames.RunFrames(1);
        Shot("story-picture-" + name);
    }
}

class TutorialScreensTest : public StoryScreensTest {
protected:
    TutorialTwoManager& Steps() { return *game.world.FindObjectOfType<TutorialTwoManager>(); }
    bool FullScript() { return Player().sentences.size() > 1; }
    // Moves on from line `now` (by default where it was left) to `line` and lets it type out.
    // The French script holds a single line, so there the steps up to that line are taken
    // directly.
    void GoTo(int line, std::optional<int> now = std::nullopt) {
        if (now) reached = *now;
        for (; reached < line; ++reached) {
            if (FullScript()) {
                Player().NextSentence();
            } else if (const auto step = tutorial_two_steps::StepOfLine(reached + 1)) {
                Steps().Tutorial2Go(*step);
            }
        }
        game.frames.RunSeconds(4.0);
    }
    void Tap(const char* path) {
        engine::Object* object = game.world.FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        game.world.Tap(object->WorldRect().Centre());
        game.frames.RunSeconds(1.0);
    }
    void TutorialShot(const std::string& name) { Shot("tutorial-" + name + Suffix()); }

    int reached = 0;
};

TEST_P(TutorialScreensTest, TheTourFromTheStartPageToThePracticeVillage) {
    Open("TutorialScene2", GetParam());
    GoTo(4);
    TutorialShot("start-page-guide");
    GoTo(11);
    TutorialShot("region-map");
    GoTo(15);
    TutorialShot("village-info");
    GoTo(20);
    TutorialShot("stats-slide");
    GoTo(63);
    TutorialShot("shop-slide");
    GoTo(99);
    TutorialShot("board-slide");
    GoTo(101);
    TutorialShot("areas-slide");
    GoTo(110);
    Tap("Canvas/DialogButton");
    Tap("Canvas/Tutorial/WizardCellGuide");
    TutorialShot("practice-before");
    if (FullScript()) {
        // Each build moves the dialogue on by a line.
        Tap("Canvas/Tutorial/WizardBuildGuide");
        GoTo(120, 111);
        Tap("Canvas/DialogButton");
        Tap("Canvas/Tutorial/LastCellGuide");
        Tap("Canvas/Tutorial/LastBuildGuide");
        GoTo(121, 121);
    } else {
        // The one French line would end the story when the exercise moves the dialogue on.
        Steps().objs.at(TutorialTwoManager::kFirstBuildGuide)->SetActive(false);
        Steps().objs.at(TutorialTwoManager::kOverlay)->SetActive(false);
        Steps().DialogObj->localPosition = Steps().originalPos;
        Steps().tutoSandManager->Wizard();
        Steps().tutoSandManager->Finish();
        game.frames.RunSeconds(1.0);
    }
    TutorialShot("practice-after");
    GoTo(131);
    TutorialShot("options-guide");
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, TutorialScreensTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace sandtown
