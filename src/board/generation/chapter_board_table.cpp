#include "board/generation/chapter_board_table.h"

#include <array>
#include <stdexcept>

namespace sandtown {

const ChapterBoardTable& BoardTableOfChapter(int chapter) {
    static const std::array<ChapterBoardTable, 6> tables{{
        // Chapter 1: one 2x2 stone; the groups are its sides (top, left, right, bottom).
        {10, {44, 45, 54, 55}, {{34, 35}, {43, 53}, {46, 56}, {64, 65}}, 4, 1, 8, 8},
        // Chapter 2: one 4x4 stone, four sides of four cells.
        {12,
         {52, 53, 54, 55, 64, 65, 66, 67, 76, 77, 78, 79, 88, 89, 90, 91},
         {{40, 41, 42, 43}, {51, 63, 75, 87}, {56, 68, 80, 92}, {100, 101, 102, 103}},
         12, 3, 10, 9},
        // Chapter 3: four one-cell stones.
        {12,
         {39, 44, 99, 104},
         {{27, 38, 40, 51}, {32, 43, 45, 56}, {87, 98, 100, 111}, {92, 103, 105, 116}},
         8, 2, 10, 9},
        // Chapter 4: four 2x2 stones, listed row by row across the board.
        {12,
         {26, 27, 32, 33, 38, 39, 44, 45, 98, 99, 104, 105, 110, 111, 116, 117},
         {{14, 15, 25, 28, 37, 40, 50, 51},
          {20, 21, 31, 34, 43, 46, 56, 57},
          {86, 87, 97, 100, 109, 112, 122, 123},
          {92, 93, 103, 106, 115, 118, 128, 129}},
         12, 3, 10, 9},
        // Chapter 5: eight one-cell stones; candidates above, left, right and below each.
        {15,
         {48, 52, 56, 108, 116, 168, 172, 176},
         {{33, 47, 49, 63}, {37, 51, 53, 67}, {41, 55, 57, 71}, {93, 107, 109, 123},
          {101, 115, 117, 131}, {153, 167, 169, 183}, {157, 171, 173, 187}, {161, 175, 177, 191}},
         8, 1, 15, 10},
        // Chapter 6: four 2x2 stones, listed stone by stone.
        {16,
         {68, 69, 84, 85, 74, 75, 90, 91, 164, 165, 180, 181, 170, 171, 186, 187},
         {{52, 53, 67, 70, 83, 86, 100, 101},
          {58, 59, 73, 76, 89, 92, 106, 107},
          {148, 149, 163, 166, 179, 182, 196, 197},
          {154, 155, 169, 172, 185, 188, 202, 203}},
         12, 3, 15, 10},
    }};
    if (chapter < 1 || chapter > 6) throw std::out_of_range("no board table for chapter " + std::to_string(chapter));
    return tables[chapter - 1];
}

}  // namespace sandtown
