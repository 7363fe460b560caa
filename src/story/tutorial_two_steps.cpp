#include "story/tutorial_two_steps.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace sandtown::tutorial_two_steps {
namespace {

// Step n starts on kStepLines[n]: the lines where the scene moves on to something new.
constexpr std::array<int, 41> kStepLines{4,  5,  6,  7,  8,  10, 11, 13, 15, 17, 18, 20, 21, 28,
                                         30, 31, 42, 47, 48, 60, 63, 68, 69, 80, 83, 84, 88, 97,
                                         98, 99, 100, 101, 106, 107, 108, 110, 120, 124, 129, 131, 132};

using C = Change;
constexpr Effect kEffects[] = {
    // The start page: the marks on Choose Game, Stats and Shop.
    {0, C::GuideOn, 0}, {0, C::GuideOn, 1},
    {1, C::GuideOff, 1}, {1, C::GuideOn, 2},
    {2, C::GuideOff, 2}, {2, C::GuideOn, 3}, {2, C::Dim},
    {3, C::GuideOff, 3}, {3, C::GuideOn, 1}, {3, C::Undim},
    // The region map and a chosen village.
    {4, C::GuideOff, 1}, {4, C::GuideOff, 0}, {4, C::BackOff, 0}, {4, C::BackOn, 1},
    {5, C::GuideOn, 0}, {5, C::GuideOn, 4}, {5, C::CaptionOn, 0},
    {6, C::GuideOn, 5},
    {7, C::Dim}, {7, C::GuideOff, 5}, {7, C::GuideOff, 4},
    {8, C::Undim}, {8, C::BackOff, 1}, {8, C::CaptionOff, 0}, {8, C::BackOn, 2},
    {9, C::BackOff, 2}, {9, C::BackOn, 0}, {9, C::GuideOn, 2},
    // The stats slides.
    {10, C::GuideOff, 2}, {10, C::BackOn, 3}, {10, C::GuideOff, 0}, {10, C::Slide, 0},
    {11, C::Slide, 1}, {11, C::CaptionOn, 1},
    {12, C::Slide, 2}, {13, C::Slide, 3}, {14, C::Slide, 4}, {15, C::Slide, 5}, {16, C::Slide, 6},
    {17, C::Slide, 22}, {17, C::BackOff, 3}, {17, C::CaptionOff, 1}, {17, C::BackOn, 0}, {17, C::GuideOn, 0},
    {17, C::GuideOn, 3},
    // The shop slides.
    {18, C::Slide, 7}, {18, C::BackOn, 4}, {18, C::BackOff, 0}, {18, C::GuideOff, 3}, {18, C::GuideOff, 0},
    {19, C::Slide, 8},
    {20, C::Slide, 9}, {20, C::CaptionOn, 2},
    {21, C::Slide, 7}, {21, C::CaptionOff, 2},
    // The board slides.
    {22, C::Slide, 10}, {22, C::BackOff, 4}, {22, C::BackOn, 5}, {22, C::CaptionOn, 3},
    {23, C::Slide, 11}, {23, C::CaptionOff, 3},
    {24, C::Slide, 12},
    {25, C::Slide, 13}, {25, C::Dim},
    {26, C::Slide, 14}, {26, C::CaptionOn, 9}, {26, C::Undim},
    {27, C::Slide, 15},
    {28, C::Slide, 16}, {28, C::CaptionOn, 4}, {28, C::Dim},
    {29, C::Slide, 17}, {29, C::CaptionOff, 4}, {29, C::CaptionOn, 5},
    // The practice board, with slides over it.
    {30, C::Slide, 22}, {30, C::Undim}, {30, C::BackOff, 5}, {30, C::CaptionOff, 5}, {30, C::CaptionOff, 9},
    {30, C::BackOn, 6},
    {31, C::Slide, 18}, {31, C::CaptionOn, 6},
    {32, C::Slide, 19}, {32, C::CaptionOff, 6},
    {33, C::Slide, 20}, {33, C::CaptionOn, 7},
    {34, C::Slide, 22}, {34, C::CaptionOff, 7},
    // The two exercises.
    {35, C::Arm, 0},
    {36, C::Arm, 3},
    {37, C::Slide, 21}, {37, C::CaptionOn, 8},
    // Back on the start page, and the way out.
    {38, C::Slide, 22}, {38, C::CaptionOff, 8}, {38, C::BackOff, 6}, {38, C::BackOn, 0},
    {39, C::GuideOn, 0}, {39, C::GuideOn, 11},
    {40, C::GuideOff, 0}, {40, C::GuideOff, 11}, {40, C::Arm, 6},
};

}  // namespace

std::optional<int> StepOfLine(int line) {
    const auto found = std::find(kStepLines.begin(), kStepLines.end(), line);
    if (found == kStepLines.end()) return std::nullopt;
    return static_cast<int>(std::distance(kStepLines.begin(), found));
}

std::span<const Effect> Effects() { return kEffects; }

}  // namespace sandtown::tutorial_two_steps
