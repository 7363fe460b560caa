// The game-services platform: player sign-in, scores reported to leaderboards and the
// leaderboard view. A desktop has none, so this is a local stand-in with the same calls: the
// player is signed in locally, each board keeps the player's best in a local file, and the
// view is one the game draws from the boards. Results reach their handlers on a later frame,
// as a phone's platform answers them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/errors.h"

namespace engine {

class World;

struct GameServicesConfiguration {
    bool signInSucceeds = true;  // the stand-in's answer to a sign-in
};

class GameServices {
public:
    using ResultHandler = std::function<void(bool success)>;
    // Draws the leaderboard view of the boards in the world; a phone's platform draws its own.
    using LeaderboardView = std::function<void(World& world, const std::map<std::string, std::int64_t>& boards)>;

    explicit GameServices(World& world) : world_(world) {}
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Where the boards are kept; without a file they live in memory only.
    void SetStorage(std::filesystem::path file);
    void SetSignInAnswer(bool succeeds) { signInAnswer_ = succeeds; }
    void SetLeaderboardView(LeaderboardView view) { leaderboardView_ = std::move(view); }

    GameServicesConfiguration DefaultConfiguration() const { return {signInAnswer_}; }
    void Initialize(const GameServicesConfiguration& configuration);
    void Activate();
    bool Active() const { return active_; }

    void SignIn(ResultHandler handler);
    bool SignedIn() const { return signedIn_; }
    // A board keeps the best score reported to it. Fails when the platform is not active,
    // the player is not signed in, or the board cannot be saved.
    void ReportScore(std::int64_t score, const std::string& leaderboardId, ResultHandler handler);
    void ShowLeaderboardUI();

    std::optional<std::int64_t> BestOf(const std::string& leaderboardId) const;
    const std::map<std::string, std::int64_t>& Boards() const { return boards_; }

    // Main thread, once a frame: answers the requests of earlier frames.
    void Tick();

private:
    void Answer(ResultHandler handler, bool success);
    void LoadBoards();
    // Reports to the save health whether the boards reached their file.
    bool SaveBoards() const;
    bool Unsaved(WriteFailure failure, const std::string& detail) const;

    World& world_;
    std::optional<std::filesystem::path> storage_;
    bool signInAnswer_ = true;
    std::optional<GameServicesConfiguration> configuration_;
    bool active_ = false;
    bool signedIn_ = false;
    LeaderboardView leaderboardView_;
    std::map<std::string, std::int64_t> boards_;
    std::vector<std::string> unreadLines_;  // lines of the file that are not boards, as read
    std::vector<std::pair<ResultHandler, bool>> answers_;
};

}  // namespace engine
