/*
 * Answers questions about stages from constant tables and keeps no state. The lookups check their
 * range, shift numbers that start at 1 to indices that start at 0, and answer anything outside
 * with an empty, zero or blank result. DifficultyRank puts the stages of all chapters on one
 * scale, and ExperiencePercentage turns the distance between two ranks into a share.
 */
#include "menus/stage_tables.h"

#include <array>

namespace sandtown {
namespace {

constexpr std::array<std::array<std::array<int, 2>, 8>, 6> kSetups{{
    {{{0, 0}, {0, 2}, {1, 2}, {2, 3}, {2, 4}, {3, 5}, {3, 8}, {4, 10}}},
    {{{0, 2}, {1, 4}, {2, 5}, {3, 6}, {4, 6}, {5, 7}, {5, 10}, {6, 14}}},
    {{{0, 3}, {1, 5}, {2, 6}, {3, 7}, {4, 7}, {5, 8}, {5, 10}, {6, 14}}},
    {{{0, 4}, {1, 6}, {2, 7}, {3, 8}, {4, 10}, {5, 12}, {5, 14}, {6, 15}}},
    {{{0, 5}, {1, 8}, {3, 11}, {4, 14}, {5, 17}, {6, 20}, {6, 23}, {7, 26}}},
    {{{4, 6}, {6, 12}, {7, 18}, {8, 24}, {9, 24}, {10, 30}, {10, 32}, {11, 36}}},
}};

constexpr std::array<std::array<int, 8>, 6> kIncome{{
    {100, 107, 115, 123, 132, 163, 215, 247},
    {142, 152, 163, 174, 187, 230, 304, 350},
    {200, 215, 230, 247, 265, 326, 431, 495},
    {284, 304, 326, 350, 375, 462, 610, 701},
    {402, 431, 462, 495, 530, 654, 863, 992},
    {569, 610, 654, 701, 751, 925, 1222, 1404},
}};

constexpr std::array<std::array<int, 10>, 6> kReference{{
    {11, 11, 12, 12, 12, 13, 13, 13, 14, 14},
    {12, 12, 14, 14, 14, 24, 24, 24, 34, 34},
    {13, 13, 21, 21, 21, 32, 32, 32, 43, 43},
    {14, 14, 23, 23, 23, 45, 45, 45, 61, 61},
    {15, 15, 25, 25, 25, 54, 54, 54, 65, 65},
    {21, 21, 32, 32, 32, 63, 63, 63, 68, 68},
}};

// Splits the number into chapter and k, so 68 passes as chapter 6, k 8, while 19 and 20 fail on k.
bool IsNormalStage(int stage) {
    const int chapter = stage / 10, k = stage % 10;
    return chapter >= 1 && chapter <= 6 && k >= 1 && k <= 8;
}

}  // namespace

std::optional<StageSetup> SetupOfStage(int stage) {
    if (!IsNormalStage(stage)) return std::nullopt;
    const int k = stage % 10;
    const auto& setup = kSetups[stage / 10 - 1][k - 1];
    // Stage 57 reads row 4, column 6, the pair {6, 23}, and with k above 6 gets 3 areas.
    return StageSetup{setup[0], setup[1], k <= 4 ? 1 : k <= 6 ? 2 : 3};
}

int IncomeOfStage(int stage) { return IsNormalStage(stage) ? kIncome[stage / 10 - 1][stage % 10 - 1] : 0; }

int ChapterFatigueCost(int chapter) {
    static constexpr int kCost[6] = {10, 12, 14, 17, 21, 25};
    return chapter >= 1 && chapter <= 6 ? kCost[chapter - 1] : 0;
}

int BaseStreamsOfChapter(int chapter) { return chapter == 5 ? 8 : 4; }

const char* StreamLengthText(int chapter) {
    static constexpr const char* kText[6] = {"6 ~ 8", "6 ~ 9", "6 ~ 9", "6 ~ 9", "6 ~ 10", "6 ~ 10"};
    return chapter >= 1 && chapter <= 6 ? kText[chapter - 1] : "";
}

const char* MapSizeText(int chapter) {
    static constexpr const char* kText[6] = {"10 X 10", "12 X 12", "12 X 12", "12 X 12", "15 X 15", "16 X 16"};
    return chapter >= 1 && chapter <= 6 ? kText[chapter - 1] : "";
}

// The jump of 7 from k = 6 makes chapters overlap: stage 15 ranks 10, stage 16 ranks 18, and stage
// 21 drops back to 11.
int DifficultyRank(int stage) { return (stage % 10 < 6 ? stage : stage + 7) - 5 * (stage / 10); }

int ReferenceStage(int character, int level) {
    if (character < 0 || character > 5 || level < 1 || level > 10) return 0;
    return kReference[character][level - 1];
}

// A stage ranked level with the reference or above it gives 50, and each rank below takes off 10.
// Reference 21 ranks 11 and stage 13 ranks 8, so the distance is 3 and the share 20.
float ExperiencePercentage(int referenceStage, int stage) {
    const int distance = DifficultyRank(referenceStage) - DifficultyRank(stage);
    if (distance <= 0) return 50.0f;
    if (distance >= 5) return 0.0f;
    return static_cast<float>(50 - 10 * distance);
}

}  // namespace sandtown
