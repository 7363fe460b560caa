// A running game: the world with the profile's store and key, and the scene list. It holds the
// profile's lock for as long as it runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/profile_lock.h"
#include "app/profile_store.h"
#include "engine/world.h"

namespace sandtown {

class GameSession {
public:
    // Takes the profile's lock (ProfileInUse when another game holds it), opens (or creates)
    // the profile, installs its cipher key and store, and registers the scenes and the content.
    // `wrapStore` wraps the profile's store (see OpenProfileStore).
    explicit GameSession(const std::filesystem::path& profileDirectory, const StoreWrapper& wrapStore = {});
    // The same on a profile whose lock is already taken, for a caller that prepares the profile
    // before the game opens it.
    explicit GameSession(ProfileLock lock, const StoreWrapper& wrapStore = {});

    // Loads the first scene (once the audio output has been chosen).
    void Begin(const std::string& firstScene);

    engine::World& World() { return world_; }

private:
    ProfileLock lock_;  // first in, last out: held until the store is closed
    engine::World world_;
};

}  // namespace sandtown
