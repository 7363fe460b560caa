// A running game: the world with the profile's store and key, and the scene list.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/world.h"

namespace sandtown {

class GameSession {
public:
    // Opens (or creates) the profile, installs its cipher key and store, and registers the
    // scenes and the content.
    explicit GameSession(const std::filesystem::path& profileDirectory);

    // Loads the first scene (once the audio output has been chosen).
    void Begin(const std::string& firstScene);

    engine::World& World() { return world_; }

private:
    engine::World world_;
};

}  // namespace sandtown
