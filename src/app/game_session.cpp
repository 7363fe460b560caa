/*
 * Builds a world that is ready to play from a locked profile directory. One constructor takes the
 * lock and hands it to the other, which opens the store, applies the settings and registers
 * scenes, content and prefabs. Begin comes afterwards as a separate call, because it needs those
 * scenes registered.
 */
#include "app/game_session.h"

#include <stdexcept>

#include "app/profile_store.h"
#include "content/content.h"
#include "engine/log.h"
#include "engine/picture_cache.h"
#include "foundation/game_settings.h"
#include "foundation/save_notice.h"
#include "foundation/variable_manager.h"
#include "scenes/prefabs.h"
#include "scenes/scene_list.h"

namespace sandtown {

GameSession::GameSession(const std::filesystem::path& profileDirectory, const StoreWrapper& wrapStore)
    : GameSession(ProfileLock(profileDirectory), wrapStore) {}

GameSession::GameSession(ProfileLock lock, const StoreWrapper& wrapStore) : lock_(std::move(lock)) {
    // Read from the member, since the `lock` parameter has already been moved from.
    const std::filesystem::path& profileDirectory = lock_.Directory();
    // First, so that a profile that must be left as it is stops the session before anything else.
    world_.SetPrefs(OpenProfileStore(profileDirectory, world_.Saves(), wrapStore));
    // Must come before the lines below that read Current(), or they would pass on the earlier
    // settings.
    GameSettings::Current() = GameSettings::From(engine::Settings::FromFile(profileDirectory / GameSettings::kFileName));
    world_.RewardedVideos().Configure(GameSettings::Current().rewardedVideos);
    world_.Services().SetSignInAnswer(GameSettings::Current().signInSucceeds);
    world_.Services().SetStorage(profileDirectory / "leaderboards.txt");
    RegisterGameScenes(world_.Scenes());
    content::RegisterGameContent(world_.GetResources());
    world_.GetResources().UseCache(std::make_shared<const engine::PictureCache>(
        engine::PictureCache::DefaultDirectory() / "pictures", content::PictureDrawingVersion()));
    RegisterGamePrefabs(world_);
    SaveNotice::Install(world_);
    engine::Log::Info("profile: " + profileDirectory.string());
}

void GameSession::Begin(const std::string& firstScene) {
    // Checked before loading, so a mistyped name ends in a readable message.
    if (!world_.Scenes().IndexOf(firstScene)) throw std::invalid_argument("there is no scene named " + firstScene);
    world_.LoadSceneNow(firstScene);
}

}  // namespace sandtown
