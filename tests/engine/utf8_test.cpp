// Reading UTF-8 a character at a time: well-formed characters whole, anything else a byte at a
// time as U+FFFD; and outside text made valid, every broken byte replaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utf8.h"

namespace engine {
namespace {

std::vector<char32_t> Read(std::string_view text) {
    std::vector<char32_t> codes;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = Utf8CharacterAt(text, at);
        codes.push_back(c.code);
        at += c.size;
    }
    return codes;
}

TEST(Utf8, ReadsWellFormedCharactersWholeAndEveryOtherByteAlone) {
    const struct {
        std::string text;
        std::vector<char32_t> codes;
    } cases[] = {
        {"aé▶한\U0010FFFD", {U'a', U'é', U'▶', U'한', U'\U0010FFFD'}},
        {"\x80z", {0xFFFD, U'z'}},                      // a continuation byte with no lead
        {"\xED\x95", {0xFFFD, 0xFFFD}},                 // cut short at the end
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},                 // an overlong '/'
        {"\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},     // another
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},     // a surrogate
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // past U+10FFFF
        {"\xE2\x96x", {0xFFFD, 0xFFFD, U'x'}},          // a lead whose character breaks off
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.text), c.codes) << c.text;
}

TEST(ValidUtf8, ReplacesEachBrokenByteAndKeepsValidText) {
    const std::string kReplacement = "\xEF\xBF\xBD";
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"", ""},
        {"plain ASCII", "plain ASCII"},
        {"caf\xC3\xA9 \xE6\x9D\x91 \xF0\x9F\x8F\xA0", "caf\xC3\xA9 \xE6\x9D\x91 \xF0\x9F\x8F\xA0"},  // 2, 3 and 4 bytes
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"\xFF\xFE", kReplacement + kReplacement},
        {"x\x80y", "x" + kReplacement + "y"},                         // a stray continuation byte
        {"\xE6\x9D", kReplacement + kReplacement},                    // cut off at the end
        {"\xE6\x9Dz", kReplacement + kReplacement + "z"},             // cut off before ASCII
        {"\xC0\xAF", kReplacement + kReplacement},                    // overlong "/"
        {"\xE0\x80\xAF", kReplacement + kReplacement + kReplacement},  // overlong, three bytes
        {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},  // a surrogate
        {"\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},  // past U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},                     // U+10FFFF itself
    };
    for (const auto& test : cases) EXPECT_EQ(ValidUtf8(test.bytes), test.text) << testing::PrintToString(test.bytes);
}

}  // namespace
}  // namespace engine
