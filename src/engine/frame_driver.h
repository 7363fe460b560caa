// Runs a world in fixed frames of 1/60 s: the loop of tests, headless runs and the driver.
// Each frame waits for the advert events it sent, so runs repeat exactly.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/world.h"

namespace engine {

class FrameDriver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // Asked before every frame: true ends a run there (the player quit, the window closed).
    using StopCheck = std::function<bool()>;

    explicit FrameDriver(World& world, StopCheck stopRequested = {})
        : world_(world), stopRequested_(std::move(stopRequested)) {}

    // False when a stop request ended the run early.
    bool RunFrames(std::uint64_t count) {
        for (std::uint64_t i = 0; i < count; ++i) {
            if (stopRequested_ && stopRequested_()) return false;
            Step(world_);
        }
        return true;
    }
    static void Step(World& world) {
        world.Step(kFrameTime);
        world.RewardedVideos().Settle();
    }
    // Enough whole frames to cover `seconds` of game time: finite, 0 or more.
    static std::uint64_t FramesFor(double seconds) {
        return static_cast<std::uint64_t>(std::ceil(seconds / kFrameTime - 1e-6));
    }
    bool RunSeconds(double seconds) { return RunFrames(FramesFor(seconds)); }

private:
    World& world_;
    StopCheck stopRequested_;
};

}  // namespace engine
