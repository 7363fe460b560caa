// soak: plays the game headless through its real scenes, as a seeded player taps its buttons,
// for a number of stages, and counts what went wrong on the way.
//   soak --stages N --seed S [--profile DIR]
// Ends with one line on stdout: soak: stages N crashes C errors E growth_kib G p99_frame_us P
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/game_session.h"
#include "engine/frame_driver.h"
#include "engine/log.h"
#include "engine/random.h"
#include "soak/log_tally.h"
#include "soak/measures.h"
#include "soak/player.h"
#include "soak/tool_support.h"
#include "soak/write_journal.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    long long stages = 0;
    std::uint32_t seed = 0;
    fs::path profile;  // empty: a fresh one, removed at the end
};

constexpr const char* kUsage = "soak --stages N --seed S [--profile DIR]";

Options Parse(int argc, char** argv) {
    Options options;
    soak::ReadOptions(argc, argv, kUsage, {"--stages", "--seed"}, [&](const std::string& flag, const char* value) {
        if (flag == "--stages")
            options.stages = soak::NumberArgument(kUsage, value, 1, 100000000);
        else if (flag == "--seed")
            options.seed = static_cast<std::uint32_t>(soak::NumberArgument(kUsage, value, 0, 0xffffffffLL));
        else if (flag == "--profile")
            options.profile = value;
        else
            return false;
        return true;
    });
    return options;
}

// Short stand-in videos, so that boosts and marathons cost the soak little game time. A
// profile that has its own settings keeps them.
void ShortenVideos(const fs::path& profile) {
    const fs::path file = profile / "settings.conf";
    if (fs::exists(file)) return;
    std::ofstream(file) << "adverts.load_seconds = 0.2\nadverts.video_seconds = 1\n";
}

constexpr double kStuckSeconds = 600.0;  // game time without progress before the soak steps in
constexpr int kSampleEvery = 100;        // stages

// Ctrl+C or SIGTERM ends the soak within a turn, so that a temporary profile is still removed.
std::atomic<bool> stopRequested{false};
void RequestStop(int) { stopRequested = true; }

int BoardChapter(const std::string& scene) {
    if (scene.size() == 13 && scene.starts_with("Chapter") && scene.ends_with("Scene")) return scene[7] - '0';
    return 0;
}

struct Figures {
    long long stages = 0;
    long long growthKib = 0;
    long long p99Micros = 0;
};

Figures Play(const Options& options, const fs::path& profile, soak::LogTally& tally) {
    sandtown::StoreWrapper journal;
    if (!options.profile.empty()) {
        journal = [file = profile / "acknowledged-writes.journal"](std::unique_ptr<engine::PreferenceStore> store) {
            return std::make_unique<soak::JournaledStore>(std::move(store), file);
        };
    }
    // Held before the soak writes its settings, so that a profile another game holds is left as it is.
    sandtown::ProfileLock lock(profile);
    ShortenVideos(profile);
    sandtown::GameSession session(std::move(lock), journal);
    engine::World& world = session.World();
    session.Begin("CompanyLogo");

    std::mt19937 random(options.seed);
    soak::Player player(world, random);
    soak::FrameTimes times;
    std::vector<soak::Memory> samples{soak::ReadMemory()};  // at stage 0, then every 100
    long long progress = -1;
    double progressTime = world.Time();
    using Clock = std::chrono::steady_clock;

    while (player.StagesEnded() < options.stages && !stopRequested) {
        const int frames = player.Act();
        for (int i = 0; i < frames; ++i) {
            const int chapter = BoardChapter(world.ActiveSceneName());
            const auto start = Clock::now();
            engine::FrameDriver::Step(world);
            const auto time = Clock::now() - start + (i == 0 ? player.TakeTapTime() : Clock::duration{});
            // A frame that leaves the board builds the next scene: that is no board frame.
            if (chapter && BoardChapter(world.ActiveSceneName()) == chapter) times.Add(chapter, time);
        }
        engine::Log::Drain();
        if (player.Progress() != progress) {
            progress = player.Progress();
            progressTime = world.Time();
        } else if (world.Time() - progressTime > kStuckSeconds) {
            tally.Error("no progress in " + std::to_string(static_cast<int>(kStuckSeconds)) + " s of game time on " +
                        world.ActiveSceneName() + "; back to the start page");
            world.LoadSceneNow("StartingScene");
            progressTime = world.Time();
        }
        if (player.StagesEnded() >= static_cast<long long>(samples.size()) * kSampleEvery) {
            samples.push_back(soak::ReadMemory());
            std::string line = "soak: stage " + std::to_string(player.StagesEnded()) + " rss_kib " +
                               std::to_string(samples.back().rssKib) + " peak_kib " +
                               std::to_string(samples.back().peakKib) + " p99_frame_us";
            for (int c = 1; c <= soak::FrameTimes::kChapters; ++c) line += " " + std::to_string(times.P99(c));
            line += " crashes " + std::to_string(tally.Crashes()) + " errors " + std::to_string(tally.Errors());
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    }

    Figures figures;
    figures.stages = player.StagesEnded();
    const soak::Memory end = soak::ReadMemory();
    // From stage 200 (a soak stopped before it: from its first sample).
    const std::size_t from = std::min<std::size_t>(options.stages >= 2 * kSampleEvery ? 2 : 0, samples.size() - 1);
    figures.growthKib = end.rssKib - samples[from].rssKib;
    for (int c = 1; c <= soak::FrameTimes::kChapters; ++c) {
        figures.p99Micros = std::max(figures.p99Micros, times.P99(c));
        std::fprintf(stderr, "soak: chapter %d frames %llu p99_frame_us %lld\n", c,
                     static_cast<unsigned long long>(times.Count(c)), times.P99(c));
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    soak::LogTally tally;
    engine::Random::SetSource(std::make_unique<engine::SeededRandom>(options.seed));
    Figures figures;
    try {
        std::optional<soak::TemporaryDirectory> temporary;
        if (options.profile.empty()) temporary.emplace("soak-profile");
        const fs::path profile = temporary ? temporary->Path() : options.profile;
        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);
        figures = Play(options, profile, tally);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soak: stopped: %s\n", error.what());
        return 1;
    }
    if (stopRequested) {
        std::fprintf(stderr, "soak: stopped by a signal after %lld stages\n", figures.stages);
        return 130;
    }
    std::printf("soak: stages %lld crashes %d errors %d growth_kib %lld p99_frame_us %lld\n", figures.stages,
                tally.Crashes(), tally.Errors(), figures.growthKib, figures.p99Micros);
    return tally.Crashes() == 0 && tally.Errors() == 0 ? 0 : 1;
}
