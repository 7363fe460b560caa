#include "engine/game_services.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/leaderboard_screen.h"
#include "engine/log.h"

namespace engine {

void GameServices::SetStorage(std::filesystem::path file) {
    storage_ = std::move(file);
    LoadBoards();
}

void GameServices::Initialize(const GameServicesConfiguration& configuration) { configuration_ = configuration; }

void GameServices::Activate() {
    if (!configuration_) {
        Log::Warning("game services: activated before they were initialised; using the default configuration");
        configuration_ = DefaultConfiguration();
    }
    active_ = true;
}

void GameServices::SignIn(ResultHandler handler) {
    signedIn_ = active_ && configuration_->signInSucceeds;
    if (!active_) Log::Warning("game services: sign-in asked before activation");
    Answer(std::move(handler), signedIn_);
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardId, ResultHandler handler) {
    if (!active_ || !signedIn_ || leaderboardId.empty()) return Answer(std::move(handler), false);
    std::int64_t& best = boards_.try_emplace(leaderboardId, score).first->second;
    best = std::max(best, score);
    Answer(std::move(handler), SaveBoards());
}

void GameServices::ShowLeaderboardUI() {
    if (!active_) {
        Log::Warning("game services: the leaderboard view needs the platform activated");
        return;
    }
    OpenLeaderboardScreen(world_, *this);
}

std::optional<std::int64_t> GameServices::BestOf(const std::string& leaderboardId) const {
    const auto found = boards_.find(leaderboardId);
    if (found == boards_.end()) return std::nullopt;
    return found->second;
}

void GameServices::Answer(ResultHandler handler, bool success) {
    if (handler) answers_.emplace_back(std::move(handler), success);
}

void GameServices::Tick() {
    // Handlers may ask again; those answers wait for the next frame.
    for (auto& [handler, success] : std::exchange(answers_, {})) {
        try {
            handler(success);
        } catch (const std::exception& error) {
            Log::Error(std::string("game services: a result handler failed: ") + error.what());
        }
    }
}

// The file: one "board-id score" line per board.
void GameServices::LoadBoards() {
    boards_.clear();
    std::ifstream in(*storage_);
    if (!in) return;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto blank = line.rfind(' ');
        std::int64_t score = 0;
        bool parsed = blank != std::string::npos && blank > 0;
        if (parsed) {
            const char* end = line.data() + line.size();
            const auto [stop, error] = std::from_chars(line.data() + blank + 1, end, score);
            parsed = error == std::errc() && stop == end;
        }
        if (!parsed) {
            Log::Warning("game services: " + storage_->string() + ":" + std::to_string(number) + " is not a board line; skipped");
            continue;
        }
        boards_[line.substr(0, blank)] = score;
    }
}

bool GameServices::SaveBoards() const {
    if (!storage_) return true;
    // Written aside and renamed, so a crash leaves the old boards or the new ones.
    const std::filesystem::path next = storage_->string() + ".new";
    {
        std::ofstream out(next, std::ios::trunc);
        for (const auto& [id, score] : boards_) out << id << ' ' << score << '\n';
        out.flush();
        if (!out) {
            Log::Error("game services: cannot write " + next.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(next, *storage_, error);
    if (error) {
        Log::Error("game services: cannot replace " + storage_->string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace engine
