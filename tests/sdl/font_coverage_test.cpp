// Which installed face draws each character: a language's font keeps what it has, a character
// it lacks goes to another installed face, and one that no face has is reported and logged.
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sdl/font_coverage.h"

namespace engine::sdl {
namespace {

// Asks FontCoverage to split texts into runs by face and to name the characters no face can draw,
// using the game's registered fonts. The fixture gives each test fresh Resources and a fresh
// FontCoverage, so whatever was reported in one test doesn't silence the warning another test
// counts.
class FontCoverageTest : public ::testing::Test {
protected:
    void SetUp() override { sandtown::content::RegisterGameFonts(resources); }
    FontRef Font(const char* name) { return resources.LoadFont(name); }

    Resources resources;
    FontCoverage coverage;
};

TEST_F(FontCoverageTest, ACharacterTheFontLacksIsDrawnByAnotherInstalledFace) {
    const struct {
        const char* font;
        const char* text;
        const char* borrowed;  // the one piece that another face draws
    } cases[] = {
        {"LiberationSans SDF", "▶", "▶"},
        {"English", "한국어 · English", "한국어 "},
        {"LiberationSans SDF", "日本語 · Français", "日本語 "},
        {"Korean", "이야기 · 번역", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.font) + ": " + c.text);
        const FontRef font = Font(c.font);
        const FontFace& own = coverage.FaceOf(font);
        ASSERT_FALSE(own.path.empty());
        std::string joined;
        std::string borrowed;
        for (const TextRun& run : coverage.Runs(font, c.text)) {
            joined += run.text;
            ASSERT_FALSE(run.face->path.empty());
            // Faces are compared by value, not by pointer. The space after the borrowed letters is
            // expected in the borrowed piece, while the middle dot after it goes back to the
            // font's own face.
            if (*run.face != own) borrowed += run.text;
        }
        EXPECT_EQ(joined, c.text) << "the runs hold the whole text, in order";
        EXPECT_EQ(borrowed, c.borrowed ? c.borrowed : "");
        EXPECT_EQ(coverage.Missing(font, c.text), "");
    }
}

TEST_F(FontCoverageTest, ACharacterNoFaceHasIsMissingAndLoggedOnce) {
    const FontRef english = Font("English");
    // Empties the log, so that the count at the end covers just the queries of this test.
    Log::Drain();
    // A \U escape takes exactly eight hex digits, so the b after it is a character of its own.
    EXPECT_EQ(coverage.Missing(english, "a\U0010FFFDb\U0010FFFD\n\t c"), "\U0010FFFD") << "each once; blanks never";
    EXPECT_EQ(coverage.Missing(Font("Japanese"), "\U0010FFFD"), "\U0010FFFD");
    const auto runs = coverage.Runs(english, "\U0010FFFD");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(*runs[0].face, coverage.FaceOf(english)) << "the font's own face draws its box";
    int warnings = 0;
    // A found line adds 1 and another adds 0. The same character was asked for three times,
    // through two fonts, and still has to give one warning.
    for (const LogLine& line : Log::Drain()) warnings += line.text.find("U+10FFFD") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace engine::sdl
