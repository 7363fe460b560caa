// The fixed board layout of each chapter: size, mana stones and where streams may start.
#pragma once

#include <vector>

namespace sandtown {

struct ChapterBoardTable {
    int width;                                     // W: the board is W x W cells
    std::vector<int> stoneCells;                   // in the order the stone covers follow
    // Per stone, or per side of a single stone: the cells beside it from which a stream may
    // start. Each group gives one base stream.
    std::vector<std::vector<int>> startCandidates;
    // Shuffled tokens that hand each extra stream its group: token t belongs to group
    // t / tokensPerGroup.
    int extraStreamBag;
    int tokensPerGroup;
    int streamSlots;                               // R
    int maxLength;                                 // target lengths are drawn in [6, maxLength]

    int Cells() const { return width * width; }
    int BaseStreams() const { return static_cast<int>(startCandidates.size()); }
    int MaxExtraStreams() const { return streamSlots - BaseStreams(); }
};

// Chapter 1 to 6.
const ChapterBoardTable& BoardTableOfChapter(int chapter);

}  // namespace sandtown
