// The stand-in's leaderboard view: a full-screen overlay in front of the game with each board
// and the player's best on it, and a close button.
#pragma once

namespace engine {

class GameServices;
class World;

inline constexpr const char* kLeaderboardScreenName = "Leaderboards";

// Shows the view, or puts a fresh one in place of the one already shown.
void OpenLeaderboardScreen(World& world, const GameServices& services);

}  // namespace engine
