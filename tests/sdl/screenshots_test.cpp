// The renderer draws real scenes offscreen: every chapter board uncovered, and texts in the
// fonts of the four languages.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/sdl/platform.h"
#include "engine/ui.h"
#include "foundation/language_manager.h"
#include "foundation/variable_manager.h"
#include "sdl/screenshot_files.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

// Draws scenes offscreen and judges them by counting pixels: InkIn tells how many in an area
// differ from the background and roughly how many colours there are. The fixture joins one
// platform to the game's world before any scene is loaded, and each test then loads a scene and
// captures it. Scenes are laid out on a 1080 x 1920 canvas while frames are 540 x 960, so the
// areas measured are half the canvas numbers. Some tests also keep their picture for a person to
// look at.
struct Ink {
    int changed = 0;   // pixels unlike the given background
    int distinct = 0;  // rough count of distinct colours
};

// The area is in frame pixels, not canvas units. It is cut off at the right and bottom edges of
// the frame but not at the left and top, so x and y must not be negative.
Ink InkIn(const engine::ImageData& frame, engine::Rect area, std::array<std::uint8_t, 3> background) {
    Ink ink;
    std::set<std::uint32_t> colours;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h) && y < frame.height; ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w) && x < frame.width; ++x) {
            const std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
            // The differences of the three channels are added up. Against white, a grey of 235
            // gives 60 and doesn't count, while 234 gives 63 and does, so the faintest glyph edges
            // are left out.
            if (std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) + std::abs(p[2] - background[2]) > 60)
                ++ink.changed;
            // Keeps the top four bits of each channel, so near shades count as one: (40, 30, 20)
            // and (47, 30, 20) both give 0x211. There can be at most 4096 colours.
            colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    ink.distinct = static_cast<int>(colours.size());
    return ink;
}

class ScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        platform = engine::sdl::Platform::Create(game.world, {.offscreen = true}, error);
        ASSERT_NE(platform, nullptr) << error;
    }

    testing::GameWorld game;
    // Declared after `game` so that it is destroyed before the world it draws.
    std::unique_ptr<engine::sdl::Platform> platform;
};

TEST_F(ScreenshotsTest, EveryChapterBoardIsDrawn) {
    for (int chapter = 1; chapter <= 6; ++chapter) {
        // Seeded with the chapter number and held for one pass of the loop, so a chapter's board
        // doesn't depend on the boards before it.
        testing::RandomGuard random(std::make_unique<engine::SeededRandom>(chapter));
        VariableManager::LoadInstance().SetManaStreamNumber(3);
        VariableManager::LoadInstance().SetMonsterNumber(6);
        game.world.LoadSceneNow("Chapter" + std::to_string(chapter) + "Scene");
        game.frames.RunFrames(2);
        std::string error;
        const auto file = testing::KeptScreenshot("chapter" + std::to_string(chapter) + ".png");
        ASSERT_TRUE(testing::SaveScreenshotWhole(*platform, file, error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 10000u);

        const engine::ImageData frame = platform->Capture();
        // Fatal, since the area measured below is given in pixels of a frame of just this size.
        ASSERT_EQ(frame.width, 540);
        ASSERT_EQ(frame.height, 960);
        // The board square (canvas 40..1040 x 460..1460 at half scale) is full of pictures.
        const Ink board = InkIn(frame, {20, 230, 500, 500}, {24, 20, 18});
        // Nine tenths of the square: 225000 of its 250000 pixels must differ from the dark
        // background.
        EXPECT_GT(board.changed, 500 * 500 * 9 / 10) << "chapter " << chapter;
        EXPECT_GT(board.distinct, 40) << "chapter " << chapter;
    }
}

TEST_F(ScreenshotsTest, TextsShowInTheFontOfTheirLanguage) {
    game.world.Scenes().Add("Samples", [](engine::World& world) {
        engine::Object& canvas = world.CreateObject("Canvas");
        canvas.rect = {0, 0, 1080, 1920};
        canvas.AddComponent<engine::Image>().color = engine::Color::White();
        const struct {
            const char* font;
            const char* text;
        } samples[] = {
            {"Korean", "조사단 파견\n마을 복구 완료"},
            {"Japanese", "調査団を派遣\n区域 :3 / 5"},
            {"LiberationSans SDF", "Envoyer les éclaireurs\nVillage restauré"},
            {"English", "Send\nRangers"},
        };
        float y = 100;
        for (const auto& sample : samples) {
            engine::Object& line = canvas.AddChild(sample.font);
            line.rect = {80, y, 920, 300};
            auto& text = line.AddComponent<engine::Text>();
            text.font = world.GetResources().LoadFont(sample.font);
            text.text = sample.text;
            text.fontSize = 90;
            text.color = engine::Color::FromBytes(40, 30, 20);
            y += 400;
        }
    });
    game.world.LoadSceneNow("Samples");
    std::string error;
    ASSERT_TRUE(testing::SaveScreenshotWhole(*platform, testing::KeptScreenshot("texts.png"), error)) << error;
    const engine::ImageData frame = platform->Capture();
    for (int line = 0; line < 4; ++line) {
        // Half the label's canvas rectangle: label 1 is at (80, 500) and 920 x 300, which is (40,
        // 250) and 460 x 150 in the frame.
        const Ink ink = InkIn(frame, {40, 50.0f + 200 * line, 460, 150}, {255, 255, 255});
        EXPECT_GT(ink.changed, 1500) << "sample " << line << " shows no glyphs";
    }
}

TEST_F(ScreenshotsTest, AScaledParentDrawsItsTextsSmallerToo) {
    // The same line twice: at half the size, and at full size under a parent at half scale.
    game.world.Scenes().Add("Scaled", [](engine::World& world) {
        engine::Object& canvas = world.CreateObject("Canvas");
        canvas.rect = {0, 0, 1080, 1920};
        canvas.AddComponent<engine::Image>().color = engine::Color::White();
        auto line = [&world](engine::Object& parent, engine::Rect rect, int size) {
            engine::Object& object = parent.AddChild("Line");
            object.rect = rect;
            auto& text = object.AddComponent<engine::Text>();
            text.font = world.GetResources().LoadFont("English");
            text.text = "Choose Game";
            text.fontSize = size;
            text.wrap = false;
            text.color = engine::Color::FromBytes(40, 30, 20);
        };
        line(canvas, {100, 200, 500, 100}, 50);
        engine::Object& small = canvas.AddChild("Small");
        small.rect = {100, 1000, 1080, 1920};
        // The parent's scale halves its child's size and font: 1000 x 200 at size 100 becomes 500
        // x 100 at size 50, the same as the plain line. In the frame the two lines lie at y 100
        // and y 500.
        small.localScale = 0.5f;
        line(small, {0, 0, 1000, 200}, 100);
    });
    game.world.LoadSceneNow("Scaled");
    const engine::ImageData frame = platform->Capture();
    const Ink plain = InkIn(frame, {50, 100, 250, 50}, {255, 255, 255});
    const Ink scaled = InkIn(frame, {50, 500, 250, 50}, {255, 255, 255});
    EXPECT_GT(plain.changed, 300);
    // A fifth either way is allowed, as glyph edges may fall differently on the pixels: with 1000
    // plain pixels, 800 to 1200 pass.
    EXPECT_NEAR(scaled.changed, plain.changed, plain.changed / 5);
}

TEST_F(ScreenshotsTest, InterfaceTextsInEveryLanguage) {
    // The order is that of the language numbers given to LanguageSetting, from 0 for Korean to 3
    // for Japanese.
    const char* languages[] = {"korean", "english", "french", "japanese"};
    for (int language = 0; language < 4; ++language) {
        // The builder only runs at LoadSceneNow, so it reads its texts after LanguageSetting below
        // has chosen the language. Each language has a scene name of its own, such as
        // "Textskorean".
        game.world.Scenes().Add(std::string("Texts") + languages[language], [](engine::World& world) {
            engine::Object& canvas = world.CreateObject("Canvas");
            canvas.rect = {0, 0, 1080, 1920};
            canvas.AddComponent<engine::Image>().color = engine::Color::FromBytes(250, 244, 230);
            LanguageManager& texts = LanguageManager::LoadInstance();
            const std::string samples[] = {
                texts.ChapterName(3) + " - " + texts.ChapterExplanation(3),
                texts.SendRangers() + "  /  " + texts.SendConstructors(),
                texts.Phase() + "2 / 3    " + texts.Houses() + "14",
                texts.CharacterName(4) + ": " + texts.CharacterExplanationText(4),
                texts.TooTired(),
                texts.BuffPop2(),
                texts.ItemExplanation(2),
                texts.TutoExitText(),
            };
            float y = 60;
            for (const std::string& sample : samples) {
                engine::Object& line = canvas.AddChild("Line");
                line.rect = {60, y, 960, 210};
                auto& text = line.AddComponent<engine::Text>();
                text.font = texts.FontChangeFonction();
                text.text = sample;
                text.fontSize = 48;
                text.color = engine::Color::FromBytes(60, 40, 25);
                // Eight labels 230 apart fit the canvas: the last starts at 1670 and ends at 1880
                // of 1920. The loop over eight lines below, with its step of 115, has to follow a
                // change in the number or spacing of samples.
                y += 230;
            }
        });
        LanguageManager::LoadInstance().LanguageSetting(language);
        game.world.LoadSceneNow(std::string("Texts") + languages[language]);
        std::string error;
        ASSERT_TRUE(testing::SaveScreenshotWhole(
            *platform, testing::KeptScreenshot(std::string("texts-") + languages[language] + ".png"), error));
        const engine::ImageData frame = platform->Capture();
        for (int line = 0; line < 8; ++line) {
            EXPECT_GT(InkIn(frame, {30, 30.0f + 115 * line, 480, 105}, {250, 244, 230}).changed, 300)
                << languages[language] << " line " << line;
        }
    }
}

TEST_F(ScreenshotsTest, AMissingFontFallsBackToTheDefaultWithALogLine) {
    game.world.Scenes().Add("Missing", [](engine::World& world) {
        engine::Object& canvas = world.CreateObject("Canvas");
        canvas.rect = {0, 0, 1080, 1920};
        canvas.AddComponent<engine::Image>().color = engine::Color::White();
        auto& text = canvas.AddChild("Label").AddComponent<engine::Text>();
        text.Owner().rect = {80, 100, 920, 300};
        // Built by hand instead of through LoadFont, to give the label a font whose family isn't
        // installed.
        text.font = std::make_shared<const engine::Font>(engine::Font{"Runes", "No Such Family Anywhere"});
        text.text = "Still readable";
        text.fontSize = 90;
        text.color = engine::Color::FromBytes(0, 0, 0);
    });
    game.world.LoadSceneNow("Missing");
    // Drained after the load and before the capture, so the warning looked for below must come
    // from drawing the text.
    engine::Log::Drain();
    const engine::ImageData frame = platform->Capture();
    EXPECT_GT(InkIn(frame, {40, 50, 460, 150}, {255, 255, 255}).changed, 1000);
    bool warned = false;
    // Searches for the font's name, not its family, so the log line has to say which game font
    // fell back.
    for (const auto& line : engine::Log::Drain()) warned = warned || line.text.find("Runes") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace sandtown
