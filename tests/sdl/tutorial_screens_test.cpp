// The second tutorial drawn offscreen for a person to look at, in each of the four
// languages: a guide over the small start page, the region map, slides with their captions,
// the practice board before and after the exercises, and the mark on the options.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/sdl/platform.h"
#include "engine/ui.h"
#include "story/dialog.h"
#include "story/tuto_sand_manager.h"
#include "story/tutorial_two_manager.h"
#include "story/tutorial_two_steps.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

class TutorialScreensTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string error;
        platform = engine::sdl::Platform::Create(game.world, {.offscreen = true}, error);
        ASSERT_NE(platform, nullptr) << error;
        dir = std::filesystem::path(::testing::TempDir()) / "sandtown-screenshots";
        std::filesystem::create_directories(dir);
        static constexpr const char* kLanguages[] = {"Korean", "English", "French", "Japanese"};
        game.world.Prefs().SetString("NowLanguage", kLanguages[GetParam()]);
        game.world.LoadSceneNow("TutorialScene2");
        game.frames.RunSeconds(1.0);
    }
    Dialog& Player() { return *game.world.FindObjectOfType<Dialog>(); }
    TutorialTwoManager& Steps() { return *game.world.FindObjectOfType<TutorialTwoManager>(); }
    bool FullScript() { return Player().sentences.size() > 1; }
    // Moves on from line `now` (by default where it was left) to `line` and lets it type out.
    // The French script holds a single line, so there
    // the steps up to that line are taken directly.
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
    void Shot(const std::string& name) {
        static constexpr const char* kSuffixes[] = {"-ko", "-en", "-fr", "-ja"};
        std::string error;
        const auto file = dir / ("tutorial-" + name + kSuffixes[GetParam()] + ".png");
        ASSERT_TRUE(platform->SaveScreenshot(file.string(), error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 15000u) << name;
    }

    testing::GameWorld game;
    std::unique_ptr<engine::sdl::Platform> platform;
    std::filesystem::path dir;
    int reached = 0;
};

TEST_P(TutorialScreensTest, TheTourFromTheStartPageToThePracticeVillage) {
    GoTo(4);
    Shot("start-page-guide");
    GoTo(11);
    Shot("region-map");
    GoTo(15);
    Shot("village-info");
    GoTo(20);
    Shot("stats-slide");
    GoTo(63);
    Shot("shop-slide");
    GoTo(99);
    Shot("board-slide");
    GoTo(101);
    Shot("areas-slide");
    GoTo(110);
    Tap("Canvas/DialogButton");
    Tap("Canvas/Tutorial/WizardCellGuide");
    Shot("practice-before");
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
    Shot("practice-after");
    GoTo(131);
    Shot("options-guide");
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, TutorialScreensTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace sandtown
