// The fixed tables of the stages: set-ups, incomes, costs, ranks and experience shares.
#pragma once

#include <optional>

namespace sandtown {

// Stage number s = 10 x chapter + k: k 1 to 8 the chapter's stages, 9 its marathon.
struct StageSetup {
    int extraStreams;
    int monsters;
    int areas;
};

// The set-up of a normal stage (chapter 1 to 6, k 1 to 8), or none.
std::optional<StageSetup> SetupOfStage(int stage);
// Base income of a normal stage; 0 for any other stage number.
int IncomeOfStage(int stage);
// Fatigue to enter a stage of chapter c (1 to 6).
int ChapterFatigueCost(int chapter);
// The streams every board of the chapter grows from its stones.
int BaseStreamsOfChapter(int chapter);
// "6 ~ 8" and "10 X 10" for chapter 1, and so on.
const char* StreamLengthText(int chapter);
const char* MapSizeText(int chapter);

// How hard a stage is: R(x) = (x mod 10 < 6 ? x : x + 7) - 5 x (x div 10).
int DifficultyRank(int stage);
// The stage that suits character n at level L; 0 for any other character or level.
int ReferenceStage(int character, int level);
// The share of a stage's experience, by how far the stage is below the character's level.
float ExperiencePercentage(int referenceStage, int stage);

}  // namespace sandtown
