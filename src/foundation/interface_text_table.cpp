/*
 * Turns the text table's source into a map from key and argument to four texts, and answers
 * lookups in it. ParseTextTable walks the lines with at most one entry open: a header closes the
 * entry before it and opens the next, and language lines fill the open one. The helpers each judge
 * one piece of a line and signal failure in their result, so the parser can record the error with
 * its line number and go on. InterfaceTexts does this once for the embedded source.
 */
#include "foundation/interface_text_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/line_reader.h"
#include "engine/log.h"
#include "engine/trim.h"

namespace sandtown::assets {
extern const std::string_view kInterfaceTexts;
}

namespace sandtown {
namespace {

// A letter, then letters or digits. The casts matter: a byte above 127 may be negative as a char,
// and the cctype functions must not be given negative values.
bool IsKeyName(std::string_view name) {
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// "[Key]" or "[Key N]" with N a whole number of decimal digits.
std::optional<TextId> ParseHeader(std::string_view line) {
    // The size is tested first so that front and back never see an empty line.
    if (line.size() < 3 || line.front() != '[' || line.back() != ']') return std::nullopt;
    std::string_view inside = line.substr(1, line.size() - 2);
    TextId id;
    const std::size_t space = inside.find(' ');
    if (space == std::string_view::npos) {
        if (!IsKeyName(inside)) return std::nullopt;
        id.key = std::string(inside);
        return id;
    }
    const std::string_view name = inside.substr(0, space);
    const std::string_view number = inside.substr(space + 1);
    if (!IsKeyName(name) || number.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end test refuses trailing characters, as in [Key 3x], and the error test a number too
    // large for int. from_chars accepts a minus sign, so that is refused by hand. [Key 03] passes
    // and names the same entry as [Key 3].
    if (error != std::errc() || end != number.data() + number.size() || number.front() == '-' || number.front() == '+')
        return std::nullopt;
    id.key = std::string(name);
    id.argument = value;
    return id;
}

// The quoted value, unescaped; the error text when it is not one.
std::optional<std::string> Unquote(std::string_view quoted, std::string& error) {
    // A lone quote character is both first and last, hence the size test.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        error = "the text must stand in double quotes";
        return std::nullopt;
    }
    std::string_view inside = quoted.substr(1, quoted.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '"') {
            error = "a quote inside the text must be written \\\"";
            return std::nullopt;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // Steps onto the escaped character. The closing quote is already cut off, so in "abc\" the
        // backslash comes last with nothing after it to escape.
        if (++i == inside.size()) {
            error = "the text ends in a lone backslash";
            return std::nullopt;
        }
        switch (inside[i]) {
            case 'n': text += '\n'; break;
            case '"': text += '"'; break;
            case '\\': text += '\\'; break;
            default:
                error = std::string("unknown escape \\") + inside[i];
                return std::nullopt;
        }
    }
    return text;
}

int LanguageColumn(std::string_view code) {
    const auto it = std::find(kTextLanguageCodes.begin(), kTextLanguageCodes.end(), code);
    return it == kTextLanguageCodes.end() ? -1 : static_cast<int>(it - kTextLanguageCodes.begin());
}

std::string Describe(const TextId& id) {
    return id.argument ? id.key + " " + std::to_string(*id.argument) : id.key;
}

}  // namespace

// A miss also returns a reference, so it needs a string that outlives the call. An absent argument
// and 0 are different ids: [Key] and [Key 0] are separate entries.
const std::string& TextTable::Find(std::string_view key, std::optional<int> argument, int language) const {
    static const std::string kEmpty;
    if (language < 0 || language >= static_cast<int>(kTextLanguageCodes.size())) return kEmpty;
    const auto it = entries.find(TextId{std::string(key), argument});
    return it == entries.end() ? kEmpty : it->second[static_cast<std::size_t>(language)];
}

TextTable ParseTextTable(std::string_view source) {
    TextTable table;
    // A UTF-8 byte order mark would otherwise hide the [ or # that opens the first line.
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);

    // The entry being filled, and which of its languages it has seen, so that a missing or
    // doubled language is reported against the entry's own header line.
    std::array<std::string, 4>* current = nullptr;
    std::string currentName;
    int currentLine = 0;
    std::array<bool, 4> seen{};
    auto finishEntry = [&] {
        if (!current) return;
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (!seen[i])
                table.errors.push_back("line " + std::to_string(currentLine) + ": [" + currentName + "] has no " +
                                       std::string(kTextLanguageCodes[i]) + " text");
    };

    engine::LineReader lines(source);
    while (const auto raw = lines.Next()) {
        const int lineNumber = lines.Number();
        const std::string_view line = engine::TrimBlanks(*raw);
        auto fail = [&](const std::string& why) {
            table.errors.push_back("line " + std::to_string(lineNumber) + ": " + why);
        };

        if (line.empty() || line.front() == '#') continue;

        if (line.front() == '[') {
            finishEntry();
            // Whatever goes wrong with this header, the lines under it must not land in the
            // previous entry; they are reported as outside any entry instead.
            current = nullptr;
            const std::optional<TextId> id = ParseHeader(line);
            if (!id) {
                fail("malformed entry header " + std::string(line));
                continue;
            }
            currentName = Describe(*id);
            currentLine = lineNumber;
            seen = {};
            // A std::map does not move its elements, so the pointer taken below stays valid while
            // later entries are added. A repeated header leaves the first entry's texts untouched.
            const auto [it, inserted] = table.entries.try_emplace(*id);
            if (!inserted) {
                fail("[" + currentName + "] appears twice");
                continue;
            }
            current = &it->second;
            continue;
        }

        // Splits at the first equals sign, so en = "a = b" keeps the one inside its text.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            fail("expected a header or a language line");
            continue;
        }
        const int column = LanguageColumn(engine::TrimBlanks(line.substr(0, equals)));
        if (column < 0) {
            fail("unknown language code " + std::string(engine::TrimBlanks(line.substr(0, equals))));
            continue;
        }
        std::string error;
        std::optional<std::string> text = Unquote(engine::TrimBlanks(line.substr(equals + 1)), error);
        if (!text) {
            fail(error);
            continue;
        }
        if (!current) {
            fail("a text outside any entry");
            continue;
        }
        auto& wasSeen = seen[static_cast<std::size_t>(column)];
        if (wasSeen) {
            fail("[" + currentName + "] has two " + std::string(kTextLanguageCodes[column]) + " texts");
            continue;
        }
        // Set only once a text has parsed, so a language whose single line is malformed gives two
        // errors: one for that line and one for the missing text.
        wasSeen = true;
        (*current)[static_cast<std::size_t>(column)] = std::move(*text);
    }
    // No header follows the last entry, so it is checked here.
    finishEntry();
    return table;
}

const TextTable& InterfaceTexts() {
    static const TextTable table = [] {
        TextTable parsed = ParseTextTable(assets::kInterfaceTexts);
        for (const std::string& error : parsed.errors) engine::Log::Error("interface texts, " + error);
        return parsed;
    }();
    return table;
}

}  // namespace sandtown
