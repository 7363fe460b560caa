// The sandtown program as it ends: after the driver's quit with input still coming, and on a
// termination signal in the middle of a long run or of its start.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <sys/wait.h>

#include "support/program_child.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using sandtown::testing::Child;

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
        {"screenshot", "--screenshot '" + (dir / "never.png").string() + "' --after 86400", "", "drawing offscreen",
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

TEST(Stopping, ASignalEndsTheStartEvenWhileItWaits) {
    if (std::system("sqlite3 -version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 command";
    const sandtown::testing::TempFolder folder;
    const auto profile = folder / "profile";
    const std::string made = std::string(SANDTOWN_BINARY) + " --headless --frames 1 --profile '" + profile.string() +
                             "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(made.c_str()), 0);
    // Another program holds the store while `held` is there (30 s at most), so the start waits
    // for it; without the signal it would give up after a second and exit with 1.
    const auto held = folder / "held";
    const auto released = folder / "released";
    const std::string hold = "(printf 'PRAGMA locking_mode=EXCLUSIVE;\\nBEGIN EXCLUSIVE;\\n.shell touch \"" +
                             held.string() + "\"\\n.shell i=0; while [ -e \"" + held.string() +
                             "\" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\\nCOMMIT;\\n' | sqlite3 '" +
                             (profile / "preferences.sqlite").string() + "'; touch '" + released.string() +
                             "') >/dev/null 2>&1 &";
    struct Release {
        std::filesystem::path held, released;
        ~Release() {
            std::filesystem::remove(held);
            for (int i = 0; i < 100 && !std::filesystem::exists(released); ++i) std::this_thread::sleep_for(50ms);
        }
    } releaseOnExit{held, released};
    ASSERT_EQ(std::system(hold.c_str()), 0);
    for (int i = 0; i < 200 && !std::filesystem::exists(held); ++i) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(std::filesystem::exists(held));

    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Child child("--headless --frames 60 --profile '" + profile.string() + "'");
        ASSERT_TRUE(child.Started());
        std::this_thread::sleep_for(300ms);
        child.Signal(signal);
        EXPECT_EQ(child.WaitForExit(), std::nullopt) << child.output;
        EXPECT_EQ(child.endedBy, signal) << child.output;
    }
}

}  // namespace
