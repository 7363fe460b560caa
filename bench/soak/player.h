// A seeded player that looks at the screen and taps what a player would: a small brain per
// scene weighs the buttons in sight, and the board's brain probes and builds on its covers.
#pragma once

#include <chrono>
#include <random>
#include <string>
#include <utility>

#include "engine/world.h"

namespace soak {

class Player {
public:
    Player(engine::World& world, std::mt19937& random) : world_(world), random_(random) {}

    // One look and at most one tap (two on a board: a cover, then a crew); gives the frames to
    // let pass before the next look.
    int Act();

    // Boards left from their result panel: stages played to their end.
    int StagesEnded() const { return stagesEnded_; }
    // Covers opened and stages ended: what shows the game moving on.
    long long Progress() const { return progress_; }

    // The wall time the game took to handle the taps since the last call. A window delivers
    // taps inside a frame, so this belongs to the frame that follows.
    std::chrono::nanoseconds TakeTapTime() { return std::exchange(tapTime_, {}); }

    // A weight for a button by its name (0: never tapped), given the taps since the scene came
    // up and whether the character is too tired to start a stage.
    using Brain = int (*)(const std::string& name, int boredom, bool tired);

private:
    int ActOnBoard();
    void Tap(const engine::Object& object);
    int TapWeighed(Brain weigh);
    int Frames(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }
    bool Chance(int percent) { return Frames(0, 99) < percent; }

    engine::World& world_;
    std::mt19937& random_;
    std::string scene_;
    int boredom_ = 0;  // taps since this scene came up
    int hiddenCovers_ = -1;
    int refusedStarts_ = 0;
    bool tired_ = false;
    bool resultShown_ = false;  // the board's result panel was up at the last look
    int skill_ = 80;  // how often, in percent, the player reads a board right
    int stagesEnded_ = 0;
    long long progress_ = 0;
    std::chrono::nanoseconds tapTime_{};
};

}  // namespace soak
