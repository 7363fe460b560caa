// sandtown: parses the command line, opens the profile and runs the game: in a window, headless,
// offscreen for one screenshot, or under the scripted driver.
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <deque>
#include <exception>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/profile_directory.h"
#include "app/script_driver.h"
#include "engine/frame_driver.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/trim.h"
#include "engine/sdl/font_coverage.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/platform.h"
#include "foundation/developer_mode.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = engine::FrameDriver::kFrameTime;

std::atomic<bool> quitRequested{false};

void RequestQuit(int) { quitRequested = true; }

// Fixed 1/60 s frames, paced to the wall clock.
void RunHeadless(engine::World& world, std::optional<std::uint64_t> frames) {
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    auto next = Clock::now();
    for (std::uint64_t frame = 0; !quitRequested && (!frames || frame < *frames); ++frame) {
        world.Step(kFrame);
        next += frameTime;
        std::this_thread::sleep_until(next);
    }
}

// Opening an audio device can take a tenth of a second or more (a sound server that does
// not answer at once), so it is opened beside the first frames and put in when it is ready.
class AudioOpener {
public:
    AudioOpener() : opening_(std::async(std::launch::async, [] { return engine::sdl::MixerAudio::Open(); })) {}

    void InstallWhenReady(engine::World& world) {
        if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        if (auto audio = opening_.get()) world.SetAudio(std::move(audio));
    }

private:
    std::future<std::unique_ptr<engine::sdl::MixerAudio>> opening_;
};

const Clock::time_point processStart = Clock::now();

// Fixed 1/60 s logic frames; drawing follows the display.
int RunWindow(engine::World& world, engine::sdl::Platform& platform, std::optional<std::uint64_t> frames,
              AudioOpener& audio) {
    std::uint64_t stepped = 0;
    double pending = 0.0;
    auto last = Clock::now();
    bool firstFrame = true;
    while (!quitRequested && platform.PumpEvents()) {
        const auto now = Clock::now();
        // A stall (a dragged window, a debugger) must not make the game race to catch up.
        pending += std::min(std::chrono::duration<double>(now - last).count(), 0.25);
        last = now;
        audio.InstallWhenReady(world);
        while (pending >= kFrame && (!frames || stepped < *frames)) {
            world.Step(kFrame);
            pending -= kFrame;
            ++stepped;
        }
        platform.Render();
        if (firstFrame) {
            firstFrame = false;
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - processStart).count();
            engine::Log::Info("first frame drawn " + std::to_string(static_cast<int>(ms)) + " ms after start");
        }
        if (frames && stepped >= *frames) break;
    }
    return 0;
}

int TakeScreenshot(engine::World& world, const std::string& file, double after) {
    std::string error;
    auto platform = engine::sdl::Platform::Create(world, {.offscreen = true}, error);
    if (!platform) {
        std::fprintf(stderr, "sandtown: %s\n", error.c_str());
        return 1;
    }
    engine::FrameDriver(world).RunSeconds(after);
    if (!platform->SaveScreenshot(file, error)) {
        std::fprintf(stderr, "sandtown: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Script lines, read on their own thread so a window keeps drawing while it waits for them.
class ScriptReader {
public:
    explicit ScriptReader(const std::string& source) {
        if (source != "-") {
            file_.open(source);
            if (!file_) throw std::runtime_error("cannot read the script " + source);
        }
        std::istream& in = source == "-" ? std::cin : file_;
        thread_ = std::thread([this, &in] {
            std::string line;
            while (std::getline(in, line)) Push(line);
            Push(std::nullopt);
        });
    }
    ~ScriptReader() { thread_.detach(); }

    // The next line; nothing at the end of the script. Waits up to `patience` for one.
    std::optional<std::optional<std::string>> Next(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        if (!ready_.wait_for(lock, patience, [this] { return !lines_.empty(); })) return std::nullopt;
        auto line = std::move(lines_.front());
        lines_.pop_front();
        return line;
    }

private:
    void Push(std::optional<std::string> line) {
        {
            std::lock_guard lock(mutex_);
            lines_.push_back(std::move(line));
        }
        ready_.notify_one();
    }

    std::ifstream file_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::optional<std::string>> lines_;
};

int RunScript(engine::World& world, const std::string& source, engine::sdl::Platform* window) {
    std::optional<AudioOpener> audio;
    if (window) audio.emplace();
    // Without a window, a screenshot command draws offscreen.
    std::unique_ptr<engine::sdl::Platform> offscreen;
    auto screenshot = [&](const std::string& file, std::string& error) {
        if (window) return window->SaveScreenshot(file, error);
        if (!offscreen) offscreen = engine::sdl::Platform::Create(world, {.offscreen = true}, error);
        return offscreen && offscreen->SaveScreenshot(file, error);
    };
    auto afterFrame = [&] {
        if (window) {
            audio->InstallWhenReady(world);
            window->PumpEvents();
            window->Render();
        }
    };
    // Which characters no installed font has, known without a window.
    engine::sdl::FontCoverage coverage;
    auto missingGlyphs = [&coverage](const engine::Text& text) { return coverage.Missing(text.font, text.text); };
    sandtown::ScriptDriver driver(world, screenshot, afterFrame, missingGlyphs);
    ScriptReader reader(source);
    while (!quitRequested && !driver.QuitRequested()) {
        auto next = reader.Next(std::chrono::milliseconds(window ? 16 : 1000));
        if (!next) {
            if (window && !window->PumpEvents()) break;
            if (window) window->Render();
            continue;
        }
        if (!*next) break;  // the end of the script
        const std::string& line = **next;
        const std::string_view words = engine::TrimBlanks(line);
        if (words.empty() || words.front() == '#') continue;
        std::cout << driver.Execute(line) << std::endl;
    }
    return 0;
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
    const bool wantsWindow = line.screenshot.empty() && !line.headless;
    if (wantsWindow && line.script.empty() && !engine::sdl::DisplayAvailable()) {
        std::fprintf(stderr,
                     "sandtown: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                     "  To play without a window:       sandtown --headless\n"
                     "  To draw one frame into a file:  sandtown --screenshot FILE.png [--after SECONDS]\n");
        return 1;
    }

    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
    if (line.seed) engine::Random::SetSource(std::make_unique<engine::SeededRandom>(*line.seed));
    sandtown::DeveloperMode::enabled = line.developer;

    try {
        const auto profile = line.profile.empty() ? sandtown::DefaultProfileDirectory() : line.profile;
        sandtown::GameSession session(profile);
        engine::World& world = session.World();
        const std::string firstScene = line.scene.empty() ? "CompanyLogo" : line.scene;

        if (!line.screenshot.empty()) {
            session.Begin(firstScene);
            return TakeScreenshot(world, line.screenshot, line.after);
        }

        std::unique_ptr<engine::sdl::Platform> window;
        if (wantsWindow && engine::sdl::DisplayAvailable()) {
            std::string error;
            window = engine::sdl::Platform::Create(world, {}, error);
            if (!window) {
                std::fprintf(stderr, "sandtown: %s\n  Try sandtown --headless, or --screenshot FILE.png.\n",
                             error.c_str());
                return 1;
            }
        }
        session.Begin(firstScene);
        if (!line.script.empty()) return RunScript(world, line.script, window.get());
        if (window) {
            AudioOpener audio;
            return RunWindow(world, *window, line.frames, audio);
        }

        engine::Log::Info("running headless in fixed 1/60 s frames (Ctrl+C quits)");
        RunHeadless(world, line.frames);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sandtown: %s\n", error.what());
        return 1;
    }
    return 0;
}
