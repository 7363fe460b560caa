// The story scenes drawn offscreen for a person to look at: a narration line, the skip popup,
// lines half typed and typed out, in each of the four languages, and every story picture alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/sdl/platform.h"
#include "engine/ui.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "story/dialog.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

class StoryScreensTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string error;
        platform = engine::sdl::Platform::Create(game.world, {.offscreen = true}, error);
        ASSERT_NE(platform, nullptr) << error;
        dir = std::filesystem::path(::testing::TempDir()) / "sandtown-screenshots";
        std::filesystem::create_directories(dir);
    }
    void Open(const char* scene, int language) {
        static constexpr const char* kLanguages[] = {"Korean", "English", "French", "Japanese"};
        game.world.Prefs().SetString("NowLanguage", kLanguages[language]);
        game.world.LoadSceneNow(scene);
        game.frames.RunSeconds(1.0);
    }
    Dialog& Player() { return *game.world.FindObjectOfType<Dialog>(); }
    void Shot(const std::string& name) {
        std::string error;
        const auto file = dir / (name + ".png");
        ASSERT_TRUE(platform->SaveScreenshot(file.string(), error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 15000u) << name;
    }
    std::string Suffix() const {
        static constexpr const char* kSuffixes[] = {"-ko", "-en", "-fr", "-ja"};
        return kSuffixes[GetParam()];
    }

    testing::GameWorld game;
    std::unique_ptr<engine::sdl::Platform> platform;
    std::filesystem::path dir;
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

}  // namespace
}  // namespace sandtown
