/*
 * Starts the platform's game services, signs the player in and reports the score. The sign-in
 * answer leads through Handler to the report, and a successful report opens the view.
 */
#include "menus/game_service_script.h"

#include "board/play/marathon_manager.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "foundation/game_settings.h"

namespace sandtown {

void GameServiceScript::Start() {
    engine::GameServices& services = GetWorld().Services();
    services.Initialize(services.DefaultConfiguration());
    services.Activate();
}

void GameServiceScript::SignIn() {
    // The callback holds a reference it can test, so an answer that finds the component gone is
    // dropped.
    engine::Ref<GameServiceScript> self = this;
    GetWorld().Services().SignIn([self](bool isSuccess) {
        if (self) self->Handler(isSuccess);
    });
    ShowLeaderboardUI();
}

void GameServiceScript::Handler(bool isSuccess) {
    if (!isSuccess) return;
    AddScoreToLeaderBoard(GameSettings::Current().leaderboardIds[0], MarathonManager::LoadInstance().RankChp1());
}

void GameServiceScript::AddScoreToLeaderBoard(const std::string& leaderboardId, std::int64_t score) {
    // Built once and reused for later reports; it captures nothing, since ShowLeaderboardUI is
    // static.
    if (!reportHandler_) {
        reportHandler_ = [](bool reported) {
            if (reported) ShowLeaderboardUI();
        };
    }
    GetWorld().Services().ReportScore(score, leaderboardId, reportHandler_);
}

void GameServiceScript::ShowLeaderboardUI() { engine::World::Current().Services().ShowLeaderboardUI(); }

void GManagerScript::ShowUI() { GetWorld().Services().ShowLeaderboardUI(); }

}  // namespace sandtown
