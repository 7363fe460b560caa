// The stats screen drawn offscreen in the four languages, with each of its popups open, and
// the start page's level-up sign, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/play/manastone_manager.h"
#include "engine/sdl/platform.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

// Saves pictures of the start page and the stats screen as PNG files, once for each language
// number from 0 to 3. SetUp creates the offscreen platform, the output folder and the character
// data before a scene is loaded; the test then alternates Open and Tap, which also run frames,
// with Shot, which saves the current state. The automatic checks cover only that objects are
// found, files are saved and their size is plausible. Records and manastones carry over from step
// to step, so the order of writes and taps matters.
class StatScreenShotsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string error;
        platform = engine::sdl::Platform::Create(game.world, {.offscreen = true}, error);
        ASSERT_NE(platform, nullptr) << error;
        dir = std::filesystem::path(::testing::TempDir()) / "sandtown-screenshots";
        std::filesystem::create_directories(dir);

        CharacterScript& characters = CharacterScript::LoadInstance();
        characters.BaseCharacterSettingPractice();
        characters.SetFirstStart(1);
        characters.WriteEquipped(Record(0));
        LanguageManager::LoadInstance().LanguageSetting(GetParam());
        game.frames.RunFrames(1);
    }
    CharacterRecord& Record(int i) { return *GlobalScript::Instance().ReadCharacterData(i); }
    void Open(const char* scene) {
        SceneManage::RestartGame = true;  // no curtain
        game.world.LoadSceneNow(scene);
        game.frames.RunSeconds(1.0);
    }
    // A failed assertion here leaves only this helper: the test records the failure and still goes
    // on to its next step.
    void Tap(const std::string& path) {
        engine::Object* object = game.world.FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        game.world.Tap(object->WorldRect().Centre());
        game.frames.RunFrames(2);
    }
    void Shot(const std::string& name) {
        // Indexed by the test parameter, so the order must match the language numbers and a value
        // outside 0 to 3 would read past the end. With parameter 2, "stats" is saved as
        // "stats-fr.png".
        static const char* const kSuffix[4] = {"-ko", "-en", "-fr", "-ja"};
        std::string error;
        const auto file = dir / (name + kSuffix[GetParam()] + ".png");
        ASSERT_TRUE(platform->SaveScreenshot(file.string(), error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 15000u) << name;
    }

    testing::GameWorld game;
    // Declared after the game, so it is destroyed first, while the world it was created with still
    // exists.
    std::unique_ptr<engine::sdl::Platform> platform;
    std::filesystem::path dir;
};

TEST_P(StatScreenShotsTest, TheScreenAndEachPopup) {
    for (int i : {1, 4}) Record(i).SetInt(CharacterRecord::Owned, 1);
    Record(0).SetInt(CharacterRecord::Level, 10);
    Record(0).SetInt(CharacterRecord::Exp, 100);
    Record(4).SetInt(CharacterRecord::Fatigue, 50);
    Record(4).SetInt(CharacterRecord::SuperPower, 4);
    CharacterScript::LoadInstance().SaveData();
    ManastoneManager::LoadInstance().SetManastone(150);

    Open("StartingScene");
    Shot("start-level-up-sign");

    Open("StatScene");
    Shot("stats");
    Tap("Canvas/Tiles/Character4");
    Shot("stats-other-character");
    Tap("Canvas/Detail/Fatigue/RefillButton");
    Shot("stats-refill");
    Tap("Canvas/FatiguePopup/Window/PayButton");
    Shot("stats-refill-refused");
    Tap("Canvas/FatiguePopup/Window/CloseButton");

    Tap("Canvas/Tiles/Character0");
    Tap("Canvas/Detail/Exp/LevelUpButton");
    Shot("stats-level-up");
    Tap("Canvas/LvUpPopup/Window/ConfirmButton");
    game.frames.RunSeconds(0.3);
    Shot("stats-awakening");
    game.frames.RunSeconds(2.0);
    Tap("Canvas/SuperPowerPop/Window/CloseButton");
    // Gives the second level-up the same experience as the first. Level and manastones are not
    // reset, so they stay as the first round left them.
    Record(0).SetInt(CharacterRecord::Exp, 100);
    CharacterScript::LoadInstance().SaveData();
    Tap("Canvas/Tiles/Character0");
    Tap("Canvas/Detail/Exp/LevelUpButton");
    Tap("Canvas/LvUpPopup/Window/ConfirmButton");
    Shot("stats-level-up-refused");
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, StatScreenShotsTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace sandtown
