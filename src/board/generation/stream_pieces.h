// Which stream piece a cell of a stream shows: chosen by the cell's place along the stream
// and by its two open sides, the same in every chapter.
#pragma once

#include <optional>

namespace sandtown {

enum class Side { Up, Down, Left, Right };

enum class PieceSet { Top, Mid, Bot };

struct StreamPiece {
    PieceSet set;
    int index;
    friend bool operator==(const StreamPiece&, const StreamPiece&) = default;
};

// The side of `from` on which the neighbouring cell `to` lies, on a board `width` wide;
// none when the two are not orthogonal neighbours (a cell listed twice in a row).
std::optional<Side> SideTowards(int from, int to, int width);

// Entry `position` of a stream of `count` entries (at least 6), with the side toward the
// previous cell (for the first entry: toward its mana stone) and toward the next one (none
// for the last). Entries 0 to 3 are thick, 4 narrows, the rest are thin and the last one ends
// the stream. Nothing when a side is missing.
std::optional<StreamPiece> PieceFor(int position, int count, std::optional<Side> previous, std::optional<Side> next);

}  // namespace sandtown
