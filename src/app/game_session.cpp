#include "app/game_session.h"

#include "content/content.h"
#include "engine/log.h"
#include "engine/sqlite_preferences.h"
#include "foundation/cipher_key.h"
#include "foundation/variable_manager.h"
#include "scenes/scene_list.h"

namespace sandtown {

GameSession::GameSession(const std::filesystem::path& profileDirectory, const std::string& firstScene) {
    VariableManager::SetCipherKey(LoadOrCreateCipherKey(profileDirectory));
    world_.SetPrefs(std::make_unique<engine::SqlitePreferenceStore>(profileDirectory / "preferences.sqlite"));
    RegisterGameScenes(world_.Scenes());
    content::RegisterGameContent(world_.GetResources());
    world_.LoadSceneNow(firstScene);
    engine::Log::Info("profile: " + profileDirectory.string() + "; scene: " + world_.ActiveSceneName());
}

}  // namespace sandtown
