// The story scripts: every script in Korean, English and Japanese with the line count its
// scene's hooks are bound to, every line in the three-field form, the speakers with their
// portrait sets and sides, the same line at the same index in each language, the French
// placeholder and unknown languages, fresh arrays per call, and the story file format.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/interface_text_table.h"
#include "foundation/language_manager.h"
#include "foundation/story_scripts.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

using ScriptCall = std::vector<std::string> (LanguageManager::*)() const;

// The languages that carry story lines, with their column in the interface text table.
struct StoryLanguage {
    // Passed to SetNowLanguage as it stands, so it must match the stored spelling exactly.
    const char* identifier;
    // Not the position in kStoryLanguages: Japanese is third there but has column 3, since column
    // 2 is skipped.
    int textColumn;
    // What fits on one row of the dialog box: Korean and Japanese letters are about twice
    // as wide as Latin ones.
    std::size_t maxLetters;
};
// The order is a contract: the position here indexes Speaker::label and the language argument of
// SpeakerIndex, and one test below compares positions 0, 1 and 2 directly.
constexpr std::array<StoryLanguage, 3> kStoryLanguages = {{
    {"Korean", 0, 45},
    {"English", 1, 80},
    {"Japanese", 3, 45},
}};

// Someone who may speak in a script, with the portrait set the scene shows for them and
// the sides their lines may stand on.
struct Speaker {
    std::array<std::string, 3> label;  // in the order of kStoryLanguages
    // The character expected first in the line code, so the 1 in "1<2".
    char portraitSet;
    std::string sides;  // "<", ">", "<>" (both), or "^" for narration
    // When true, the last character of the code must be '1' to '6'; when false it must be '0'.
    bool hasPortrait;
};

// Builds a named character from the interface text table, so the expected label follows that table
// instead of a second copy here. The table index counts from 0 and the portrait set from '1':
// index 0 gives '1' and index 5 gives '6'.
Speaker Character(int index, const char* sides) {
    Speaker speaker{{}, static_cast<char>('1' + index), sides, true};
    for (std::size_t i = 0; i < kStoryLanguages.size(); ++i)
        speaker.label[i] = InterfaceTexts().Find("CharacterName", index, kStoryLanguages[i].textColumn);
    return speaker;
}
// Shares set '0' with the narration but has a portrait, so the last character of the code must not
// be '0'.
Speaker Player(const char* sides) { return {{"나", "Me", "私"}, '0', sides, true}; }
// The label is one blank, not an empty string; the parser puts that blank in front of a narration
// line.
Speaker Narration() { return {{" ", " ", " "}, '0', "^", false}; }
// Someone with a name but no portrait, who stands on neither side, like the narration.
Speaker Minor(const char* ko, const char* en, const char* ja) { return {{ko, en, ja}, '0', "^", false}; }

// What one script must look like. A change to a script's length, cast or sides has to be made here
// too.
struct ScriptCase {
    StoryScriptId id;
    const char* name;
    // The LanguageManager method that returns the script, called through the fixture's Call.
    ScriptCall call;
    std::size_t lines;
    // Indices from 0 at which the scene reacts; an empty list means no hooked line is checked.
    std::vector<std::size_t> hookedLines;
    // The position in this list identifies the speaker in all languages. The order is free except
    // in CharacterStory6, where a test relies on entry 0 being the character and entry 1 the
    // narration.
    std::vector<Speaker> speakers;
};

// Built on the first call, not at program start, because the labels come from InterfaceTexts,
// which might not be ready during static initialisation.
const std::vector<ScriptCase>& Scripts() {
    static const std::vector<ScriptCase> scripts = [] {
        // Shared entries for the usual sides. Sides are exact for each script, since each one
        // listed must really be used, so a script with other sides builds its own entry: Tutorial7
        // lists Character(0, "<>") where leon has only "<".
        const Speaker leon = Character(0, "<");
        const Speaker fabien = Character(1, "<>");
        const Speaker marks = Character(2, "<>");
        const Speaker arkin = Character(3, "<>");
        const Speaker libeka = Character(4, "<>");
        return std::vector<ScriptCase>{
            {StoryScriptId::Tutorial1, "Tutorial1", &LanguageManager::Tutorial1, 13, {0, 1, 2, 3, 12},
             {Narration(), Player(">"), leon}},
            {StoryScriptId::Tutorial2, "Tutorial2", &LanguageManager::Tutorial2, 133,
             {4,  5,  6,  7,  8,  10, 11, 13, 15,  17,  18,  20,  21,  28,  30,  31,  42,  47,  48,  60,  63,
              68, 69, 80, 83, 84, 88, 97, 98, 99, 100, 101, 106, 107, 108, 110, 120, 124, 129, 131, 132},
             {leon, Player(">"), Narration()}},
            {StoryScriptId::Tutorial3, "Tutorial3", &LanguageManager::Tutorial3, 21, {}, {leon, Player(">")}},
            {StoryScriptId::Tutorial4, "Tutorial4", &LanguageManager::Tutorial4, 68, {0, 20, 21},
             {leon, Player("<>"), Narration(), Character(1, ">")}},
            {StoryScriptId::Tutorial5, "Tutorial5", &LanguageManager::Tutorial5, 61, {0, 29, 30},
             {fabien, leon, Player("<>"), Narration(), Character(2, ">")}},
            {StoryScriptId::Tutorial6, "Tutorial6", &LanguageManager::Tutorial6, 49, {0, 14, 15},
             {leon, fabien, marks, Player("<>"), Narration(), Character(3, ">")}},
            {StoryScriptId::Tutorial7, "Tutorial7", &LanguageManager::Tutorial7, 75, {0, 26, 28},
             {arkin, Character(0, "<>"), Player("<>"), fabien, marks, Narration(), Character(4, ">")}},
            {StoryScriptId::Tutorial8, "Tutorial8", &LanguageManager::Tutorial8, 68, {0, 23, 24},
             {libeka, Player("<"), Character(0, "<>"), Character(3, "<"), Character(2, "<"), Narration(),
              Character(5, ">"), Character(1, "<")}},
            {StoryScriptId::Tutorial9, "Tutorial9", &LanguageManager::Tutorial9, 63, {},
             {Player("<"), fabien, marks, arkin, Character(5, "<"), Character(0, ">"), libeka}},
            {StoryScriptId::CharacterStory1, "CharacterStory1", &LanguageManager::CharacterStory1, 21, {},
             {Player("<")}},
            {StoryScriptId::CharacterStory2, "CharacterStory2", &LanguageManager::CharacterStory2, 49, {},
             {Narration(), Character(1, "<"), {{"형", "Brother", "兄"}, '2', ">", true}}},
            {StoryScriptId::CharacterStory3, "CharacterStory3", &LanguageManager::CharacterStory3, 27, {},
             {Narration(), Character(2, "<"), Minor("부모님", "Parents", "両親"), Minor("???", "???", "???")}},
            {StoryScriptId::CharacterStory4, "CharacterStory4", &LanguageManager::CharacterStory4, 44, {13, 16},
             {arkin, Narration(), {{"키포인들", "Kipoians", "キポの民"}, '0', ">", false}}},
            {StoryScriptId::CharacterStory5, "CharacterStory5", &LanguageManager::CharacterStory5, 44, {},
             {Narration(), Character(4, "<"), Minor("교수", "Professor", "教授"),
              Minor("왕실 관리", "Royal agent", "王室の使者"), Minor("농민들", "Peasants", "農民たち")}},
            {StoryScriptId::CharacterStory6, "CharacterStory6", &LanguageManager::CharacterStory6, 149,
             {0, 21, 22, 86, 87},
             {Character(5, "<"), Narration(), Character(0, ">"),
              Minor("레온 바르트 왕", "King Leon Barthes", "レオン・バルト王")}},
        };
    }();
    return scripts;
}

// The line's three fields, split on every "*", or fewer or more when it is malformed.
std::vector<std::string> SplitOnStars(const std::string& line) {
    // Starts with one empty field, so n stars always give n + 1 fields. "Leon*1<2" gives two and
    // "a**b" gives three with an empty middle, which lets callers tell a missing field from an
    // empty one.
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '*')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// Counts code points, not bytes, by skipping UTF-8 continuation bytes, which have the form
// 10xxxxxx. "한글" is six bytes but counts as 2.
std::size_t Letters(const std::string& utf8) {
    // The cast matters where char is signed: a byte such as 0x95 would be negative, and after the
    // mask would not equal 0x80, so continuation bytes would be counted as letters.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The index of the speaker in the script's list, or -1.
int SpeakerIndex(const ScriptCase& script, std::size_t language, const std::string& label) {
    // The label must match exactly, blanks included, and the first match wins.
    for (std::size_t i = 0; i < script.speakers.size(); ++i)
        if (script.speakers[i].label[language] == label) return static_cast<int>(i);
    return -1;
}

class StoryScriptsTest : public ::testing::Test {
protected:
    LanguageManager& Language() { return LanguageManager::LoadInstance(); }
    std::vector<std::string> Call(const ScriptCase& script) { return (Language().*script.call)(); }
    // The language stays stored after the call, so a later plain Call still uses it.
    std::vector<std::string> CallIn(const ScriptCase& script, const char* language) {
        Language().SetNowLanguage(language);
        return Call(script);
    }

    testing::GameWorld game;
};

TEST_F(StoryScriptsTest, EveryScriptHasItsLineCountAndWellFormedLinesInEveryLanguage) {
    // A script id added without a row in the table fails here instead of going untested.
    ASSERT_EQ(Scripts().size(), static_cast<std::size_t>(kStoryScriptCount));
    for (const ScriptCase& script : Scripts()) {
        SCOPED_TRACE(script.name);
        EXPECT_EQ(StoryScriptName(script.id), script.name);
        EXPECT_EQ(StoryScriptLineCount(script.id), static_cast<int>(script.lines));
        // Reports each parser message as its own failure, so a single run shows all faults of the
        // file with their line numbers.
        for (const std::string& error : EmbeddedStoryScript(script.id).errors) ADD_FAILURE() << error;

        for (const StoryLanguage& language : kStoryLanguages) {
            SCOPED_TRACE(language.identifier);
            const std::vector<std::string> lines = CallIn(script, language.identifier);
            // Ends the test on a mismatch: the hooks go by index, so with a line too many or too
            // few the later checks would be about the wrong lines.
            ASSERT_EQ(lines.size(), script.lines);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE("line " + std::to_string(i) + ": " + lines[i]);
                const std::vector<std::string> fields = SplitOnStars(lines[i]);
                // Guards the access to fields[1] and fields[2] below.
                ASSERT_EQ(fields.size(), 3u);
                const std::string& code = fields[1];
                // The portrait set, the side and the portrait, one character each. Testing the
                // length first makes the three index accesses valid.
                ASSERT_EQ(code.size(), 3u);
                EXPECT_TRUE(code[0] >= '0' && code[0] <= '6');
                EXPECT_NE(std::string_view("<>^").find(code[1]), std::string_view::npos);
                EXPECT_TRUE(code[2] >= '0' && code[2] <= '6');
                // Narration passes, because its speaker is a blank and not empty.
                EXPECT_FALSE(fields[0].empty());
                EXPECT_FALSE(fields[2].empty());
                // Only the spoken text counts towards the row, not the speaker or the code.
                EXPECT_LE(Letters(fields[2]), language.maxLetters);
            }
            // The hooks fire on these indices whatever the lines say; each must be a line.
            for (std::size_t hooked : script.hookedLines) {
                // In Tutorial2 the last hook is 132 and there are 133 lines, so removing even one
                // line would leave that hook without a target.
                ASSERT_LT(hooked, lines.size());
                EXPECT_FALSE(lines[hooked].empty()) << "hooked line " << hooked;
            }
        }
    }
}

// Checks both ways: each line must fit an entry of the speaker list, and each side in the list
// must occur in the lines. The lists can therefore be neither too narrow nor too generous.
TEST_F(StoryScriptsTest, SpeakersKeepTheirNamesPortraitSetsAndSides) {
    for (const ScriptCase& script : Scripts()) {
        for (std::size_t l = 0; l < kStoryLanguages.size(); ++l) {
            SCOPED_TRACE(std::string(script.name) + " " + kStoryLanguages[l].identifier);
            const std::vector<std::string> lines = CallIn(script, kStoryLanguages[l].identifier);
            // One set for each speaker, at the same position as in the script's list, started
            // afresh for each language.
            std::vector<std::set<char>> sidesSeen(script.speakers.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE("line " + std::to_string(i) + ": " + lines[i]);
                const std::vector<std::string> fields = SplitOnStars(lines[i]);
                ASSERT_EQ(fields.size(), 3u);
                const int who = SpeakerIndex(script, l, fields[0]);
                // Must stop here, since -1 would turn into a huge index on the next line.
                ASSERT_GE(who, 0) << "no such speaker in this script";
                const Speaker& speaker = script.speakers[static_cast<std::size_t>(who)];
                const std::string& code = fields[1];
                EXPECT_EQ(code[0], speaker.portraitSet);
                // The string of sides is used as a set: "<>" allows either character, "^" only the
                // narration's.
                EXPECT_TRUE(speaker.sides.find(code[1]) != std::string::npos) << "not a side of this speaker";
                if (speaker.hasPortrait)
                    EXPECT_TRUE(code[2] >= '1' && code[2] <= '6');
                else
                    EXPECT_EQ(code[2], '0');
                sidesSeen[static_cast<std::size_t>(who)].insert(code[1]);
            }
            // A speaker who never speaks has an empty set and fails too, so names left over in the
            // table are found in each language.
            for (std::size_t s = 0; s < script.speakers.size(); ++s)
                for (char side : script.speakers[s].sides)
                    EXPECT_TRUE(sidesSeen[s].count(side)) << "'" << script.speakers[s].label[l] << "' never speaks with "
                                                          << side;
        }
    }
}

// Labels differ between languages, so lines are compared by the speaker's position in the script's
// list together with the side. Leon, 레온 and レオン all become the same number.
TEST_F(StoryScriptsTest, EachLineIsSpokenByTheSameSpeakerFromTheSameSideInEveryLanguage) {
    for (const ScriptCase& script : Scripts()) {
        SCOPED_TRACE(script.name);
        std::array<std::vector<std::string>, 3> lines;
        // Collects all three languages first, because each CallIn changes the stored language.
        for (std::size_t l = 0; l < kStoryLanguages.size(); ++l) lines[l] = CallIn(script, kStoryLanguages[l].identifier);
        for (std::size_t i = 0; i < script.lines; ++i) {
            std::array<std::pair<int, char>, 3> spoken;
            for (std::size_t l = 0; l < kStoryLanguages.size(); ++l) {
                const std::vector<std::string> fields = SplitOnStars(lines[l][i]);
                ASSERT_EQ(fields.size(), 3u) << lines[l][i];
                // An unknown label gives -1 in any language and could compare equal here; the
                // speaker test above is the one that catches it.
                spoken[l] = {SpeakerIndex(script, l, fields[0]), fields[1][1]};
            }
            // Korean and Japanese must agree without exception; English is compared apart because
            // of the lines handled below.
            EXPECT_EQ(spoken[0], spoken[2]) << "line " << i << ": " << lines[0][i] << " / " << lines[2][i];
            // In English, Jubel opens his own story and tells the bite himself; Korean and
            // Japanese narrate those lines.
            const bool jubelTellsItInEnglish =
                script.id == StoryScriptId::CharacterStory6 && (i <= 2 || i == 67);
            // Covers indices 0, 1, 2 and 67 of that one script. Adding or removing a line before
            // 67 moves the last exception, and this number must move with it.
            if (jubelTellsItInEnglish) {
                // Position 0 in this script's list is the character on the left and position 1 the
                // narration, so reordering the list breaks both checks.
                EXPECT_EQ(spoken[1], std::make_pair(0, '<')) << lines[1][i];
                EXPECT_EQ(spoken[0], std::make_pair(1, '^')) << lines[0][i];
            } else {
                EXPECT_EQ(spoken[0], spoken[1]) << "line " << i << ": " << lines[0][i] << " / " << lines[1][i];
            }
        }
    }
}

TEST_F(StoryScriptsTest, FrenchHoldsOnlyThePlaceholderAndUnknownLanguagesNothing) {
    for (const ScriptCase& script : Scripts()) {
        SCOPED_TRACE(script.name);
        const std::vector<std::string> french = CallIn(script, "French");
        // The array keeps its full length although only the first entry is filled, so the hooked
        // indices remain valid in French.
        ASSERT_EQ(french.size(), script.lines);
        EXPECT_EQ(french[0], "Choisir un jeu");
        for (std::size_t i = 1; i < french.size(); ++i) EXPECT_EQ(french[i], "") << "line " << i;

        // Identifiers are compared exactly: another case or a trailing blank makes a language
        // unknown.
        for (const char* unknown : {"english", "KOREAN", "", "Francais", "Japanese "}) {
            const std::vector<std::string> lines = CallIn(script, unknown);
            // An unknown language still gives the full number of lines, all blank, so a scene that
            // indexes its hooks does not run past the end.
            ASSERT_EQ(lines.size(), script.lines) << unknown;
            EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const std::string& s) { return s.empty(); }))
                << unknown;
        }
    }
}

TEST_F(StoryScriptsTest, EachCallMakesANewArrayInTheLanguageStoredAtThatCall) {
    // Entry 1 is Tutorial2 with 133 lines, which makes the write to index 132 below a write to its
    // last line.
    const ScriptCase& tutorial = Scripts()[1];
    std::vector<std::string> first = CallIn(tutorial, "English");
    // Copied before the edits; the next call is compared with this copy.
    const std::vector<std::string> untouched = first;
    first[132] = "changed";
    first.push_back("appended");
    // Neither the changed last line nor the appended one may come back, so callers are free to
    // edit what they get.
    EXPECT_EQ(Call(tutorial), untouched);

    // Nothing is cached across a change of language: the next call follows the store.
    EXPECT_EQ(Call(tutorial)[0].rfind("Leon*", 0), 0u);
    EXPECT_EQ(CallIn(tutorial, "Korean")[0].rfind("레온*", 0), 0u);
    EXPECT_EQ(CallIn(tutorial, "Japanese")[0].rfind("レオン*", 0), 0u);
    game.world.Prefs().DeleteKey("NowLanguage");
    // With the key deleted the script comes back in Korean, the language used when none is stored.
    EXPECT_EQ(Call(tutorial)[0].rfind("레온*", 0), 0u);
}

TEST(StoryScriptFormat, KeepsNarrationsBlankSpeakerAndSkipsCommentsBomAndCarriageReturns) {
    // Mixes the line endings on purpose: CRLF in the first group, LF in the second and no line end
    // after the last line, which must still be read.
    const StoryScriptText script = ParseStoryScript(
        "\xEF\xBB\xBF# a comment\r\n"
        "\r\n"
        "ko: *0^0*모래.\r\n"
        "en: *0^0*Sand.   \r\n"
        "ja: *0^0*砂。\r\n"
        "# between groups\n"
        "ko:레온*1<2*안녕!\n"
        "en:Leon*1<2*Hello!\n"
        "ja:レオン*1<2*こんにちは！");
    // The message is evaluated only on failure, when the list holds at least one error, so front()
    // is never called on an empty list.
    EXPECT_TRUE(script.errors.empty()) << script.errors.front();
    // The blank after "ko:" is kept, because it is the narration's speaker.
    EXPECT_EQ(script.lines[0], (std::vector<std::string>{" *0^0*모래.", "레온*1<2*안녕!"}));
    // Trailing blanks and the carriage return are dropped: "Sand.   " with its CR becomes "Sand.".
    EXPECT_EQ(script.lines[1], (std::vector<std::string>{" *0^0*Sand.", "Leon*1<2*Hello!"}));
    EXPECT_EQ(script.lines[2], (std::vector<std::string>{" *0^0*砂。", "レオン*1<2*こんにちは！"}));
}

// Puts one faulty English line into an otherwise good group. A fault inside a line is reported but
// the line is kept, while a line whose language cannot be told is left out.
TEST(StoryScriptFormat, ReportsEachFaultAndKeepsTheLineInItsPlace) {
    struct Case {
        const char* faultyLine;  // stands as the English line of one group
        // Only a part of the message, so the wording around it may change.
        const char* reported;
    };
    const Case cases[] = {
        {"en:Leon*1<2", "exactly two"},
        {"en:Leon*1<2*Hi*there", "exactly two"},
        {"en:Leon1<2Hi", "exactly two"},
        {"en:*1<2*Hi", "speaker is empty"},
        {"en: Leon*1<2*Hi", "starts or ends in a blank"},
        {"en:Leon *1<2*Hi", "starts or ends in a blank"},
        {"en:Leon*1<*Hi", "line code"},
        {"en:Leon*1-2*Hi", "line code"},
        {"en:Leon*x<2*Hi", "line code"},
        {"en:Leon*1<2 *Hi", "line code"},
        {"en:Leon*1<2*", "no text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faultyLine);
        const std::string source = std::string("ko:레온*1<2*안녕\n") + c.faultyLine + "\nja:レオン*1<2*やあ\n";
        const StoryScriptText script = ParseStoryScript(source);
        // Exactly one error: the fault must not spread to the Japanese line after it.
        ASSERT_EQ(script.errors.size(), 1u);
        EXPECT_NE(script.errors[0].find("line 2: "), std::string::npos) << script.errors[0];
        EXPECT_NE(script.errors[0].find(c.reported), std::string::npos) << script.errors[0];
        // Kept in its place, so that every later line stays on its hook.
        for (const std::vector<std::string>& lines : script.lines) EXPECT_EQ(lines.size(), 1u);
        // substr(3) cuts off "en:", so "en:Leon*1<2" must be stored as "Leon*1<2", with nothing
        // repaired.
        EXPECT_EQ(script.lines[1][0], std::string(c.faultyLine).substr(3));
    }

    // A line of no language belongs to no list; the group it broke is reported as well.
    for (const char* noLanguage : {"fr:Leon*1<2*Salut", "Leon*1<2*Hi"}) {
        SCOPED_TRACE(noLanguage);
        const StoryScriptText script =
            ParseStoryScript(std::string("ko:레온*1<2*안녕\n") + noLanguage + "\nja:レオン*1<2*やあ\n");
        // Two errors: one for the line without a known language, and one for the Japanese line
        // that arrives while English is still awaited.
        ASSERT_EQ(script.errors.size(), 2u);
        EXPECT_NE(script.errors[0].find("line 2: expected \"ko:\""), std::string::npos) << script.errors[0];
        EXPECT_NE(script.errors[1].find("line 3: expected the en line, found ja"), std::string::npos)
            << script.errors[1];
        // The unreadable line is not stored under English, not even as a blank.
        EXPECT_TRUE(script.lines[1].empty());
    }
}

TEST(StoryScriptFormat, LanguagesOutOfOrderOrMissingAreReported) {
    struct Case {
        const char* source;
        std::vector<const char*> reported;
    };
    const Case cases[] = {
        {"en:Leon*1<2*Hi\nko:레온*1<2*안녕\nja:レオン*1<2*やあ\n",
         {"line 1: expected the ko line, found en", "line 2: expected the ja line, found ko",
          "line 3: expected the en line, found ja"}},
        {"ko:레온*1<2*안녕\nja:レオン*1<2*やあ\n", {"line 2: expected the en line, found ja"}},
        {"ko:레온*1<2*안녕\nen:Leon*1<2*Hi\n", {"line 1: the last group has no ja line"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const StoryScriptText script = ParseStoryScript(c.source);
        // The exact count shows that one slip causes no further messages; it also guards the
        // indexing below.
        ASSERT_EQ(script.errors.size(), c.reported.size());
        for (std::size_t i = 0; i < c.reported.size(); ++i)
            EXPECT_NE(script.errors[i].find(c.reported[i]), std::string::npos) << script.errors[i];
    }
}

}  // namespace
}  // namespace sandtown
