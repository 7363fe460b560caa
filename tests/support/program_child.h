// The sandtown program (SANDTOWN_BINARY) run as a child process by a test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sandtown::testing {

using namespace std::chrono_literals;

// Long enough for the slowest build to end the program; a run that stops as it should takes
// a fraction of this, a run that does not stop takes a day.
constexpr auto kPatience = 60s;

// The program as a child process: we write its standard input and read its two output streams.
// `firstInput` is in the pipe before the program starts, so it is there even for a program that
// ends at once without reading it.
class Child {
public:
    explicit Child(const std::string& arguments, std::string_view firstInput = {}) {
        int input[2], output[2];
        // Close-on-exec, so that a program started later holds no end of this one's pipes.
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) return;
        if (::write(input[1], firstInput.data(), firstInput.size()) != static_cast<ssize_t>(firstInput.size())) return;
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
    // The exit status; nothing when the program was ended by a signal (then in `endedBy`) or
    // is still running.
    std::optional<int> WaitForExit() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                while (ReadFor(0ms)) {}
                if (WIFEXITED(status)) return WEXITSTATUS(status);
                if (WIFSIGNALED(status)) endedBy = WTERMSIG(status);
                return std::nullopt;
            }
            ReadFor(50ms);
        }
        return std::nullopt;
    }

    std::string output;
    int endedBy = 0;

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

}  // namespace sandtown::testing
