// Stream pieces: each stream cell shows the piece of its place and open sides, and keeps
// the red twin of that same piece for when it is broken.
#include <gtest/gtest.h>

#include <string>

#include "board/generation/mana_manager.h"
#include "board/generation/stream_pieces.h"
#include "engine/ui.h"
#include "foundation/variable_manager.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

// Tests either dress a path of their own with Dress or read the pieces that the generator gave its
// streams during the load.
class StreamPiecesTest : public ::testing::Test {
protected:
    // The settings are stored before the load, because the streams are grown and dressed while the
    // scene loads.
    ManaManager& Board(int chapter, int extras = 0) {
        VariableManager::LoadInstance().SetManaStreamNumber(extras);
        VariableManager::LoadInstance().SetMonsterNumber(0);
        game.world.LoadSceneNow("Chapter" + std::to_string(chapter) + "Scene");
        return *game.world.FindObjectOfType<ManaManager>();
    }

    // Dresses the cells of `cells` as one stream and returns each cell's blue and red picture.
    std::vector<std::pair<std::string, std::string>> Dress(ManaManager& board, std::vector<int> cells) {
        // Builds the object list parallel to the cell numbers and wipes both pictures of each
        // cell. Without that, a piece left from the generated board could pass for a new one; a
        // cell that is not dressed reads back as "Ground" and an empty name.
        CellList objects;
        for (int cell : cells) {
            board.Pixels[cell]->GetComponent<engine::Image>()->sprite = {"Ground"};
            board.Pixels[cell]->GetComponent<EachPixel>()->RedVer = {};
            objects.push_back(board.Pixels[cell]);
        }
        board.ImageChangeFonction(objects, cells);
        // Read after the whole stream is dressed, so a cell listed twice shows its final picture
        // at both places.
        std::vector<std::pair<std::string, std::string>> pictures;
        for (int cell : cells)
            pictures.emplace_back(board.Pixels[cell]->GetComponent<engine::Image>()->sprite.name,
                                  board.Pixels[cell]->GetComponent<EachPixel>()->RedVer.name);
        return pictures;
    }

    testing::GameWorld game;
};

using Pictures = std::vector<std::pair<std::string, std::string>>;

TEST_F(StreamPiecesTest, AChapterFourStreamFromAboveItsStone) {
    ManaManager& board = Board(4);
    // Cell 14 has the stone below and goes up, which is Top1. Cell 2 is entered from below and
    // left to the right, Top5. The fifth cell narrows from left to right, Mid1, and the last one
    // is open to the left only, Bot6.
    EXPECT_EQ(Dress(board, {14, 2, 3, 4, 5, 6, 7, 8, 9}),
              (Pictures{{"BlueTop1", "RedTop1"}, {"BlueTop5", "RedTop5"}, {"BlueTop0", "RedTop0"},
                        {"BlueTop0", "RedTop0"}, {"BlueMid1", "RedMid1"}, {"BlueBot0", "RedBot0"},
                        {"BlueBot0", "RedBot0"}, {"BlueBot0", "RedBot0"}, {"BlueBot6", "RedBot6"}}));
}

TEST_F(StreamPiecesTest, ASixCellStreamHasNoThinPieceBeforeItsEnd) {
    // Chapter 1, leaving the stone's left side (43, stone 44 to its right) straight away.
    ManaManager& board = Board(1);
    // The fifth cell, 21, is entered from the right and left upwards, Mid7. The sixth is already
    // the end, open downwards, Bot9, so no two-sided thin piece fits between them.
    EXPECT_EQ(Dress(board, {43, 42, 32, 22, 21, 11}),
              (Pictures{{"BlueTop0", "RedTop0"}, {"BlueTop3", "RedTop3"}, {"BlueTop1", "RedTop1"},
                        {"BlueTop4", "RedTop4"}, {"BlueMid7", "RedMid7"}, {"BlueBot9", "RedBot9"}}));
    // Turning at once from the stone gives a corner piece first.
    EXPECT_EQ(Dress(board, {43, 33, 23, 13, 3, 2}).front(), (std::pair<std::string, std::string>{"BlueTop3", "RedTop3"}));
}

TEST_F(StreamPiecesTest, EveryNarrowingAndEndPieceFollowsItsSides) {
    using S = Side;
    // All twelve ordered pairs of different sides. The order matters here, because the stream
    // comes in thick and leaves thin: right to left is 0, left to right is 1.
    const struct {
        S in, out;
        int index;
    } narrowing[] = {{S::Right, S::Left, 0}, {S::Left, S::Right, 1}, {S::Up, S::Down, 2},   {S::Down, S::Up, 3},
                     {S::Left, S::Up, 4},    {S::Up, S::Left, 5},    {S::Up, S::Right, 6},  {S::Right, S::Up, 7},
                     {S::Left, S::Down, 8},  {S::Down, S::Left, 9},  {S::Down, S::Right, 10}, {S::Right, S::Down, 11}};
    for (const auto& test : narrowing)
        EXPECT_EQ(PieceFor(4, 8, test.in, test.out), (StreamPiece{PieceSet::Mid, test.index})) << test.index;
    const struct {
        S in;
        int index;
    } ends[] = {{S::Left, 6}, {S::Up, 7}, {S::Right, 8}, {S::Down, 9}};
    // The last of eight cells has no way out, so its side alone selects one of the four end
    // pieces.
    for (const auto& test : ends) EXPECT_EQ(PieceFor(7, 8, test.in, std::nullopt), (StreamPiece{PieceSet::Bot, test.index}));
    // Pieces of one width do not depend on the direction of flow: down to left and left to down
    // both give index 4, in the thick set at place 2 and in the thin set at place 6.
    EXPECT_EQ(PieceFor(2, 8, S::Down, S::Left), (StreamPiece{PieceSet::Top, 4}));
    EXPECT_EQ(PieceFor(6, 8, S::Left, S::Down), (StreamPiece{PieceSet::Bot, 4}));
    // On a board ten wide, 20 starts row 2 and 19 ends row 1: consecutive numbers, but not
    // neighbours.
    EXPECT_EQ(SideTowards(20, 19, 10), std::nullopt) << "no wrap across the edge";
}

TEST_F(StreamPiecesTest, CellsBesideARepeatKeepTheScenesPicture) {
    ManaManager& board = Board(1);
    // Growth that gives up lists its head twice, which produces a path like this. A cell is no
    // neighbour of itself, so 24 has one side without a direction at both places and keeps its
    // picture, while 14 still has proper neighbours.
    const Pictures pictures = Dress(board, {34, 24, 24, 14, 4, 5, 6});
    EXPECT_EQ(pictures[0].first, "BlueTop1");
    EXPECT_EQ(pictures[1], (std::pair<std::string, std::string>{"Ground", ""}));
    EXPECT_EQ(pictures[2], (std::pair<std::string, std::string>{"Ground", ""}));
    EXPECT_EQ(pictures[3].first, "BlueTop1");
}

TEST_F(StreamPiecesTest, EveryGeneratedStreamCellCarriesABluePieceAndItsRedTwin) {
    for (int chapter = 1; chapter <= 6; ++chapter) {
        for (std::uint32_t seed = 0; seed < 8; ++seed) {
            testing::RandomGuard random(std::make_unique<engine::SeededRandom>(seed * 13 + chapter));
            // The guard above must be in place before this load. The remainder runs through the
            // allowed extras: with a limit of 4, seed 7 gives 7 % 5 = 2.
            const ManaManager& board = Board(chapter, static_cast<int>(seed) % (BoardTableOfChapter(chapter).MaxExtraStreams() + 1));
            for (std::size_t j = 0; j < board.StartingNumber.size(); ++j) {
                const std::vector<int>& cells = board.RootsNum[j];
                for (std::size_t k = 0; k < cells.size(); ++k) {
                    const engine::Object& cell = *board.Pixels[cells[k]];
                    const std::string blue = cell.GetComponent<engine::Image>()->sprite.name;
                    const std::string red = cell.GetComponent<EachPixel>()->RedVer.name;
                    // Fatal, because the checks below cut off the first four letters on the
                    // assumption that they are "Blue".
                    ASSERT_EQ(blue.rfind("Blue", 0), 0u) << "chapter " << chapter << " cell " << cells[k];
                    EXPECT_EQ("Red" + blue.substr(4), red);
                    // The end is tested first, since the last cell is thin wherever it falls.
                    // Otherwise places 0 to 3 are thick, place 4 narrows and the places from 5 on
                    // are thin.
                    const char* expectedSet = k + 1 == cells.size() || k >= 5 ? "Bot" : k == 4 ? "Mid" : "Top";
                    EXPECT_EQ(blue.substr(4, 3), expectedSet);
                }
            }
        }
    }
}

}  // namespace
}  // namespace sandtown
