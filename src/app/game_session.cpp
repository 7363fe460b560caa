#include "app/game_session.h"

#include <stdexcept>

#include "content/content.h"
#include "engine/log.h"
#include "engine/sqlite_preferences.h"
#include "foundation/cipher_key.h"
#include "foundation/variable_manager.h"
#include "scenes/scene_list.h"

namespace sandtown {

GameSession::GameSession(const std::filesystem::path& profileDirectory) {
    VariableManager::SetCipherKey(LoadOrCreateCipherKey(profileDirectory));
    world_.SetPrefs(std::make_unique<engine::SqlitePreferenceStore>(profileDirectory / "preferences.sqlite"));
    RegisterGameScenes(world_.Scenes());
    content::RegisterGameContent(world_.GetResources());
    engine::Log::Info("profile: " + profileDirectory.string());
}

void GameSession::Begin(const std::string& firstScene) {
    if (!world_.Scenes().IndexOf(firstScene)) throw std::invalid_argument("there is no scene named " + firstScene);
    world_.LoadSceneNow(firstScene);
}

}  // namespace sandtown
