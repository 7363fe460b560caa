// The story scripts: the lines of the fifteen story scenes in Korean, English and Japanese,
// read from UTF-8 files embedded at build time (assets/stories/).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sandtown {

// In the order of the story list: the nine main stories, then the six character stories.
enum class StoryScriptId {
    Tutorial1,
    Tutorial2,
    Tutorial3,
    Tutorial4,
    Tutorial5,
    Tutorial6,
    Tutorial7,
    Tutorial8,
    Tutorial9,
    CharacterStory1,
    CharacterStory2,
    CharacterStory3,
    CharacterStory4,
    CharacterStory5,
    CharacterStory6,
};
inline constexpr int kStoryScriptCount = 15;

// The languages a story file holds, in the order their lines stand in each group.
inline constexpr std::array<std::string_view, 3> kStoryLanguageCodes = {"ko", "en", "ja"};

struct StoryScriptText {
    // One list of story lines per language, in the order of kStoryLanguageCodes.
    std::array<std::vector<std::string>, 3> lines;
    // "line N: what is wrong", one per fault. A faulty line is still kept in its place, so
    // the lines after it keep the indices that the scene's hooks are bound to.
    std::vector<std::string> errors;
};

// The format, line by line:
//   # a comment, or an empty line
//   ko:Speaker*LineCode*LineText
//   en:Speaker*LineCode*LineText
//   ja:Speaker*LineCode*LineText
// Each story line is a group of three lines, in the order ko, en, ja, so that a line and
// its translations stand together. Everything after the colon is the story line itself:
// narration, whose speaker is a single blank, is written "en: *0^0*text". The LineCode is a
// portrait digit, a side marker ("<", ">" or "^") and an expression digit; the text holds
// no "*" and is not empty. Blanks at the end of a line do not count.
StoryScriptText ParseStoryScript(std::string_view source);

// The number of lines the scene's line hooks are written against.
int StoryScriptLineCount(StoryScriptId id);
// The script operation's name ("Tutorial1" ... "CharacterStory6"), for messages.
std::string_view StoryScriptName(StoryScriptId id);

// The embedded file of the script, parsed on first use. Its errors, logged once then, also
// report a language whose line count differs from StoryScriptLineCount.
const StoryScriptText& EmbeddedStoryScript(StoryScriptId id);

}  // namespace sandtown
