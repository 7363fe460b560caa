// Runs a world in fixed frames of 1/60 s: the loop of tests, headless runs and the driver.
// Each frame waits for the advert events it sent, so runs repeat exactly.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/world.h"

namespace engine {

class FrameDriver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit FrameDriver(World& world) : world_(world) {}

    void RunFrames(std::uint64_t count) {
        for (std::uint64_t i = 0; i < count; ++i) Step(world_);
    }
    static void Step(World& world) {
        world.Step(kFrameTime);
        world.RewardedVideos().Settle();
    }
    // Enough whole frames to cover `seconds` of game time.
    void RunSeconds(double seconds) {
        RunFrames(static_cast<std::uint64_t>(std::ceil(seconds / kFrameTime - 1e-6)));
    }

private:
    World& world_;
};

}  // namespace engine
