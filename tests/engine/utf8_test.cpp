// Text taken as UTF-8: valid sequences pass unchanged, every broken byte becomes U+FFFD.
#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"

namespace engine {
namespace {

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
