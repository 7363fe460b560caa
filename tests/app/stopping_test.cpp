// The sandtown program as it ends: after the driver's quit with input still coming, and on a
// termination signal in the middle of a long run.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

// Long enough for the slowest build to end the program; a run that stops as it should takes
// a fraction of this, a run that does not stop takes a day.
constexpr auto kPatience = 60s;

// The program as a child process: we write its standard input and read its two output streams.
class Child {
public:
    explicit Child(const std::string& arguments) {
        int input[2], output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(output[1], STDOUT_FILENO);
            ::dup2(output[1], STDERR_FILENO);
            const std::string run = "exec " + std::string(SANDTOWN_BINARY) + " " + arguments;
            ::execl("/bin/sh", "sh", "-c", run.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        input_ = input[1];
        output_ = output[0];
    }
    ~Child() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (input_ >= 0) ::close(input_);
        if (output_ >= 0) ::close(output_);
    }

    bool Started() const { return pid_ > 0; }
    void Write(std::string_view text) { ASSERT_EQ(::write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    void Signal(int signal) { ::kill(pid_, signal); }

    // Reads the output until `text` shows in it; false when it did not within the patience.
    bool WaitForOutput(std::string_view text) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (output.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline || !ReadFor(100ms)) return false;
        }
        return true;
    }
    // The exit status; nothing when the program was ended by a signal or is still running.
    std::optional<int> WaitForExit() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                while (ReadFor(0ms)) {}
                if (WIFEXITED(status)) return WEXITSTATUS(status);
                return std::nullopt;
            }
            ReadFor(50ms);
        }
        return std::nullopt;
    }

    std::string output;

private:
    // Takes what the program wrote within `patience`; false at the end of its output.
    bool ReadFor(std::chrono::milliseconds patience) {
        pollfd wait{output_, POLLIN, 0};
        if (::poll(&wait, 1, static_cast<int>(patience.count())) <= 0) return true;
        char buffer[4096];
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        if (got <= 0) return false;
        output.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    bool exited_ = false;
    int input_ = -1;
    int output_ = -1;
};

TEST(Stopping, QuitEndsTheRunCleanlyWhateverInputFollows) {
    const sandtown::testing::TempFolder dir;
    const auto profile = dir / "profile";
    const std::string run = "(echo quit; yes scene | head -20000) | " + std::string(SANDTOWN_BINARY) +
                            " --headless --profile '" + profile.string() + "' --script - >/dev/null 2>&1";
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int status = std::system(run.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "attempt " << attempt << ": " << status;
    }
}

TEST(Stopping, ASignalEndsALongRunAtOnce) {
    // `input` is written at the start, `then` once `ready` shows; the signal follows. The driver
    // answers a wait that the signal cut short with "stopped"; should the signal come before
    // the wait begins, there is no answer at all. A wait run to its end would say its time.
    const sandtown::testing::TempFolder dir;
    const struct {
        std::string name, arguments, input, ready, then, said, never;
        int signal, status;
    } cases[] = {
        {"headless", "--headless --frames 5184000", "", "running headless", "", "", "", SIGTERM, 0},
        {"wait", "--headless --script -", "scene\n", "CompanyLogo", "wait 86400\n", "", R"x("time")x", SIGTERM, 0},
        {"screenshot", "--screenshot '" + (dir / "never.png").string() + "' --after 86400", "", "profile:",
         "", "stopped before the screenshot", "", SIGINT, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Child child(test.arguments + " --profile '" + (dir / test.name).string() + "'");
        ASSERT_TRUE(child.Started());
        child.Write(test.input);
        ASSERT_TRUE(child.WaitForOutput(test.ready)) << child.output;
        if (!test.then.empty()) {
            child.Write(test.then);
            std::this_thread::sleep_for(200ms);
        }
        child.Signal(test.signal);
        EXPECT_EQ(child.WaitForExit(), test.status) << child.output;
        EXPECT_NE(child.output.find(test.said), std::string::npos) << child.output;
        if (!test.never.empty()) {
            EXPECT_EQ(child.output.find(test.never), std::string::npos) << child.output;
        }
    }
}

}  // namespace
