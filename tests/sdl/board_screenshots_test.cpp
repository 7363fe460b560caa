// Boards in the middle of play, drawn offscreen: a selection, revealed houses, a broken
// stream, a found monster and the awakening badge, in every chapter; and the memo editor at work.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/platform.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

class BoardScreenshotsTest : public testing::BoardFixture {};

TEST_F(BoardScreenshotsTest, EveryChapterMidPlay) {
    std::string error;
    auto platform = engine::sdl::Platform::Create(game.world, {.offscreen = true}, error);
    ASSERT_NE(platform, nullptr) << error;
    CharacterScript& characters = CharacterScript::LoadInstance();
    characters.BaseCharacterSettingPractice();
    characters.SetFirstStart(1);
    GlobalScript::Instance().ReadCharacterData(0)->SetInt(CharacterRecord::SuperPower, 4);
    characters.SaveData();
    const auto dir = std::filesystem::path(::testing::TempDir()) / "sandtown-screenshots";
    std::filesystem::create_directories(dir);

    for (int chapter = 1; chapter <= 6; ++chapter) {
        testing::RandomGuard random(std::make_unique<engine::SeededRandom>(chapter * 7));
        LanguageManager::LoadInstance().LanguageSetting(chapter % 2 ? 1 : 0);
        VariableManager::BrokenManaCount = 0;
        VariableManager::NowPhaseNumber = 1;
        LoadChapter(chapter, 2, 8);
        game.frames.RunFrames(2);
        auto first = [&](const char* tag) {
            for (int n = 0; n < static_cast<int>(Generator().Pixels.size()); ++n)
                if (Cell(n).Tag() == tag && Cover(n).Unknown) return n;
            return -1;
        };
        for (const char* tag : {"House", "ManaStream", "Monster", "House"}) {
            TapCover(first(tag));
            TapConstructors();
            game.frames.RunFrames(5);
        }
        TapCover(first("House"));
        game.frames.RunSeconds(3.9);  // the awakening badge shows from 3.75 s
        const auto file = dir / ("midplay" + std::to_string(chapter) + ".png");
        ASSERT_TRUE(platform->SaveScreenshot(file.string(), error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 20000u);
    }
}

// Marks of every group and colour on a row of covers, the editor open on the last one.
TEST_F(BoardScreenshotsTest, MemoEditorInUse) {
    std::string error;
    // Full size, where the small marks and the buttons' faces can be checked.
    auto platform = engine::sdl::Platform::Create(game.world, {.offscreen = true, .width = 1080, .height = 1920}, error);
    ASSERT_NE(platform, nullptr) << error;
    testing::RandomGuard random(std::make_unique<engine::SeededRandom>(3));
    LoadChapter(3, 2, 8);
    game.frames.RunFrames(2);
    const struct {
        int cell;
        const char* colour;
        std::vector<const char*> shapes;
    } marks[] = {{25, "Colour1", {"Shape1"}},
                 {26, "Colour2", {"Shape2"}},
                 {27, "Colour3", {"Shape2", "Shape2"}},
                 {37, "Colour1", {"Shape3"}},
                 {38, "Colour2", {"Shape3", "Shape3"}},
                 {49, "Colour3", {"Shape3", "Shape3", "Shape3"}},
                 {50, "Colour1", {"Shape3", "Shape3", "Shape3", "Shape3"}},
                 {61, "Colour2", {"Shape4"}},
                 {62, "Colour3", {"Shape4", "Shape4"}},
                 {73, "Colour1", {"Shape4", "Shape4", "Shape4"}},
                 {74, "Colour2", {"Shape4", "Shape4", "Shape4", "Shape4"}}};
    TapCover(marks[0].cell);
    TapAt("Canvas/MemoButton");
    for (const auto& mark : marks) {
        TapCover(mark.cell);
        TapAt(std::string("Canvas/MemoUIPop/") + mark.colour);
        for (const char* shape : mark.shapes) TapAt(std::string("Canvas/MemoUIPop/") + shape);
    }
    game.frames.RunSeconds(1.0);
    const auto dir = std::filesystem::path(::testing::TempDir()) / "sandtown-screenshots";
    std::filesystem::create_directories(dir);
    const auto file = dir / "memo_editor.png";
    ASSERT_TRUE(platform->SaveScreenshot(file.string(), error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 20000u);
}

}  // namespace
}  // namespace sandtown
