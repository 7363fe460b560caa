// The game's configuration values (advert and leaderboard identifiers, and how the desktop's
// stand-in services behave), read once from settings.conf in the profile; every value has
// its default here, so a missing or partial file is fine.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/rewarded_video.h"
#include "engine/settings.h"

namespace sandtown {

struct GameSettings {
    static constexpr const char* kFileName = "settings.conf";

    std::string advertApplicationId = "sandtown-desktop";
    std::string boostScreenAdUnit = "sandtown-boost-screen";
    std::string marathonAdUnit = "sandtown-marathon";
    std::string shopFatigueAdUnit = "sandtown-shop-fatigue";
    std::string shopAssembleAdUnit = "sandtown-shop-assemble";
    engine::RewardedVideoSettings rewardedVideos;
    bool signInSucceeds = true;  // the desktop's stand-in platform answers every sign-in so

    // One leaderboard per chapter's marathon, by chapter - 1.
    std::array<std::string, 6> leaderboardIds{
        "leaderboard_chapter_1_marathon", "leaderboard_chapter_2_marathon", "leaderboard_chapter_3_marathon",
        "leaderboard_chapter_4_marathon", "leaderboard_chapter_5_marathon", "leaderboard_chapter_6_marathon"};

    static GameSettings From(const engine::Settings& settings);
    // The values in use: the defaults until the program reads the profile's file.
    static GameSettings& Current();
};

}  // namespace sandtown
