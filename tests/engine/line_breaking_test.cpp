// Line breaking for the four languages' texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/line_breaking.h"

namespace {

// One unit per character, whatever its script.
int Characters(std::string_view text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

using Lines = std::vector<std::string>;

TEST(LineBreaking, BreaksAtBlanksAndBetweenIdeographsButKeepsPunctuationAttached) {
    const struct {
        const char* text;
        int width;
        Lines lines;
    } cases[] = {
        {"Send Constructors", 20, {"Send Constructors"}},
        {"Send Constructors", 12, {"Send", "Constructors"}},
        {"Send\nRangers", 40, {"Send", "Rangers"}},
        {"a  b", 1, {"a", "b"}},                                     // blanks vanish at a break
        {"Supercalifragilistic", 8, {"Supercal", "ifragili", "stic"}},  // a word too long for a line
        {"조사단 파견", 4, {"조사단", "파견"}},                          // Korean breaks at blanks
        {"調査団を派遣", 4, {"調査団を", "派遣"}},
        {"終了しますか？", 6, {"終了します", "か？"}},                  // no line starts with ？
        {"再抽選します。", 6, {"再抽選しま", "す。"}},
        {"ab「派遣」", 3, {"ab", "「派", "遣」"}},                      // nor ends with 「
        {"ジャンプッ", 2, {"ジャ", "ン", "プッ"}},                      // nor starts with a small kana
        {"あいうメーター", 4, {"あいう", "メーター"}},                  // nor with ー
        {"ああ人々", 3, {"ああ", "人々"}},                              // nor with 々
        {"Récompense de base : 569", 19, {"Récompense de", "base : 569"}},  // the blank before a mark holds
        {"上げます。消耗：100", 8, {"上げます。消", "耗：100"}},       // a number keeps its label's colon
        {"3個所有中", 2, {"3個", "所有", "中"}},
        {"マナストーン25個", 6, {"マナストーン", "25個"}},
        {"", 10, {""}},
        {"one\n\ntwo", 10, {"one", "", "two"}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(engine::BreakLines(test.text, test.width, Characters), test.lines) << test.text;
}

// A text drawn smaller rather than cut inside a word needs to know when that happened.
TEST(LineBreaking, SaysWhenAWordHadToBeCut) {
    const struct {
        const char* text;
        int width;
        bool cut;
    } cases[] = {
        {"Rassemblement des éclaireurs", 13, false},
        {"Rassemblement des éclaireurs", 12, true},
        {"調査団を派遣", 2, false},  // ideographs break anywhere
        {"Prêt ? Oui", 5, true},     // rather than open a line with "?"
        {"", 1, false},
    };
    for (const auto& test : cases) {
        bool cut = !test.cut;
        engine::BreakLines(test.text, test.width, Characters, &cut);
        EXPECT_EQ(cut, test.cut) << test.text << " at " << test.width;
    }
}

}  // namespace
