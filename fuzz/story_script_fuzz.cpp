// Any bytes as a story script: every line it returns stands in the source as it was read, has
// no line break and no blank at its end, and valid UTF-8 gives valid UTF-8 lines; a script
// read without errors has as many lines in each language, each a well-formed story line, and
// written out again it reads back to the same lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/utf8.h"
#include "foundation/story_scripts.h"

using sandtown::kStoryLanguageCodes;
using sandtown::ParseStoryScript;
using sandtown::StoryScriptText;

namespace {

bool EndsInBlank(std::string_view line) {
    return !line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r');
}

std::string Written(const StoryScriptText& script) {
    std::string text;
    for (std::size_t i = 0; i < script.lines[0].size(); ++i)
        for (std::size_t language = 0; language < kStoryLanguageCodes.size(); ++language)
            text += std::string(kStoryLanguageCodes[language]) + ":" + script.lines[language][i] + "\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const StoryScriptText script = ParseStoryScript(source);
    const bool validSource = engine::ValidUtf8(source) == source;

    for (const auto& lines : script.lines)
        for (const std::string& line : lines) {
            if (source.find(line) == std::string_view::npos) std::abort();
            if (line.find('\n') != std::string::npos || EndsInBlank(line)) std::abort();
            if (validSource && engine::ValidUtf8(line) != line) std::abort();
        }
    if (!script.errors.empty()) return 0;

    const std::size_t count = script.lines[0].size();
    for (const auto& lines : script.lines) {
        if (lines.size() != count) std::abort();
        for (const std::string& line : lines)
            if (std::count(line.begin(), line.end(), '*') != 2 || line.ends_with('*')) std::abort();
    }
    const StoryScriptText again = ParseStoryScript(Written(script));
    if (!again.errors.empty() || again.lines != script.lines) std::abort();
    return 0;
}
