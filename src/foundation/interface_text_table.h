// The interface text table: every screen text by key, optional argument and language, read
// from the UTF-8 table embedded at build time.
#pragma once

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandtown {

// Column order of a table entry; the same numbering as the language index of the settings.
inline constexpr std::array<std::string_view, 4> kTextLanguageCodes = {"ko", "en", "fr", "ja"};

struct TextId {
    std::string key;
    std::optional<int> argument;

    friend auto operator<=>(const TextId&, const TextId&) = default;
    friend bool operator==(const TextId&, const TextId&) = default;
};

struct TextTable {
    // One text per language, in the order of kTextLanguageCodes.
    std::map<TextId, std::array<std::string, 4>> entries;
    // "line N: what is wrong", one per malformed line or incomplete entry. A table with
    // errors still holds every entry that did parse, so one bad line costs only its text.
    std::vector<std::string> errors;

    // The text, or the empty text for an unknown entry or a language outside 0 to 3.
    const std::string& Find(std::string_view key, std::optional<int> argument, int language) const;
};

// The format, line by line (leading and trailing blanks outside the quotes do not count):
//   # a comment, or an empty line
//   [Key] or [Key 3]          starts the entry of a key, or of one argument of it
//   ko = "text"               one text per language code: ko, en, fr, ja
// Inside the quotes, \n is a line break, \" a quote and \\ a backslash; blanks inside the
// quotes are kept, which is why every text is quoted.
TextTable ParseTextTable(std::string_view source);

// The embedded table, parsed on first use. Its errors, if any, are logged once then.
const TextTable& InterfaceTexts();

}  // namespace sandtown
