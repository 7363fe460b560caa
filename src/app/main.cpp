// sandtown: parses the command line, opens the profile and runs the game loop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/profile_directory.h"
#include "engine/frame_driver.h"
#include "engine/random.h"

namespace {

std::atomic<bool> quitRequested{false};

void RequestQuit(int) { quitRequested = true; }

// Fixed 1/60 s frames, paced to the wall clock.
void RunHeadlessLoop(engine::World& world, std::optional<std::uint64_t> frames) {
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(engine::FrameDriver::kFrameTime));
    auto next = Clock::now();
    for (std::uint64_t frame = 0; !quitRequested && (!frames || frame < *frames); ++frame) {
        world.Step(engine::FrameDriver::kFrameTime);
        next += frameTime;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

int main(int argc, char** argv) {
    sandtown::CommandLine line;
    try {
        line = sandtown::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sandtown: %s\n", error.what());
        return 2;
    }
    if (line.help) {
        std::fputs(sandtown::UsageText().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("sandtown %s\n", SANDTOWN_VERSION);
        return 0;
    }

    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
    if (line.seed) engine::Random::SetSource(std::make_unique<engine::SeededRandom>(*line.seed));

    try {
        const auto profile = line.profile.empty() ? sandtown::DefaultProfileDirectory() : line.profile;
        sandtown::GameSession session(profile, line.scene.empty() ? "CompanyLogo" : line.scene);
        std::printf("sandtown %s: the game has no window yet; running the headless loop (Ctrl+C quits)\n",
                    SANDTOWN_VERSION);
        std::fflush(stdout);
        RunHeadlessLoop(session.World(), line.frames);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sandtown: %s\n", error.what());
        return 1;
    }
    return 0;
}
