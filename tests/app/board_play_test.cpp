// Whole boards played through the scripted driver: covers and buttons tapped through the
// hit-testing, until every house is built, with the counters checked against the board after
// every action.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/script_driver.h"
#include "board/generation/chapter_board_table.h"
#include "support/driver_tree.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

// Plays one board per chapter and counts for itself what the counters should show. The cell tags
// come from one read of the board, while covers and counters are read afresh before each action,
// so a wrong counter is caught at the action where it goes wrong. The play has three phases: one
// stream probed with the rangers, one monster built on, then houses until none is hidden. Run
// carries the commands and expects an ok answer to each.
class BoardPlayTest : public ::testing::TestWithParam<int> {
protected:
    std::string Run(const std::string& command) {
        const std::string answer = driver.Execute(command);
        EXPECT_NE(answer.find(R"("ok":true)"), std::string::npos) << command << " -> " << answer;
        return answer;
    }

    testing::GameWorld game;
    ScriptDriver driver{game.world, {}};
};

TEST_P(BoardPlayTest, PlaysAWholeBoardToItsLastHouse) {
    const int chapter = GetParam();
    const ChapterBoardTable& table = BoardTableOfChapter(chapter);
    const std::string scene = "Chapter" + std::to_string(chapter) + "Scene";
    // The seed goes in before the load, because the load builds the board; chapter 3 plays with
    // seed 103.
    testing::RandomGuard random(std::make_unique<engine::SeededRandom>(100 + chapter));
    Run("set NowChapter int " + std::to_string(chapter));
    // Half of the allowed extra, rounded down: a maximum of 5 would give 2. The stream counter is
    // checked against the same half below.
    Run("set ManaStreamNumber int " + std::to_string(table.MaxExtraStreams() / 2));
    Run("set MonsterNumber int 6");
    Run("set NowLanguage text English");
    Run("load " + scene);
    Run("wait 1");  // the opening curtain keeps taps off the board until it has risen

    const std::map<std::string, testing::Node> board = testing::ParseTree(Run("tree Canvas/Board"));
    auto cellTag = [&](int n) { return board.at("Canvas/Board/Pixel (" + std::to_string(n) + ")").tag; };
    auto stone = [&](int n) {
        return std::find(table.stoneCells.begin(), table.stoneCells.end(), n) != table.stoneCells.end();
    };
    int rangersUsed = 0;
    bool probedAStream = false, builtAMonster = false;
    for (int action = 0; action < table.Cells(); ++action) {
        const auto covers = testing::ParseTree(Run("tree Canvas/SandGrid"));
        // A stone cell does not count as hidden even while its cover shows, so it is neither
        // counted nor chosen.
        auto hidden = [&](int n) { return covers.at("Canvas/SandGrid/Sand (" + std::to_string(n) + ")").alpha > 0.0f && !stone(n); };
        int hiddenHouses = 0, hiddenMonsters = 0;
        for (int n = 0; n < table.Cells(); ++n) {
            if (!hidden(n)) continue;
            hiddenHouses += cellTag(n) == "House";
            hiddenMonsters += cellTag(n) == "Monster";
        }
        const auto counters = testing::ParseTree(Run("tree Canvas/Counters"));
        ASSERT_EQ(counters.at("Canvas/Counters/Houses/Value").text, std::to_string(hiddenHouses)) << "action " << action;
        ASSERT_EQ(counters.at("Canvas/Counters/Monsters/Value").text, std::to_string(hiddenMonsters)) << "action " << action;
        ASSERT_EQ(counters.at("Canvas/Counters/Rangers/Value").text, std::to_string(10 - rangersUsed));
        // The expected number has no part for streams already found, so probing one must leave
        // this counter as it was.
        ASSERT_EQ(counters.at("Canvas/Counters/ManaStreams/Value").text,
                  std::to_string(table.BaseStreams() + table.MaxExtraStreams() / 2));
        if (hiddenHouses == 0) break;

        // Mostly build houses; once, find a stream with the rangers and build on a monster.
        int target = -1;
        const char* button = "ConstructorsButton";
        // Until a stream is probed the later branches are shut, so action 0 takes the lowest
        // hidden stream, action 1 the lowest hidden monster, and later ones houses. With no
        // fitting cell the target stays -1 and the assertion below stops the test.
        for (int n = 0; n < table.Cells() && target < 0; ++n) {
            if (!hidden(n)) continue;
            if (!probedAStream && cellTag(n) == "ManaStream") {
                target = n;
                button = "RangersButton";
                probedAStream = true;
                ++rangersUsed;
            } else if (probedAStream && !builtAMonster && cellTag(n) == "Monster") {
                target = n;
                builtAMonster = true;
            } else if (probedAStream && builtAMonster && cellTag(n) == "House") {
                target = n;
            }
        }
        ASSERT_GE(target, 0);
        const std::string cover = "Canvas/SandGrid/Sand (" + std::to_string(target) + ")";
        EXPECT_NE(Run("tap " + cover).find(cover), std::string::npos);
        EXPECT_NE(Run(std::string("tap Canvas/Actions/") + button).find(button), std::string::npos);
        Run("frames 1");
    }
    const auto counters = testing::ParseTree(Run("tree Canvas/Counters"));
    EXPECT_EQ(counters.at("Canvas/Counters/Houses/Value").text, "0");
    EXPECT_TRUE(probedAStream && builtAMonster);
    EXPECT_EQ(testing::ParseTree(Run("tree Canvas/TopBar")).at("Canvas/TopBar/TownLevel").text, "1") << "no stream was broken";
}

// Range leaves out its end, so the chapters are 1 to 6.
INSTANTIATE_TEST_SUITE_P(EveryChapter, BoardPlayTest, ::testing::Range(1, 7));

}  // namespace
}  // namespace sandtown
