/*
 * Checks the embedded story texts and hands each scene its lines in the current language. A
 * LanguageManager method passes its script id to ScriptInLanguage, which picks a language slot and
 * copies from the cached result of EmbeddedStoryScript. That cache is filled by ParseStoryScript
 * on first request, then compared with the line count in kScripts. Faults are collected as
 * messages and logged, and the text stays usable, so a scene still gets a list of the length it
 * expects.
 */
#include "foundation/story_scripts.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/line_reader.h"
#include "engine/log.h"
#include "engine/trim.h"
#include "foundation/language_manager.h"

namespace sandtown::assets {
// Namespace-scope constants are private to their source file by default; extern gives these
// external linkage, so that they name definitions made elsewhere.
extern const std::string_view kStoryTutorial1;
extern const std::string_view kStoryTutorial2;
extern const std::string_view kStoryTutorial3;
extern const std::string_view kStoryTutorial4;
extern const std::string_view kStoryTutorial5;
extern const std::string_view kStoryTutorial6;
extern const std::string_view kStoryTutorial7;
extern const std::string_view kStoryTutorial8;
extern const std::string_view kStoryTutorial9;
extern const std::string_view kStoryCharacterStory1;
extern const std::string_view kStoryCharacterStory2;
extern const std::string_view kStoryCharacterStory3;
extern const std::string_view kStoryCharacterStory4;
extern const std::string_view kStoryCharacterStory5;
extern const std::string_view kStoryCharacterStory6;
}  // namespace sandtown::assets

namespace sandtown {
namespace {

struct ScriptEntry {
    std::string_view name;
    // The hooks of the scenes (story pictures, tutorial steps) fire on line indices, so the
    // count is part of the scene, not of the file.
    int lineCount;
    // A pointer rather than a copied view: the address is fixed before any dynamic initialization,
    // while a copy made during start-up could read a view that is not yet initialized.
    const std::string_view* source;
};

// The enum value is the index into this table, so the rows must keep the order of StoryScriptId:
// CharacterStory1 has the value 9 and must stay the tenth row. A new script needs an enum value, a
// row and a higher kStoryScriptCount together.
const std::array<ScriptEntry, kStoryScriptCount> kScripts = {{
    {"Tutorial1", 13, &assets::kStoryTutorial1},
    {"Tutorial2", 133, &assets::kStoryTutorial2},
    {"Tutorial3", 21, &assets::kStoryTutorial3},
    {"Tutorial4", 68, &assets::kStoryTutorial4},
    {"Tutorial5", 61, &assets::kStoryTutorial5},
    {"Tutorial6", 49, &assets::kStoryTutorial6},
    {"Tutorial7", 75, &assets::kStoryTutorial7},
    {"Tutorial8", 68, &assets::kStoryTutorial8},
    {"Tutorial9", 63, &assets::kStoryTutorial9},
    {"CharacterStory1", 21, &assets::kStoryCharacterStory1},
    {"CharacterStory2", 49, &assets::kStoryCharacterStory2},
    {"CharacterStory3", 27, &assets::kStoryCharacterStory3},
    {"CharacterStory4", 44, &assets::kStoryCharacterStory4},
    {"CharacterStory5", 44, &assets::kStoryCharacterStory5},
    {"CharacterStory6", 149, &assets::kStoryCharacterStory6},
}};

// The at() call throws std::out_of_range for an id cast from a number outside 0 to 14.
const ScriptEntry& Entry(StoryScriptId id) { return kScripts.at(static_cast<std::size_t>(id)); }

// The cast is needed because std::isdigit is undefined for negative values, which the bytes of
// Korean or Japanese text can be where char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Why the text is not a story line, or nothing when it is one.
std::optional<std::string> StoryLineFault(std::string_view line) {
    // Must come first: with exactly two stars, both find calls below succeed and the three substr
    // calls stay in range.
    if (std::count(line.begin(), line.end(), '*') != 2)
        return "a story line has exactly two \"*\": speaker*code*text";
    // For "Ann*0<1*Hello" the stars are at 3 and 7, which gives the speaker "Ann", the code "0<1"
    // and the text "Hello".
    const std::size_t first = line.find('*');
    const std::size_t second = line.find('*', first + 1);
    const std::string_view speaker = line.substr(0, first);
    const std::string_view code = line.substr(first + 1, second - first - 1);
    const std::string_view text = line.substr(second + 1);

    // Also guards the front() and back() calls of the next check, which are undefined on an empty
    // view.
    if (speaker.empty()) return "the speaker is empty (narration is a single blank)";
    // A blank typed after the colon by habit would silently become part of the name.
    if (speaker != " " && (engine::IsBlank(speaker.front()) || engine::IsBlank(speaker.back())))
        return "the speaker \"" + std::string(speaker) + "\" starts or ends in a blank";
    // The size is tested first, so the indices 0 to 2 are read only when they exist. "0<1" passes;
    // "0-1" and "10<1" do not.
    if (code.size() != 3 || !IsDigit(code[0]) || std::string_view("<>^").find(code[1]) == std::string_view::npos ||
        !IsDigit(code[2]))
        return "the line code \"" + std::string(code) + "\" is not a digit, one of < > ^, and a digit";
    if (text.empty()) return "the line has no text";
    return std::nullopt;
}

// The match is exact: "en" gives 1, while "EN" or " en" gives -1.
int LanguageSlot(std::string_view code) {
    const auto it = std::find(kStoryLanguageCodes.begin(), kStoryLanguageCodes.end(), code);
    return it == kStoryLanguageCodes.end() ? -1 : static_cast<int>(it - kStoryLanguageCodes.begin());
}

// The slot of the stored language, or none: French and unknown texts carry no story lines.
std::optional<std::size_t> StorySlot(std::string_view language) {
    if (language == "Korean") return 0;
    if (language == "English") return 1;
    if (language == "Japanese") return 2;
    return std::nullopt;
}

// The result has as many entries as the scene expects, whatever the language or the state of the
// file, so hooks that index by line number find an entry. French fills just the first entry; an
// unknown language leaves them all empty.
std::vector<std::string> ScriptInLanguage(StoryScriptId id, std::string_view language) {
    const std::size_t count = static_cast<std::size_t>(StoryScriptLineCount(id));
    std::vector<std::string> script(count);
    if (language == "French") {
        script[0] = "Choisir un jeu";
        return script;
    }
    const std::optional<std::size_t> slot = StorySlot(language);
    if (!slot) return script;
    const std::vector<std::string>& lines = EmbeddedStoryScript(id).lines[*slot];
    // The smaller count protects both ranges. For Tutorial1, which expects 13 lines, a list of 12
    // leaves the last entry empty, and a list of 14 loses its last line.
    std::copy_n(lines.begin(), std::min(count, lines.size()), script.begin());
    return script;
}

}  // namespace

// Goes through the source once and does not stop at a fault, so one run reports them all. The
// views point into the source while parsing; the kept lines are copies and may outlive it.
StoryScriptText ParseStoryScript(std::string_view source) {
    StoryScriptText script;
    // A UTF-8 byte order mark would otherwise stick to the first line, so that a leading "ko"
    // would not be recognized.
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);

    // The language the next line must have, and where the open group began, so that a
    // group left short is reported against its first line.
    std::size_t expected = 0;
    int groupLine = 0;
    engine::LineReader lines(source);
    while (const auto raw = lines.Next()) {
        const int lineNumber = lines.Number();
        // Just the end is trimmed: a line of blanks counts as empty, but a blank before the
        // language code makes that code unknown.
        const std::string_view line = engine::TrimBlanksEnd(*raw);
        auto fail = [&](const std::string& why) {
            script.errors.push_back("line " + std::to_string(lineNumber) + ": " + why);
        };

        // Skipping leaves the expected language alone, so comments and empty lines may also stand
        // inside a group.
        if (line.empty() || line.front() == '#') continue;

        // The first colon ends the language code; later ones belong to the story line, as in
        // "en:Ann*0<1*Time: noon".
        const std::size_t colon = line.find(':');
        const int slot = colon == std::string_view::npos ? -1 : LanguageSlot(line.substr(0, colon));
        if (slot < 0) {
            fail("expected \"ko:\", \"en:\" or \"ja:\" and a story line");
            // Without a known code there is no list to add the line to; the expected language
            // stays as it was.
            continue;
        }
        if (static_cast<std::size_t>(slot) != expected)
            fail("expected the " + std::string(kStoryLanguageCodes[expected]) + " line, found " +
                 std::string(kStoryLanguageCodes[static_cast<std::size_t>(slot)]));
        if (slot == 0) groupLine = lineNumber;

        const std::string_view storyLine = line.substr(colon + 1);
        if (const std::optional<std::string> fault = StoryLineFault(storyLine)) fail(*fault);
        // Kept even when faulty: dropping it would move every later line off its hook.
        script.lines[static_cast<std::size_t>(slot)].emplace_back(storyLine);
        // Continues from the language found, not the one expected, so one gap gives one error. In
        // ko, ja, ko the ja line is reported, but the next ko is accepted.
        expected = (static_cast<std::size_t>(slot) + 1) % kStoryLanguageCodes.size();
    }
    // A complete group brings the value back to 0. A file ending after a ko line leaves 1, and the
    // message names the missing en line.
    if (expected != 0)
        script.errors.push_back("line " + std::to_string(groupLine) + ": the last group has no " +
                                std::string(kStoryLanguageCodes[expected]) + " line");
    return script;
}

int StoryScriptLineCount(StoryScriptId id) { return Entry(id).lineCount; }

std::string_view StoryScriptName(StoryScriptId id) { return Entry(id).name; }

const StoryScriptText& EmbeddedStoryScript(StoryScriptId id) {
    // The array is static and an entry is filled once, so returned references stay valid until the
    // program ends.
    static std::array<std::optional<StoryScriptText>, kStoryScriptCount> parsed;
    std::optional<StoryScriptText>& slot = parsed.at(static_cast<std::size_t>(id));
    if (!slot) {
        const ScriptEntry& entry = Entry(id);
        slot = ParseStoryScript(*entry.source);
        for (std::size_t i = 0; i < kStoryLanguageCodes.size(); ++i) {
            const std::size_t found = slot->lines[i].size();
            // Each language is counted by itself, so a translation missing in the middle of the
            // file also shows up here as a short list.
            if (found != static_cast<std::size_t>(entry.lineCount))
                slot->errors.push_back(std::string(kStoryLanguageCodes[i]) + " has " + std::to_string(found) +
                                       " lines, the scene expects " + std::to_string(entry.lineCount));
        }
        // Runs after the count check, so the log holds both the format faults and the wrong
        // counts.
        for (const std::string& error : slot->errors)
            engine::Log::Error("story script " + std::string(entry.name) + ", " + error);
    }
    return *slot;
}

// This and the methods below read the language at each call, so a change of language shows at the
// next call. The list is a fresh copy, which the caller may alter without touching the cached
// script.
std::vector<std::string> LanguageManager::Tutorial1() const { return ScriptInLanguage(StoryScriptId::Tutorial1, NowLanguage()); }
std::vector<std::string> LanguageManager::Tutorial2() const { return ScriptInLanguage(StoryScriptId::Tutorial2, NowLanguage()); }
std::vector<std::string> LanguageManager::Tutorial3() const { return ScriptInLanguage(StoryScriptId::Tutorial3, NowLanguage()); }
std::vector<std::string> LanguageManager::Tutorial4() const { return ScriptInLanguage(StoryScriptId::Tutorial4, NowLanguage()); }
std::vector<std::string> LanguageManager::Tutorial5() const { return ScriptInLanguage(StoryScriptId::Tutorial5, NowLanguage()); }
std::vector<std::string> LanguageManager::Tutorial6() const { return ScriptInLanguage(StoryScriptId::Tutorial6, NowLanguage()); }
std::vector<std::string> LanguageManager::Tutorial7() const { return ScriptInLanguage(StoryScriptId::Tutorial7, NowLanguage()); }
std::vector<std::string> LanguageManager::Tutorial8() const { return ScriptInLanguage(StoryScriptId::Tutorial8, NowLanguage()); }
std::vector<std::string> LanguageManager::Tutorial9() const { return ScriptInLanguage(StoryScriptId::Tutorial9, NowLanguage()); }
std::vector<std::string> LanguageManager::CharacterStory1() const {
    return ScriptInLanguage(StoryScriptId::CharacterStory1, NowLanguage());
}
std::vector<std::string> LanguageManager::CharacterStory2() const {
    return ScriptInLanguage(StoryScriptId::CharacterStory2, NowLanguage());
}
std::vector<std::string> LanguageManager::CharacterStory3() const {
    return ScriptInLanguage(StoryScriptId::CharacterStory3, NowLanguage());
}
std::vector<std::string> LanguageManager::CharacterStory4() const {
    return ScriptInLanguage(StoryScriptId::CharacterStory4, NowLanguage());
}
std::vector<std::string> LanguageManager::CharacterStory5() const {
    return ScriptInLanguage(StoryScriptId::CharacterStory5, NowLanguage());
}
std::vector<std::string> LanguageManager::CharacterStory6() const {
    return ScriptInLanguage(StoryScriptId::CharacterStory6, NowLanguage());
}

}  // namespace sandtown
