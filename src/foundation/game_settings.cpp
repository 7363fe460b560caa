/*
 * Builds the configuration in one pass: From starts with a default-built GameSettings and overlays
 * the keys on it, with Seconds guarding the two durations. Current holds the shared instance,
 * which From does not touch.
 */
#include "foundation/game_settings.h"

#include <string>

#include "engine/log.h"

namespace sandtown {
namespace {

// Seconds of game time; a negative or absurd value would stall or skip the video.
float Seconds(const engine::Settings& settings, const char* key, float fallback) {
    const float value = settings.Number(key, fallback);
    // Both ends are allowed, so 600 passes and 600.5 falls back; NaN fails the comparisons and
    // falls back too.
    if (value >= 0.0f && value <= 600.0f) return value;
    engine::Log::Warning(std::string("setting ") + key + " must be between 0 and 600 seconds; using the default");
    return fallback;
}

}  // namespace

GameSettings GameSettings::From(const engine::Settings& settings) {
    GameSettings game;
    // The field's present value is passed as the fallback, so an absent key keeps its default.
    game.advertApplicationId = settings.Text("adverts.application", game.advertApplicationId);
    game.boostScreenAdUnit = settings.Text("adverts.unit.boost_screen", game.boostScreenAdUnit);
    game.marathonAdUnit = settings.Text("adverts.unit.marathon", game.marathonAdUnit);
    game.shopFatigueAdUnit = settings.Text("adverts.unit.shop_fatigue", game.shopFatigueAdUnit);
    game.shopAssembleAdUnit = settings.Text("adverts.unit.shop_assemble", game.shopAssembleAdUnit);
    auto& videos = game.rewardedVideos;
    videos.loadSeconds = Seconds(settings, "adverts.load_seconds", videos.loadSeconds);
    videos.videoSeconds = Seconds(settings, "adverts.video_seconds", videos.videoSeconds);
    videos.failLoading = settings.Flag("adverts.fail_loading", videos.failLoading);
    game.signInSucceeds = settings.Flag("game_services.sign_in_succeeds", game.signInSucceeds);
    for (int chapter = 1; chapter <= 6; ++chapter) {
        // Chapters count from 1 but the array from 0: leaderboard.chapter_3 fills index 2.
        std::string& id = game.leaderboardIds[chapter - 1];
        id = settings.Text("leaderboard.chapter_" + std::to_string(chapter), id);
    }
    return game;
}

GameSettings& GameSettings::Current() {
    // Built on the first call and returned by reference, so an assignment through it is seen by
    // later callers.
    static GameSettings current;
    return current;
}

}  // namespace sandtown
