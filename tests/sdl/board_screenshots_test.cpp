// Boards in the middle of play, drawn offscreen: a selection, revealed houses, a broken
// stream, a found monster and the awakening badge, in every chapter; the memo editor at work;
// and the rules pages of the pause screen, each at rest and one mid-slide, with nothing of the
// pause menu showing between two pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "sdl/screenshot_files.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

class BoardScreenshotsTest : public testing::BoardFixture {
protected:
    void Shot(const std::string& name) { shots.Save(name, 20000u); }

    testing::ScreenshotFiles shots;
};

TEST_F(BoardScreenshotsTest, EveryChapterMidPlay) {
    ASSERT_NO_FATAL_FAILURE(shots.Open(game.world));
    CharacterScript& characters = CharacterScript::LoadInstance();
    characters.BaseCharacterSettingPractice();
    characters.SetFirstStart(1);
    GlobalScript::Instance().ReadCharacterData(0)->SetInt(CharacterRecord::SuperPower, 4);
    characters.SaveData();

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
        Shot("midplay" + std::to_string(chapter));
    }
}

// Marks of every group and colour on a row of covers, the editor open on the last one.
TEST_F(BoardScreenshotsTest, MemoEditorInUse) {
    // Full size, where the small marks and the buttons' faces can be checked.
    ASSERT_NO_FATAL_FAILURE(shots.Open(game.world, {.offscreen = true, .width = 1080, .height = 1920}));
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
    Shot("memo_editor");
}

TEST_F(BoardScreenshotsTest, TheRulesPagesAtRestAndMidSlide) {
    ASSERT_NO_FATAL_FAILURE(shots.Open(game.world));
    LanguageManager::LoadInstance().LanguageSetting(1);
    LoadChapter(1);
    TapAt("Canvas/PauseButton");
    TapAt("Canvas/PauseScreen/Panel/Rules");
    game.frames.RunFrames(1);
    const std::string pages = "Canvas/PauseScreen/GameRuleScreen/PageWindow/Pages/";
    Shot("pause-rules-page1");
    TapAt(pages + "Page0/Next");
    game.frames.RunFrames(12);
    Shot("pause-rules-sliding");
    game.frames.RunSeconds(2.0);
    Shot("pause-rules-page2");
    TapAt(pages + "Page1/Next");
    game.frames.RunSeconds(2.0);
    Shot("pause-rules-page3");
}

TEST_F(BoardScreenshotsTest, ThePauseMenuNeverShowsThroughTheSlidingPages) {
    ASSERT_NO_FATAL_FAILURE(shots.Open(game.world));
    LoadChapter(1);
    TapAt("Canvas/PauseButton");
    TapAt("Canvas/PauseScreen/Panel/Rules");
    TapAt("Canvas/PauseScreen/GameRuleScreen/PageWindow/Pages/Page0/Next");
    // The menu lies within the window onto the strip: frames of the slide, the gap between two
    // pages anywhere from the window's right edge to its left half, are drawn with it and without.
    engine::Object& menu = At("Canvas/PauseScreen/Panel");
    int run = 0;
    for (const int frame : {4, 8, 12, 16, 24}) {
        game.frames.RunFrames(frame - run);
        run = frame;
        const engine::ImageData withMenu = shots.Frame();
        menu.SetActive(false);
        const engine::ImageData withoutMenu = shots.Frame();
        menu.SetActive(true);
        EXPECT_TRUE(withMenu.rgba == withoutMenu.rgba) << "frame " << frame << " of the slide";
    }
}

}  // namespace
}  // namespace sandtown
