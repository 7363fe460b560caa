// The settings file: "key = value" lines, each value read with the default the code gives.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/settings.h"

namespace engine {
namespace {

TEST(Settings, ReadsValuesAndFallsBackOnAbsentOrBadOnes) {
    // Empties the log of earlier lines, so the count below is this test's own.
    Log::Drain();
    const Settings settings = Settings::FromText(
        "# comment\n"
        "  adverts.unit = sandtown-boost  \n"
        "\n"
        "adverts.load_seconds = 2.5\r\n"
        "adverts.video_seconds = five\n"
        "adverts.fail_loading = yes\n"
        "leaderboard.flag = maybe\n"
        "no equals sign here\n"
        "empty =\n",
        "settings.conf");
    EXPECT_EQ(settings.Text("adverts.unit", "x"), "sandtown-boost");
    EXPECT_EQ(settings.Text("missing", "fallback"), "fallback");
    // The key is there with nothing after its equals sign, which counts as a value and not as
    // absent.
    EXPECT_EQ(settings.Text("empty", "fallback"), "");
    // The line for this key ends in \r\n; the carriage return must not spoil the number.
    EXPECT_FLOAT_EQ(settings.Number("adverts.load_seconds", 1.0f), 2.5f);
    EXPECT_FLOAT_EQ(settings.Number("adverts.video_seconds", 5.0f), 5.0f);
    EXPECT_TRUE(settings.Flag("adverts.fail_loading", false));
    EXPECT_TRUE(settings.Flag("leaderboard.flag", true));
    const auto said = Log::Drain();
    // The line without an equals sign is reported first, at parsing, then the two bad values in
    // the order they were asked for. The absent key is not reported.
    ASSERT_EQ(said.size(), 3u);
    EXPECT_NE(said[0].text.find("settings.conf:8"), std::string::npos) << said[0].text;
    EXPECT_NE(said[1].text.find("adverts.video_seconds"), std::string::npos);
    EXPECT_NE(said[2].text.find("leaderboard.flag"), std::string::npos);
}

TEST(Settings, AMissingFileIsNoSettings) {
    const Settings settings = Settings::FromFile("/nonexistent/settings.conf");
    EXPECT_EQ(settings.Text("adverts.unit", "default"), "default");
}

}  // namespace
}  // namespace engine
