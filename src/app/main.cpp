// sandtown: parses the command line, opens the profile and runs the game: in a window, headless,
// offscreen for one screenshot, or under the scripted driver.
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <deque>
#include <exception>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/profile_directory.h"
#include "app/profile_lock.h"
#include "app/script_driver.h"
#include "engine/frame_driver.h"
#include "engine/line_reader.h"
#include "engine/log.h"
#include "engine/log_file.h"
#include "engine/random.h"
#include "engine/trim.h"
#include "engine/sdl/drawn_texts.h"
#include "engine/sdl/message_box.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/platform.h"
#include "foundation/developer_mode.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = engine::FrameDriver::kFrameTime;
// In the profile, so that each profile's log sits with it under its lock.
constexpr const char* kLogFileName = "sandtown.log";

std::atomic<bool> quitRequested{false};
// Set once the first scene is loaded. Until then nothing looks at quitRequested, and the start
// may be waiting in a call (a busy profile, a slow disk, a display that does not answer), so a
// signal ends the program at once, as it would without a handler.
std::atomic<bool> started{false};

void RequestQuit(int signal) {
    if (!started) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    quitRequested = true;
}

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
// not answer at once), and loads the sound server's libraries, so it is opened once the first
// frame is on the screen, beside the frames that follow, and put in when it is ready.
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
int RunWindow(engine::World& world, engine::sdl::Platform& platform, std::optional<std::uint64_t> frames) {
    std::optional<AudioOpener> audio;
    std::uint64_t stepped = 0;
    double pending = 0.0;
    auto last = Clock::now();
    bool firstFrame = true;
    while (!quitRequested && platform.PumpEvents()) {
        const auto now = Clock::now();
        // A stall (a dragged window, a debugger) must not make the game race to catch up.
        pending += std::min(std::chrono::duration<double>(now - last).count(), 0.25);
        last = now;
        if (audio) audio->InstallWhenReady(world);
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
        if (!audio) audio.emplace();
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
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", after);
    engine::Log::Info(std::string("drawing offscreen; the screenshot comes after ") + seconds + " s of game time");
    if (!engine::FrameDriver(world, [] { return quitRequested.load(); }).RunSeconds(after)) {
        std::fprintf(stderr, "sandtown: stopped before the screenshot was taken\n");
        return 1;
    }
    if (!platform->SaveScreenshot(file, error)) {
        std::fprintf(stderr, "sandtown: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Script lines, read on their own thread so a window keeps drawing while it waits for them.
// The thread reads the file descriptor itself, never std::cin, and waits in poll() on it and on
// a stop pipe. Closing the pipe wakes it even while no input comes, so the destructor can join
// it: it never writes to a queue that is gone, nor is it left inside the streams at exit.
class ScriptReader {
public:
    explicit ScriptReader(const std::string& source) {
        if (::pipe2(stop_, O_CLOEXEC) != 0) throw std::runtime_error("cannot start reading the script");
        input_ = source == "-" ? STDIN_FILENO : ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        if (input_ < 0) {
            ::close(stop_[0]);
            ::close(stop_[1]);
            throw std::runtime_error("cannot read the script " + source);
        }
        thread_ = std::thread([this] { Read(); });
    }
    ~ScriptReader() {
        ::close(stop_[1]);
        thread_.join();
        ::close(stop_[0]);
        if (input_ != STDIN_FILENO) ::close(input_);
    }

    // The next line; nothing at the end of the script. Waits up to `patience` for one.
    std::optional<std::optional<std::string>> Next(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        if (!ready_.wait_for(lock, patience, [this] { return !lines_.empty(); })) return std::nullopt;
        auto line = std::move(lines_.front());
        lines_.pop_front();
        return line;
    }

private:
    void Read() {
        std::string text;
        char buffer[4096];
        for (;;) {
            pollfd waits[] = {{input_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            if (::poll(waits, 2, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (waits[1].revents) return;
            const ssize_t got = ::read(input_, buffer, sizeof buffer);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
            engine::LineReader lines(text);
            while (const auto line = lines.NextComplete()) Push(std::string(*line));
            text.erase(0, text.size() - lines.Rest().size());
        }
        if (!text.empty()) Push(text);  // a last line without its newline
        Push(std::nullopt);
    }

    void Push(std::optional<std::string> line) {
        {
            std::lock_guard lock(mutex_);
            lines_.push_back(std::move(line));
        }
        ready_.notify_one();
    }

    int stop_[2] = {-1, -1};
    int input_ = -1;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::optional<std::string>> lines_;
    std::thread thread_;
};

int RunScript(engine::World& world, const std::string& source, engine::sdl::Platform* window) {
    std::optional<AudioOpener> audio;
    // Without a window, a screenshot command draws offscreen.
    std::unique_ptr<engine::sdl::Platform> offscreen;
    auto screenshot = [&](const std::string& file, std::string& error) {
        if (window) return window->SaveScreenshot(file, error);
        if (!offscreen) offscreen = engine::sdl::Platform::Create(world, {.offscreen = true}, error);
        return offscreen && offscreen->SaveScreenshot(file, error);
    };
    bool windowClosed = false;
    // Shows the frame in the window, if there is one, and notices when it is closed.
    auto drawWindow = [&] {
        if (!window) return;
        if (audio) audio->InstallWhenReady(world);
        if (!window->PumpEvents()) windowClosed = true;
        window->Render();
        if (!audio) audio.emplace();
    };
    auto stopRequested = [&] { return quitRequested || windowClosed; };
    // Texts as the window draws them, or without one as a screenshot does; and which of their
    // characters no installed font has. Both are known without a window.
    engine::sdl::DrawnTexts drawnTexts;
    sandtown::ScriptDriver::TextViews texts;
    texts.missingGlyphs = [&drawnTexts](const engine::Text& text) {
        return drawnTexts.Coverage().Missing(text.font, text.text);
    };
    texts.asDrawn = [&](const engine::Text& text) {
        const engine::sdl::PlatformOptions offscreen;
        const int width = window ? world.ScreenWidth() : offscreen.width;
        const int height = window ? world.ScreenHeight() : offscreen.height;
        return drawnTexts.Of(text, engine::CanvasOutput::Of(world, width, height));
    };
    sandtown::ScriptDriver driver(world, screenshot, drawWindow, texts, stopRequested);
    ScriptReader reader(source);
    while (!stopRequested() && !driver.QuitRequested()) {
        // A frame at most, so a quit request is seen at once even while no command comes.
        auto next = reader.Next(std::chrono::milliseconds(16));
        if (!next) {
            drawWindow();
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
        engine::LogFile logFile;
        sandtown::GameSession session(profile);
        // Only a profile that opened gets the file, with the lines of its opening.
        logFile.Start(profile / kLogFileName);
        engine::World& world = session.World();
        const std::string firstScene = line.scene.empty() ? "CompanyLogo" : line.scene;

        if (!line.screenshot.empty()) {
            session.Begin(firstScene);
            started = true;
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
        started = true;
        if (!line.script.empty()) return RunScript(world, line.script, window.get());
        if (window) return RunWindow(world, *window, line.frames);

        engine::Log::Info("running headless in fixed 1/60 s frames (Ctrl+C quits)");
        RunHeadless(world, line.frames);
    } catch (const sandtown::ProfileInUse& refused) {
        std::fprintf(stderr, "sandtown: %s\n", refused.what());
        // A game started from a launcher has no terminal to say it in.
        if (wantsWindow && engine::sdl::DisplayAvailable()) {
            std::string sentence = refused.what();
            sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
            engine::sdl::ShowErrorBox("Sandtown", sentence);
        }
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sandtown: %s\n", error.what());
        return 1;
    }
    return 0;
}
