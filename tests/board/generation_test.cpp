// The chapter board generators: the order of random draws, growth, retries and restarts,
// houses and monsters, and the invariants of every board they build.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "board/generation/mana_manager.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "foundation/variable_manager.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

using testing::RandomGuard;
using testing::ScriptedRandom;
using Request = ScriptedRandom::Request;

// The generator draws its random numbers while the scene loads. A test that wants to control a
// whole board calls Script before LoadBoard; a test that drives a single step loads first and
// calls Script afterwards, so that the load does not use up the scripted draws.
class GenerationTest : public ::testing::Test {
protected:
    // Both settings have to be stored before the scene loads, because the board is already
    // complete when LoadSceneNow returns. The generator belongs to the loaded scene, so a
    // reference from an earlier load should not be kept.
    ManaManager& LoadBoard(int chapter, int extras, int monsters) {
        VariableManager::LoadInstance().SetManaStreamNumber(extras);
        VariableManager::LoadInstance().SetMonsterNumber(monsters);
        game.world.LoadSceneNow("Chapter" + std::to_string(chapter) + "Scene");
        auto* generator = game.world.FindObjectOfType<ManaManager>();
        EXPECT_NE(generator, nullptr);
        return *generator;
    }

    // Installs a scripted source for the rest of the test.
    ScriptedRandom& Script(std::vector<int> draws = {}, std::uint32_t seed = 1) {
        // The reference is taken before the pointer moves into the guard, which then owns the
        // source. A second call destroys the earlier guard and source first, so a reference
        // returned by a previous call must no longer be used.
        auto source = std::make_unique<ScriptedRandom>(std::move(draws), seed);
        ScriptedRandom& script = *source;
        guard_.emplace(std::move(source));
        return script;
    }

    // The generator, reset to the start of a growth phase so single steps can be driven.
    ManaManager& FreshGrowth(int chapter) {
        // The load has already grown a whole board with no extras and no monsters. Its streams,
        // free cells and error counters are put back here, so that a test can call VER2Progress by
        // hand and know exactly what it starts from.
        ManaManager& generator = LoadBoard(chapter, 0, 0);
        generator.ClearLists();
        generator.Pool2Setting();
        generator.OneByOne();
        // ErrorCount counts failed attempts and ErrorCount2 counts restarts of the growth phase.
        // Both limits depend on them, so leftovers from the load would change when a stream
        // restarts.
        generator.ErrorCount = 0;
        generator.ErrorCount2 = 0;
        generator.ErrorNow = false;
        // Drops the lines logged by the load, so that LogTexts returns only what the tested step
        // writes.
        engine::Log::Drain();
        return generator;
    }

    // Draining empties the log: a second call returns only the lines written since the first.
    static std::vector<std::string> LogTexts() {
        std::vector<std::string> texts;
        for (const auto& line : engine::Log::Drain()) texts.push_back(line.text);
        return texts;
    }

    // Declared before the guard, so the scripted source is released before the world is torn down.
    testing::GameWorld game;

private:
    // Empty until Script is called; a test that never calls it runs on the random source already
    // in place.
    std::optional<RandomGuard> guard_;
};

// Every board the generator hands out.
void ExpectSoundBoard(const ManaManager& board, int extras, int monsters, const std::string& label) {
    // The assertions below leave this function only, not the test that called it. A caller that
    // loops over boards has to check for failures itself.
    SCOPED_TRACE(label);
    const ChapterBoardTable& table = board.Table();
    const int width = table.width;
    const std::set<int> stones(table.stoneCells.begin(), table.stoneCells.end());
    // Fatal because the loops below index the streams by this count.
    ASSERT_EQ(static_cast<int>(board.StartingNumber.size()), table.BaseStreams() + extras);
    EXPECT_EQ(board.ManaStone, table.stoneCells);

    std::set<int> streamCells;
    const std::set<int> starts(board.StartingNumber.begin(), board.StartingNumber.end());
    // A set drops duplicates, so the sizes agree only when no start cell occurs twice.
    EXPECT_EQ(starts.size(), board.StartingNumber.size()) << "start cells are distinct";
    for (int j = 0; j < static_cast<int>(board.StartingNumber.size()); ++j) {
        const std::vector<int>& cells = board.RootsNum[j];
        // RootsNum holds cell numbers and Roots the matching objects at the same positions. The
        // lengths must agree before both are indexed with k.
        ASSERT_EQ(cells.size(), board.Roots[j].size());
        EXPECT_GE(cells.size(), 6u);
        // The stream may be shorter than the length first drawn: one that gets blocked with enough
        // cells has its target lowered to its count.
        EXPECT_LE(static_cast<int>(cells.size()), board.length[j]);
        EXPECT_LE(board.length[j], table.maxLength);
        EXPECT_EQ(cells.front(), board.StartingNumber[j]);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const int cell = cells[k];
            EXPECT_EQ(stones.count(cell), 0u) << "stream enters a stone at " << cell;
            // The set is shared by all streams, so a failed insert catches a stream that crosses
            // itself as well as one that crosses another.
            EXPECT_TRUE(streamCells.insert(cell).second) << "cell " << cell << " used twice";
            if (k > 0) {
                EXPECT_FALSE(starts.count(cell)) << "stream runs into a start cell " << cell;
            }
            EXPECT_EQ(board.Roots[j][k]->Name(), "Pixel (" + std::to_string(cell) + ")");
            EXPECT_EQ(board.Roots[j][k]->Tag(), "ManaStream");
            if (k == 0) continue;
            const int step = cell - cells[k - 1];
            // The row comparison rejects steps that wrap around the edge. On a board ten wide, 19
            // to 20 is a step of 1, but the cells lie in rows 1 and 2.
            const bool horizontal = (step == 1 || step == -1) && cell / width == cells[k - 1] / width;
            EXPECT_TRUE(horizontal || step == width || step == -width) << "bad step " << cells[k - 1] << "->" << cell;
        }
    }

    std::set<int> pool(board.Pool2.begin(), board.Pool2.end());
    EXPECT_EQ(pool.size(), board.Pool2.size()) << "free cells listed once";
    int monstersFound = 0;
    for (int cell = 0; cell < table.Cells(); ++cell) {
        // Each count is 0 or 1, so a sum of 1 means the three groups cover the board without gaps
        // or overlaps. A cell lost from the free list gives 0, one not removed when a stream took
        // it gives 2.
        const int kinds = static_cast<int>(pool.count(cell) + stones.count(cell) + streamCells.count(cell));
        EXPECT_EQ(kinds, 1) << "cell " << cell << " is free, stone or stream exactly once";
        const engine::Object& object = *board.Pixels[cell];
        const std::string& picture = object.GetComponent<engine::Image>()->sprite.name;
        if (pool.count(cell)) {
            if (object.Tag() == "Monster") {
                ++monstersFound;
                EXPECT_EQ(picture, "Monster");
            } else {
                EXPECT_EQ(object.Tag(), "House");
                // Searching backwards from position 0 can only match at the very start, so this
                // tests for the prefix "House".
                EXPECT_EQ(picture.rfind("House", 0), 0u) << picture;
            }
        } else if (stones.count(cell)) {
            EXPECT_EQ(object.Tag(), "House") << "stones keep the scene's tag";
        }
    }
    EXPECT_EQ(monstersFound, monsters);
}

TEST_F(GenerationTest, EveryChapterAtEverySetUpBuildsASoundBoard) {
    for (int chapter = 1; chapter <= 6; ++chapter) {
        // The limit differs between chapters, and going past it would be clamped with a warning,
        // which a separate test covers.
        const int limit = BoardTableOfChapter(chapter).MaxExtraStreams();
        for (int extras = 0; extras <= limit; ++extras) {
            for (std::uint32_t seed = 0; seed < 12; ++seed) {
                // Installed before the load, which makes all the draws. The seed follows from
                // chapter, extras and seed number alone, so the label of a failure is enough to
                // build the same board again.
                Script({}, seed * 977 + chapter * 31 + extras);
                // Spreads the monster counts over 0 to 39: seed 7 with 2 extras gives 51 % 40 =
                // 11.
                const int monsters = static_cast<int>((seed * 7 + extras) % 40);
                const ManaManager& board = LoadBoard(chapter, extras, monsters);
                ExpectSoundBoard(board, extras, monsters,
                                 "chapter " + std::to_string(chapter) + ", extras " + std::to_string(extras) +
                                     ", seed " + std::to_string(seed));
                // Stops at the first bad board, so that its messages are not buried under those of
                // the boards after it.
                if (HasFatalFailure() || ::testing::Test::HasFailure()) return;
            }
        }
    }
}

TEST_F(GenerationTest, DrawsComeInTheBoardsOrder) {
    // Chapter 4 with two extras and three monsters: lengths, four shuffles of 8, the bag of
    // 12, the growth steps, one house draw per free cell, then the monster draws.
    ScriptedRandom& random = Script({}, 42);
    // Chapter 4 has four base streams, so this board grows six. Ten lengths are drawn all the
    // same, as the first loop below expects.
    const ManaManager& board = LoadBoard(4, 2, 3);
    const std::vector<Request>& asked = random.Requests();
    std::size_t at = 0;
    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(asked.at(at++), (Request{6, 10}));
    for (int stone = 0; stone < 4; ++stone)
        for (int i = 0; i < 8; ++i) EXPECT_EQ(asked.at(at++), (Request{i, 8}));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(asked.at(at++), (Request{i, 12}));
    // The number of growth draws varies with the path, so the loop runs until a bound above 4
    // appears. A head has two to four directions, while the first house draw has the bound 8,
    // which marks the end of the growth.
    for (; at < asked.size() && asked[at].b <= 4; ++at) {
        EXPECT_EQ(asked[at].a, 0);
        EXPECT_GE(asked[at].b, 2);
    }
    for (std::size_t house = 0; house < board.Pool2.size(); ++house) EXPECT_EQ(asked.at(at++), (Request{0, 8}));
    const int pool = static_cast<int>(board.Pool2.size());
    // Three monsters need at least three draws; there are more when a draw hits a monster and is
    // repeated. The loop below also proves that nothing else is drawn afterwards.
    EXPECT_GE(asked.size() - at, 3u);
    for (; at < asked.size(); ++at) EXPECT_EQ(asked[at], (Request{0, pool}));
}

TEST_F(GenerationTest, StartCellsFollowTheShufflesAndTheBag) {
    ManaManager& board = LoadBoard(4, 3, 0);
    // Each draw swaps position i with the drawn position. For stone 1, 0 1 2 3 becomes 3 1 2 0
    // after the first 3, then 3 0 2 1 after the second; the remaining draws leave their places
    // alone.
    ScriptedRandom& random = Script({
        3, 3, 2, 3, 4, 5, 6, 7,          // stone 1: permutation 3, 0, 2, 1, 4, ...
        0, 1, 2, 3, 4, 5, 6, 7,          // stones 2 to 4 unshuffled
        0, 1, 2, 3, 4, 5, 6, 7,
        0, 1, 2, 3, 4, 5, 6, 7,
        11, 4, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,  // bag starts 11, 4, 2: stones 4, 2 and 1
    });
    engine::Log::Drain();
    board.SetStartingNumber();
    // The first four starts are the first place of each stone's permutation: stone 1 begins with
    // candidate 3, cell 28. The last three are second places in the order of the bag: 93 for stone
    // 4, 21 for stone 2 and 14, candidate 0, for stone 1.
    EXPECT_EQ(board.StartingNumber, (std::vector<int>{28, 20, 86, 92, 93, 21, 14}));
    EXPECT_EQ(random.ScriptLeft(), 0u);
    // Four shuffles of 8 draws and one of 12 make 44.
    EXPECT_EQ(random.Requests().size(), 44u);
    const auto lines = LogTexts();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "0 번째의 시작지점: 28");
    EXPECT_EQ(lines[6], "6 번째의 시작지점: 14");
}

TEST_F(GenerationTest, SingleStoneAndSingleCellStonesTakeTheSecondCandidateForExtras) {
    // Chapter 1 with every extra: all eight candidates start a stream, two per side.
    for (std::uint32_t seed = 0; seed < 5; ++seed) {
        Script({}, seed);
        const ManaManager& one = LoadBoard(1, 4, 0);
        // Sorted in a copy, because the order of the starts depends on the shuffles while the set
        // of cells does not.
        std::vector<int> starts = one.StartingNumber;
        std::sort(starts.begin(), starts.end());
        EXPECT_EQ(starts, (std::vector<int>{34, 35, 43, 46, 53, 56, 64, 65}));
    }
    // Chapter 5: each stone at most one extra, at the second place of its permutation.
    ScriptedRandom& random = Script();
    ManaManager& five = LoadBoard(5, 0, 0);
    std::vector<int> script;
    for (int stone = 0; stone < 8; ++stone) script.insert(script.end(), {1, 1, 2, 3});  // permutation 1, 0, 2, 3
    script.insert(script.end(), {7, 1, 2, 3, 4, 5, 6, 7});                            // bag 7, 1, 2, ...
    random.Script(script);
    // Changed after the load, because SetStartingNumber reads the setting again. The two extras
    // follow the bag: 7 is the eighth stone, giving 161, and 1 is the second stone, giving 37.
    VariableManager::LoadInstance().SetManaStreamNumber(2);
    five.SetStartingNumber();
    EXPECT_EQ(five.StartingNumber, (std::vector<int>{47, 51, 55, 107, 115, 167, 171, 175, 161, 37}));
}

TEST_F(GenerationTest, NoExtraStreamsStillShufflesTheBag) {
    ScriptedRandom& random = Script({}, 3);
    const ManaManager& board = LoadBoard(5, 0, 0);
    EXPECT_EQ(board.StartingNumber.size(), 8u);
    const auto& asked = random.Requests();
    // Skips the 15 length draws and the shuffles of eight stones with four candidates each, so the
    // bag starts at request 47. Dropping the unused shuffle would shift every later draw and give
    // the same seed a different board.
    const std::size_t bagStart = 15 + 8 * 4;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(asked.at(bagStart + i), (Request{i, 8}));
}

TEST_F(GenerationTest, SettingsBeyondTheBoardAreClampedWithALogLine) {
    Script({}, 9);
    // Both settings are far too large: 16 extras come down to 4, giving eight streams, and 500
    // monsters come down to the number of free cells.
    const ManaManager& board = LoadBoard(1, 16, 500);
    EXPECT_EQ(board.StartingNumber.size(), 8u);
    const int free = static_cast<int>(board.Pool2.size());
    // Passing the number of free cells as the monster count requires every one of them to hold a
    // monster and none a house.
    ExpectSoundBoard(board, 4, free, "clamped");
    int warnings = 0;
    for (const auto& line : engine::Log::Drain()) warnings += line.level == engine::LogLevel::Warning;
    // One warning for the extras and one for the monsters.
    EXPECT_EQ(warnings, 2);
}

TEST_F(GenerationTest, HeadsNeverStepOffTheBoard) {
    ManaManager& board = FreshGrowth(1);
    ScriptedRandom& random = Script();
    // On the ten by ten board the four corners have two directions, the other edge cells three and
    // the inner cell 22 four. The first draw must use that count as its bound, so a direction off
    // the board can never be drawn.
    const struct {
        int head;
        int steps;
    } cases[] = {{0, 2}, {9, 2}, {90, 2}, {99, 2}, {5, 3}, {40, 3}, {49, 3}, {95, 3}, {22, 4}};
    for (const auto& test : cases) {
        // The step adds the head to these lists and takes cells from the free list, so each case
        // starts with both put back.
        board.RootsNum[0].clear();
        board.Roots[0].clear();
        random.ClearRequests();
        random.Script({0});
        board.Pool2Setting();
        board.VER2Progress(test.head, board.Roots[0], board.RootsNum[0], 8, 0);
        ASSERT_FALSE(random.Requests().empty());
        EXPECT_EQ(random.Requests()[0], (Request{0, test.steps})) << "head " << test.head;
    }
}

TEST_F(GenerationTest, ACompleteStreamStillLooksAheadAndFreesThatCell) {
    ManaManager& board = FreshGrowth(1);
    ScriptedRandom& random = Script({0});  // +1
    // Five cells are listed already and the head 25 becomes the sixth, which reaches the target of
    // 6. The object list is filled with empty places to keep both lists the same length.
    board.RootsNum[0] = {20, 21, 22, 23, 24};
    board.Roots[0].resize(5);
    board.VER2Progress(25, board.Roots[0], board.RootsNum[0], 6, 0);
    EXPECT_EQ(board.RootsNum[0].size(), 6u);
    // Draw 0 leads right from 25 to 26. The cell is chosen as the next head although the stream is
    // complete, so it must return to the free list or no house could stand on it.
    EXPECT_EQ(board.Each[0], 26);
    EXPECT_EQ(board.Pool2.back(), 26) << "the cell ahead goes back to the end of the free list";
    EXPECT_EQ(random.Requests().size(), 1u);
    board.VER2Progress(26, board.Roots[0], board.RootsNum[0], 6, 0);
    EXPECT_EQ(board.RootsNum[0].size(), 6u) << "a complete stream takes no more cells";
}

TEST_F(GenerationTest, AFreeNeighbourOnTheLastDrawEndsTheStep) {
    ManaManager& board = FreshGrowth(1);
    // Head 0 may go right (1) or down (10); 1 is taken, so only the 20th draw succeeds.
    std::vector<int> draws(19, 0);
    draws.push_back(1);
    ScriptedRandom& random = Script(draws);
    board.Pool2Setting();
    // A cell counts as taken once it is missing from the free list; nothing else marks it here.
    std::erase(board.Pool2, 1);
    board.VER2Progress(0, board.Roots[0], board.RootsNum[0], 8, 0);
    // One attempt allows 20 draws. Success on the last of them must not count as a failure, hence
    // the empty log below.
    EXPECT_EQ(random.Requests().size(), 20u);
    EXPECT_EQ(board.Each[0], 10);
    EXPECT_TRUE(LogTexts().empty());
}

TEST_F(GenerationTest, BlockedStreamOfSixEndsWithItsCountAsTarget) {
    ManaManager& board = FreshGrowth(1);
    Script(std::vector<int>(20, 0));
    // With the head 20 the stream has six cells, the least a stream may have. It is therefore kept
    // when blocked, and its target drops from 8 to 6 without counting an error.
    board.RootsNum[0] = {3, 2, 1, 11, 21};
    board.Roots[0].resize(5);
    // Head 20: up (10), right (21) and down (30) are not free.
    board.Pool2Setting();
    for (int taken : {10, 21, 30}) std::erase(board.Pool2, taken);
    board.length[0] = 8;
    board.VER2Progress(20, board.Roots[0], board.RootsNum[0], 8, 0);
    EXPECT_EQ(board.length[0], 6);
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"0 번째 뿌리의 길이:8=8 / 리스트의 길이: 6"});
    EXPECT_FALSE(board.ErrorNow);
    EXPECT_EQ(board.ErrorCount, 0);
}

// Head 0 of chapter 1 with both neighbours taken: every attempt fails.
void BlockCorner(ManaManager& board) {
    // The free list is refilled first, so the corner is blocked in the same way whatever an
    // earlier step or restart left behind.
    board.Pool2Setting();
    std::erase(board.Pool2, 1);
    std::erase(board.Pool2, 10);
}

TEST_F(GenerationTest, TheEleventhFailedAttemptRestartsTheGrowthPhase) {
    ManaManager& board = FreshGrowth(1);
    ScriptedRandom& random = Script();
    BlockCorner(board);
    // A second stream with one cell, there to show that a restart clears all streams and not just
    // the failing one.
    board.RootsNum[1] = {43};
    board.VER2Progress(0, board.Roots[0], board.RootsNum[0], 8, 0);
    // Eleven failed attempts of 20 draws each. The first ten only start this stream over; the
    // eleventh passes the limit and asks for a restart of the whole phase.
    EXPECT_EQ(random.Requests().size(), 11u * 20u);
    EXPECT_TRUE(board.ErrorNow);
    EXPECT_EQ(board.ErrorCount, 11);
    EXPECT_EQ(board.ErrorCount2, 1);
    EXPECT_TRUE(board.RootsNum[0].empty());
    EXPECT_TRUE(board.RootsNum[1].empty()) << "a restart clears every stream";
    const auto lines = LogTexts();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "오류-이번뿌리재시작!!!!!"), 11);
    EXPECT_EQ(lines.back(), "에러카운터10이상-초기화함수 ㄱㄱ");

    // After the first restart any failure restarts at once.
    random.ClearRequests();
    // Only the flag is cleared. ErrorCount stays at 11, already past the limit, so a single failed
    // attempt of 20 draws is enough for the next restart.
    board.ErrorNow = false;
    BlockCorner(board);
    board.VER2Progress(0, board.Roots[0], board.RootsNum[0], 8, 0);
    EXPECT_EQ(random.Requests().size(), 20u);
    EXPECT_TRUE(board.ErrorNow);
    EXPECT_EQ(board.ErrorCount2, 2);
}

TEST_F(GenerationTest, PastAThousandRestartsAStreamGivesUpAndKeepsItsHead) {
    ManaManager& board = FreshGrowth(1);
    Script();
    BlockCorner(board);
    // Puts both counters past their limits, so one failed attempt goes straight to giving up
    // instead of restarting a thousand times.
    board.ErrorCount = 11;
    board.ErrorCount2 = 1001;
    board.Each[0] = 0;
    board.VER2Progress(0, board.Roots[0], board.RootsNum[0], 8, 0);
    EXPECT_FALSE(board.ErrorNow);
    EXPECT_EQ(board.ErrorCount2, 1001);
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"오류-이번뿌리재시작!!!!!", "ㅈㅈ염"}));
    // Giving up leaves Each[0] on the old head, so the next step starts from cell 0 again and
    // lists it a second time.
    board.VER2Progress(board.Each[0], board.Roots[0], board.RootsNum[0], 8, 0);
    EXPECT_EQ(board.RootsNum[0], (std::vector<int>{0, 0})) << "the head is listed again";
}

TEST_F(GenerationTest, AMonsterDrawOnAMonsterIsDrawnAgain) {
    ManaManager& board = LoadBoard(3, 0, 0);
    // Two monsters from three draws: 5 places the first, the second 5 hits it and is drawn again,
    // and 9 places the other. Without the repeat the board would end up one monster short.
    ScriptedRandom& random = Script({5, 5, 9});
    VariableManager::LoadInstance().SetMonsterNumber(2);
    board.MakeMonster();
    EXPECT_EQ(random.Requests().size(), 3u);
    EXPECT_EQ(board.Pixels[board.Pool2[5]]->Tag(), "Monster");
    EXPECT_EQ(board.Pixels[board.Pool2[9]]->Tag(), "Monster");
    int monsters = 0;
    for (const auto& cell : board.Pixels) monsters += cell->Tag() == "Monster";
    EXPECT_EQ(monsters, 2);
}

}  // namespace
}  // namespace sandtown
