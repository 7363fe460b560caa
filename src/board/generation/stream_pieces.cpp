/*
 * Chooses the picture piece for one cell of a mana stream. SideTowards turns two neighbouring cell
 * numbers into a side, and PieceFor combines the cell's place in the stream with its two sides
 * into a set and an index. The helpers return positions in the sprite arrays, so their numbers
 * must stay in step with the order of those arrays.
 */
#include "board/generation/stream_pieces.h"

namespace sandtown {
namespace {

// Thick and thin pieces, by their two open sides in either order.
std::optional<int> ByOpenSides(Side a, Side b) {
    auto is = [&](Side x, Side y) { return (a == x && b == y) || (a == y && b == x); };
    if (is(Side::Left, Side::Right)) return 0;
    if (is(Side::Up, Side::Down)) return 1;
    if (is(Side::Up, Side::Left)) return 2;
    if (is(Side::Up, Side::Right)) return 3;
    if (is(Side::Down, Side::Left)) return 4;
    if (is(Side::Down, Side::Right)) return 5;
    return std::nullopt;
}

// The narrowing piece: the stream comes in thick from `in` and leaves thin by `out`.
std::optional<int> Narrowing(Side in, Side out) {
    struct Entry {
        Side in, out;
    };
    static constexpr Entry kTable[] = {
        {Side::Right, Side::Left}, {Side::Left, Side::Right}, {Side::Up, Side::Down},    {Side::Down, Side::Up},
        {Side::Left, Side::Up},    {Side::Up, Side::Left},    {Side::Up, Side::Right},   {Side::Right, Side::Up},
        {Side::Left, Side::Down},  {Side::Down, Side::Left},  {Side::Down, Side::Right}, {Side::Right, Side::Down},
    };
    for (int index = 0; index < 12; ++index)
        if (kTable[index].in == in && kTable[index].out == out) return index;
    return std::nullopt;
}

// The end of a stream, by the side it comes from.
int StreamEnd(Side in) {
    switch (in) {
        case Side::Left: return 6;
        case Side::Up: return 7;
        case Side::Right: return 8;
        case Side::Down: return 9;
    }
    return 6;
}

}  // namespace

std::optional<Side> SideTowards(int from, int to, int width) {
    if (to == from - width) return Side::Up;
    if (to == from + width) return Side::Down;
    // The remainder tests stop a row from wrapping: on a board 6 wide, cells 5 and 6 differ by one
    // but lie in different rows.
    if (to == from - 1 && from % width != 0) return Side::Left;
    if (to == from + 1 && to % width != 0) return Side::Right;
    return std::nullopt;
}

std::optional<StreamPiece> PieceFor(int position, int count, std::optional<Side> previous, std::optional<Side> next) {
    if (!previous) return std::nullopt;
    // Tested before `next`, because the last entry has none.
    if (position == count - 1) return StreamPiece{PieceSet::Bot, StreamEnd(*previous)};
    if (!next) return std::nullopt;
    std::optional<int> index = position == 4 ? Narrowing(*previous, *next) : ByOpenSides(*previous, *next);
    if (!index) return std::nullopt;
    return StreamPiece{position < 4 ? PieceSet::Top : position == 4 ? PieceSet::Mid : PieceSet::Bot, *index};
}

}  // namespace sandtown
