/*
 * Runs engine::LineReader over texts held in memory and checks how they are cut into lines, how
 * lines are counted, and how text after the last line feed is treated.
 */
#include "engine/line_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> AllLines(std::string_view text) {
    engine::LineReader lines(text);
    std::vector<std::string> read;
    while (const auto line = lines.Next()) read.emplace_back(*line);
    return read;
}

TEST(LineReaderTest, SplitsAtLineFeedsOnly) {
    struct Case {
        std::string_view text;
        std::vector<std::string> lines;
    };
    // A line feed ends a line and does not open another, so "\n" is one empty line and "" is none.
    // A carriage return stays in the line's text.
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"one", {"one"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\n\ntwo", {"one", "", "two"}},
        {"one\r\ntwo\r\n", {"one\r", "two\r"}},
        {"one\rtwo", {"one\rtwo"}},
    };
    for (const Case& c : cases) EXPECT_EQ(AllLines(c.text), c.lines) << '"' << c.text << '"';
}

TEST(LineReaderTest, NumbersLinesAndKeepsAnUnfinishedLineForLater) {
    engine::LineReader lines("first\nsecond\nthird, still arriv");
    EXPECT_EQ(lines.NextComplete(), "first");
    EXPECT_EQ(lines.NextComplete(), "second");
    EXPECT_EQ(lines.Number(), 2);
    // A refused read takes nothing: the tail stays in Rest() and Number() moves to 3 only when
    // Next() accepts it.
    EXPECT_EQ(lines.NextComplete(), std::nullopt);
    EXPECT_EQ(lines.Rest(), "third, still arriv");
    EXPECT_EQ(lines.Next(), "third, still arriv");
    EXPECT_EQ(lines.Number(), 3);
}

}  // namespace
