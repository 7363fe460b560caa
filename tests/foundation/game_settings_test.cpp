// The game's configuration values: defaults in code, overridden by the profile's settings.
#include <gtest/gtest.h>

#include "foundation/game_settings.h"

namespace sandtown {
namespace {

// Reads a small settings text through GameSettings::From and compares it with a
// default-constructed GameSettings, so each value is seen either to replace its default or to
// leave it standing.
TEST(GameSettings, TheFileOverridesDefaultsAndOutOfRangeTimesKeepThem) {
    const GameSettings defaults;
    const GameSettings read = GameSettings::From(engine::Settings::FromText(
        "adverts.unit.marathon = run-unit\n"
        "adverts.load_seconds = -3\n"
        "adverts.video_seconds = 0.5\n"
        "adverts.fail_loading = true\n"
        "leaderboard.chapter_1 = board-one\n",
        "test"));
    EXPECT_EQ(read.marathonAdUnit, "run-unit");
    EXPECT_EQ(read.boostScreenAdUnit, defaults.boostScreenAdUnit);
    // The time of -3 is refused on its own; the valid 0.5 beside it still counts.
    EXPECT_FLOAT_EQ(read.rewardedVideos.loadSeconds, defaults.rewardedVideos.loadSeconds);
    EXPECT_FLOAT_EQ(read.rewardedVideos.videoSeconds, 0.5f);
    EXPECT_TRUE(read.rewardedVideos.failLoading);
    EXPECT_EQ(read.leaderboardIds[0], "board-one");
    // Chapters count from 1 and the list from 0, so index 5 is chapter 6, which the text does not
    // set.
    EXPECT_EQ(read.leaderboardIds[5], "leaderboard_chapter_6_marathon");
}

}  // namespace
}  // namespace sandtown
