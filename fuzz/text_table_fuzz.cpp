// Any bytes as the interface text table: every entry read has a key of letters and digits and
// an argument that is not negative; written out again in the table's own format, with every
// text quoted and escaped, the entries read back the same and without an error.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/interface_text_table.h"

using sandtown::kTextLanguageCodes;
using sandtown::ParseTextTable;
using sandtown::TextTable;

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\n') quoted += "\\n";
        else if (c == '"') quoted += "\\\"";
        else if (c == '\\') quoted += "\\\\";
        else quoted += c;
    }
    return quoted + "\"";
}

std::string Written(const TextTable& table) {
    std::string text;
    for (const auto& [id, texts] : table.entries) {
        text += "[" + id.key + (id.argument ? " " + std::to_string(*id.argument) : "") + "]\n";
        for (std::size_t language = 0; language < kTextLanguageCodes.size(); ++language)
            text += std::string(kTextLanguageCodes[language]) + " = " + Quoted(texts[language]) + "\n";
    }
    return text;
}

bool IsKeyName(std::string_view key) {
    if (key.empty() || !std::isalpha(static_cast<unsigned char>(key.front()))) return false;
    for (const char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TextTable table = ParseTextTable({reinterpret_cast<const char*>(data), size});
    for (const auto& [id, texts] : table.entries) {
        if (!IsKeyName(id.key) || (id.argument && *id.argument < 0)) std::abort();
        for (std::size_t language = 0; language < kTextLanguageCodes.size(); ++language)
            if (&table.Find(id.key, id.argument, static_cast<int>(language)) != &texts[language]) std::abort();
    }
    const TextTable again = ParseTextTable(Written(table));
    if (!again.errors.empty() || again.entries != table.entries) std::abort();
    return 0;
}
