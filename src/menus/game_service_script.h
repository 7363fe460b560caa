// The leaderboard: the chapter-1 marathon best is reported after each successful sign-in,
// and the leaderboard view is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

class GameServiceScript : public engine::Component {
public:
    // The sign-in button: signs in and, without waiting, shows the view.
    void SignIn();
    // The sign-in's answer: a signed-in player's chapter-1 marathon best is reported.
    void Handler(bool isSuccess);
    // Reports the score; the view follows a report that succeeded.
    void AddScoreToLeaderBoard(const std::string& leaderboardId, std::int64_t score);
    static void ShowLeaderboardUI();

protected:
    // Activates the platform, on every start of the scene.
    void Start() override;

private:
    std::function<void(bool)> reportHandler_;
};

// A second handler for the leaderboard view, reachable from any scene.
class GManagerScript : public engine::Component, public SceneSingleton<GManagerScript> {
public:
    static constexpr const char* kObjectName = "GManagerScript";

    void ShowUI();
};

}  // namespace sandtown
