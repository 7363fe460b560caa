// The leaderboard view of the desktop's game services: the game's marathon boards in the
// player's language, each with the player's best, over the scene that asked for it and gone
// with that scene.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/world.h"

namespace sandtown {

class GameServiceScript;

inline constexpr const char* kLeaderboardViewName = "Leaderboards";

// The scene's GameServiceScript; the game services then show their view as this one.
GameServiceScript& AddGameServiceScript(engine::World& world);

// Shows the view of the boards (board id, best), or puts a fresh one in place of the one
// already shown. Boards that are not the game's own are left out.
void OpenLeaderboardView(engine::World& world, const std::map<std::string, std::int64_t>& boards);

}  // namespace sandtown
