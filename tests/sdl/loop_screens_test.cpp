// Every screen of the game loop drawn offscreen, in each of the four languages, for a person
// to look at: the logo, the language choice, the start page and its menus, the chapter and
// stage choice with the boost screen and the marathon popup, a board's result panel and the
// credits.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/play/reward_manager.h"
#include "engine/sdl/platform.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

class LoopScreensTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string error;
        platform = engine::sdl::Platform::Create(game.world, {.offscreen = true}, error);
        ASSERT_NE(platform, nullptr) << error;
        dir = std::filesystem::path(::testing::TempDir()) / "sandtown-screenshots";
        std::filesystem::create_directories(dir);
    }
    void Open(const char* scene, double seconds = 1.0) {
        game.world.LoadSceneNow(scene);
        LanguageManager::LoadInstance().LanguageSetting(GetParam());
        game.world.LoadSceneNow(scene);  // again, so every text is set in the language
        game.frames.RunSeconds(seconds);
    }
    void Tap(const std::string& path) {
        engine::Object* object = game.world.FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        game.world.Tap(object->WorldRect().Centre());
        game.frames.RunFrames(2);
    }
    void Shot(const std::string& name) {
        std::string error;
        static constexpr const char* kSuffixes[] = {"-ko", "-en", "-fr", "-ja"};
        const auto file = dir / (name + kSuffixes[GetParam()] + ".png");
        ASSERT_TRUE(platform->SaveScreenshot(file.string(), error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 15000u) << name;
    }

    testing::GameWorld game;
    std::unique_ptr<engine::sdl::Platform> platform;
    std::filesystem::path dir;
};

TEST_P(LoopScreensTest, EveryScreenOfTheLoop) {
    Open("CompanyLogo", 1.5);
    Shot("logo");
    Open("FirstLanguageScene");
    LanguageManager::LoadInstance().LanguageSetting(GetParam());
    Shot("language");
    Tap("Canvas/ChooseLanguage/Language" + std::to_string(GetParam()));
    Shot("language-start");

    Open("StartingScene");
    Shot("start");
    Tap("Canvas/OptionsButton");
    Shot("options");
    Tap("Canvas/PauseScreen/Panel/Rules");
    Tap("Canvas/GameRuleScreen/Page/PageRight");
    Tap("Canvas/GameRuleScreen/Page/PageRight");
    Tap("Canvas/GameRuleScreen/Page/PageRight");
    Shot("rules");

    VariableManager::LoadInstance().SetOpenedChapter(3);
    Open("ChooseChapterScene");
    Tap("Canvas/Chapter2");
    Shot("chapters");
    VariableManager::LoadInstance().StageBoolSave(22, true);
    VariableManager::LoadInstance().StageBoolSave(29, true);
    VariableManager::LoadInstance().StageCrownSave(21, 13);
    VariableManager::LoadInstance().StageCrownSave(22, 1);
    Open("ChooseStagerScene");
    Tap("Canvas/Chapter2/Stage2");
    Shot("stages");
    Tap("Canvas/GameStartButton");
    Tap("Canvas/BuffScreen/Panel/Tile2");
    Shot("boosts");
    Tap("Canvas/BuffScreen/Panel/UsePop2/Use");
    Tap("Canvas/BuffScreen/Panel/OkButton");
    Shot("boosts-refused-and-ready");
    Tap("Canvas/BuffScreen/Panel/Close");
    Tap("Canvas/Chapter2/Stage9");
    Shot("stages-marathon");
    Tap("Canvas/MarathonButton");
    game.frames.RunSeconds(0.5);
    Shot("marathon");
    Tap("Canvas/MarathonPop/Panel/OkButton");
    Tap("Canvas/MarathonPop/Panel/RankingPlate/Leaderboard");
    Shot("marathon-ready-and-coming-soon");

    VariableManager::LoadInstance().SetNowStage(22);
    VariableManager::NowPhaseNumber = 1;
    Open("Chapter2Scene");
    game.world.FindObjectOfType<RewardManager>()->CheatFunction();
    game.frames.RunSeconds(1.0);
    Shot("result");

    Open("CreditScene", 1.5);
    Shot("credits");
    game.frames.RunSeconds(8.5 * 4);
    Shot("credits-fonts");
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, LoopScreensTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace sandtown
