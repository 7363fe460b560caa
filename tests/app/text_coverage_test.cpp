// Every character of every text on the screens that show words has a glyph in some installed
// font, in each of the four languages, as the scripted driver's `tree` reports it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script_driver.h"
#include "content/content.h"
#include "engine/resources.h"
#include "engine/sdl/font_coverage.h"
#include "foundation/interface_text_table.h"
#include "foundation/story_scripts.h"
#include "support/driver_tree.h"
#include "support/game_world.h"

namespace sandtown {
namespace assets {
// Const objects at namespace scope have internal linkage by default, so the extern is what lets
// these names link to the tables defined elsewhere.
extern const std::string_view kCreditsTexts;
extern const std::string_view kRulesTexts;
}  // namespace assets

namespace {

// The position of a name here is the language number used throughout the tests: it replaces "{i}"
// in commands, picks the font and picks the column of a text table. Reordering one list without
// the others would check texts against the wrong font.
constexpr const char* kLanguages[] = {"Korean", "English", "French", "Japanese"};
// The font resource of each language, in the same order.
constexpr const char* kLanguageFonts[] = {"Korean", "English", "LiberationSans SDF", "Japanese"};

// Driver commands; "{i}" stands for the language's index. Each "tree" is checked.
struct Visit {
    // Goes into the failure trace only; the commands decide what is visited.
    const char* screens;
    std::vector<std::string> commands;
};

// Each "tree" must find at least one text, so it belongs after a step that leaves words on the
// screen. The credits take eight: the first one second after loading, the other seven 8.5 seconds
// apart.
const Visit kVisits[] = {
    {"the language choice and its start button",
     {"load FirstLanguageScene", "wait 1", "tree", "tap Canvas/ChooseLanguage/Language{i}", "tree"}},
    {"the start page and its options menu",
     {"load StartingScene", "wait 1", "tree", "tap Canvas/OptionsButton", "tree"}},
    {"the leaderboard view",
     {"load StartingScene", "wait 1", "tap Canvas/LeaderboardButton", "wait 1", "tree"}},
    {"the region and village choices",
     {"load ChooseChapterScene", "wait 1", "tap Canvas/Chapter1", "tree", "set NowChapter int 1",
      "load ChooseStagerScene", "wait 1", "tap Canvas/Chapter1/Stage1", "tree", "tap Canvas/GameStartButton", "tree"}},
    {"the stats screen", {"load StatScene", "wait 1", "tree"}},
    {"the shop", {"load ShopScene", "wait 1", "tree", "tap Canvas/ItemTab", "tree"}},
    {"a board and its info panel",
     {"set NowChapter int 1", "load Chapter1Scene", "wait 1", "tree", "tap Canvas/InfoButton", "tree"}},
    {"the eight credits pages",
     {"load CreditScene", "wait 1", "tree", "wait 8.5", "tree", "wait 8.5", "tree", "wait 8.5", "tree", "wait 8.5",
      "tree", "wait 8.5", "tree", "wait 8.5", "tree", "wait 8.5", "tree"}},
    {"a story scene", {"load StoryScene4", "wait 4", "tree"}},
    {"the tutorials",
     {"load TutorialScene1", "wait 4", "tree", "load TutorialScene2", "wait 4", "tree", "load TutorialScene3", "wait 4",
      "tree"}},
};

// Replaces the first "{i}" and leaves a command without one unchanged. With language 2,
// "Language{i}" becomes "Language2"; the 3 is the length of the placeholder.
std::string ForLanguage(std::string command, int language) {
    if (const auto at = command.find("{i}"); at != std::string::npos) command.replace(at, 3, std::to_string(language));
    return command;
}

TEST(TextCoverage, EveryTextOfTheScreensHasAGlyphForEachCharacter) {
    // Each language gets its own world and driver, so settings and scenes of one language cannot
    // leak into the next.
    for (int language = 0; language < 4; ++language) {
        testing::GameWorld game;
        game.StoriesAlreadySeen();
        engine::sdl::FontCoverage coverage;
        ScriptDriver::TextViews texts;
        // The lambda holds a reference to coverage, which is declared before the driver and so
        // outlives it.
        texts.missingGlyphs = [&coverage](const engine::Text& text) { return coverage.Missing(text.font, text.text); };
        ScriptDriver driver(game.world, {}, {}, texts);
        for (const Visit& visit : kVisits) {
            SCOPED_TRACE(std::string(kLanguages[language]) + ": " + visit.screens);
            // Set again ahead of each visit, because an earlier visit may have tapped a language
            // button.
            driver.Execute(std::string("set NowLanguage text ") + kLanguages[language]);
            for (const std::string& command : visit.commands) {
                const std::string answer = driver.Execute(ForLanguage(command, language));
                // Fatal, since later commands of a visit build on the earlier ones: a tap means
                // nothing if its scene did not load.
                ASSERT_NE(answer.find(R"("ok":true)"), std::string::npos) << command << " -> " << answer;
                if (command != "tree") continue;
                int texts = 0;
                for (const auto& [path, node] : testing::ParseTree(answer)) {
                    if (!node.missing) continue;
                    texts += !node.text.empty();
                    EXPECT_EQ(*node.missing, "") << path << ": " << node.text;
                }
                // A screen without words would pass the loop above with nothing checked, so at
                // least one non-empty text is required.
                EXPECT_GT(texts, 0) << "no text after: " << command;
            }
        }
    }
}

// Beyond what the screens show at one moment: every text of the tables and every story line,
// in the font of its language.
TEST(TextCoverage, EveryTextOfTheTablesAndTheStoriesHasAGlyphForEachCharacter) {
    engine::Resources resources;
    content::RegisterGameFonts(resources);
    engine::sdl::FontCoverage coverage;
    // The three tables are copied into a list that lives as long as the loop, so the entries
    // referred to inside stay valid.
    for (const TextTable& table : {InterfaceTexts(), ParseTextTable(assets::kCreditsTexts),
                                   ParseTextTable(assets::kRulesTexts)}) {
        for (const auto& [id, texts] : table.entries)
            for (int language = 0; language < 4; ++language)
                EXPECT_EQ(coverage.Missing(resources.LoadFont(kLanguageFonts[language]), texts[language]), "")
                    << id.key << " " << id.argument.value_or(-1) << " " << kLanguages[language];
    }
    // The scripts hold Korean, English and Japanese lines.
    constexpr int kScriptLanguages[] = {0, 1, 3};
    for (int id = 0; id < kStoryScriptCount; ++id) {
        const StoryScriptText& script = EmbeddedStoryScript(static_cast<StoryScriptId>(id));
        for (int column = 0; column < 3; ++column) {
            // The column is not the language number: column 2 is language 3, Japanese. Using the
            // column directly would check Japanese lines against the French font.
            const int language = kScriptLanguages[column];
            for (const std::string& line : script.lines[column])
                EXPECT_EQ(coverage.Missing(resources.LoadFont(kLanguageFonts[language]), line), "")
                    << StoryScriptName(static_cast<StoryScriptId>(id)) << ": " << line;
        }
    }
}

}  // namespace
}  // namespace sandtown
