// A running game: the world with the profile's store and key, and the scene list.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/profile_store.h"
#include "engine/world.h"

namespace sandtown {

class GameSession {
public:
    // Opens (or creates) the profile, installs its cipher key and store, and registers the
    // scenes and the content. `wrapStore` wraps the profile's store (see OpenProfileStore).
    explicit GameSession(const std::filesystem::path& profileDirectory, const StoreWrapper& wrapStore = {});

    // Loads the first scene (once the audio output has been chosen).
    void Begin(const std::string& firstScene);

    engine::World& World() { return world_; }

private:
    engine::World world_;
};

}  // namespace sandtown
