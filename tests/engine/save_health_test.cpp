// The save health: each cause of a failed save is logged once per file, the worst failure is
// the one shown, and a file that failed is asked every three seconds to try again until it
// is written.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/save_health.h"

namespace engine {
namespace {

std::vector<std::string> ErrorLines() {
    std::vector<std::string> errors;
    for (const LogLine& line : Log::Drain())
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    return errors;
}

TEST(SaveHealth, EachCauseIsLoggedOncePerFileAndAFullDiskIsShownFirst) {
    SaveHealth health;
    int changes = 0;
    health.SetListener([&changes] { ++changes; });
    Log::Drain();

    for (int frame = 0; frame < 60; ++frame) health.Failed("store", WriteFailure::CannotWrite, "store: read-only", {});
    EXPECT_EQ(health.Failing(), WriteFailure::CannotWrite);
    health.Failed("boards", WriteFailure::DiskFull, "boards: disk full", {});
    health.Failed("store", WriteFailure::DiskFull, "store: disk full", {});
    health.Failed("store", WriteFailure::CannotWrite, "store: read-only", {});
    EXPECT_EQ(health.Failing(), WriteFailure::DiskFull);
    const std::vector<std::string> once = {
        "store: read-only; the game keeps what it could not save and tries again every 3 s",
        "boards: disk full; the game keeps what it could not save and tries again every 3 s",
        "store: disk full; the game keeps what it could not save and tries again every 3 s"};
    EXPECT_EQ(ErrorLines(), once);

    health.Written("boards");
    EXPECT_EQ(health.Failing(), WriteFailure::CannotWrite);
    health.Written("store");
    EXPECT_EQ(health.Failing(), std::nullopt);
    EXPECT_EQ(changes, 4) << "cannot write, disk full, cannot write, none";

    // Once written, a file's next failure is news again.
    health.Failed("store", WriteFailure::CannotWrite, "store: read-only", {});
    EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST(SaveHealth, AFileThatFailedTriesAgainEveryThreeSecondsUntilItIsWritten) {
    SaveHealth health;
    bool room = false;
    int tries = 0;
    std::function<void()> save = [&] {
        ++tries;
        if (room) return health.Written("store");
        health.Failed("store", WriteFailure::DiskFull, "store: disk full", save);
    };
    save();
    double now = 0.0;
    auto runUntil = [&](double end) {
        for (; now < end; now += 1.0 / 60.0) health.Tick(now);
    };
    runUntil(10.0);
    EXPECT_EQ(tries, 4) << "the first try, then at 3, 6 and 9 s";
    room = true;
    runUntil(20.0);
    EXPECT_EQ(tries, 5);
    EXPECT_EQ(health.Failing(), std::nullopt);

    // A file whose owner is gone is not tried again.
    health.Failed("boards", WriteFailure::CannotWrite, "boards: read-only", [&tries] { ++tries; });
    health.Forget("boards");
    runUntil(30.0);
    EXPECT_EQ(tries, 5);
    EXPECT_EQ(health.Failing(), std::nullopt);
    Log::Drain();
}

}  // namespace
}  // namespace engine
