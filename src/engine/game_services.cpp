#include "engine/game_services.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/move_aside.h"
#include "engine/regular_file.h"
#include "engine/sync_to_disk.h"
#include "engine/trim.h"
#include "engine/world.h"

namespace engine {
namespace {

// A board line: the board's name, blanks or tabs, the best score; a Windows line end is fine.
std::optional<std::pair<std::string, std::int64_t>> ReadBoardLine(std::string_view line) {
    line = TrimBlanks(line);
    const auto blank = line.find_last_of(" \t");
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view name = TrimBlanks(line.substr(0, blank));
    const std::string_view number = line.substr(blank + 1);
    std::int64_t score = 0;
    const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), score);
    if (name.empty() || error != std::errc() || stop != number.data() + number.size()) return std::nullopt;
    return std::pair{std::string(name), score};
}

}  // namespace

GameServices::~GameServices() {
    if (storage_ && world_.Saves().Forget(storage_->string()))
        Log::Error("game services: the game ends before the boards could be saved in " + storage_->string());
}

void GameServices::SetStorage(std::filesystem::path file) {
    if (storage_) world_.Saves().Forget(storage_->string());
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
    if (!leaderboardView_) {
        Log::Warning("game services: no leaderboard view to show");
        return;
    }
    leaderboardView_(world_, boards_);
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

// The file: one "board-id score" line per board. A line that does not read is kept as it is
// and written back, so that no board the player had is lost to a rewrite.
void GameServices::LoadBoards() {
    boards_.clear();
    unreadLines_.clear();
    const RegularFileText read = ReadRegularFile(*storage_);
    if (read.outcome == RegularFileText::Outcome::Absent) return;
    if (read.outcome != RegularFileText::Outcome::Read) {
        // Kept, but out of the way of the boards written from now on.
        const std::string why = read.outcome == RegularFileText::Outcome::NotAFile
                                    ? "is " + read.problem + ", not a leaderboards file"
                                    : "cannot be read (" + read.problem + ")";
        const std::string suffix = MoveAside({{*storage_, {}}}, "damaged");
        Log::Error("game services: " + storage_->string() + " " + why + "; moved it to " + storage_->string() + suffix +
                   " and started with no boards");
        return;
    }
    std::istringstream in(read.text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (TrimBlanks(line).empty()) continue;
        if (const auto board = ReadBoardLine(line)) {
            // The same board twice (once with stray blanks, say) keeps the better score.
            const auto [entry, added] = boards_.try_emplace(board->first, board->second);
            if (!added) entry->second = std::max(entry->second, board->second);
            continue;
        }
        Log::Warning("game services: " + storage_->string() + ":" + std::to_string(number) +
                     " is not a board line; kept as it is");
        unreadLines_.push_back(line);
    }
}

bool GameServices::SaveBoards() const {
    if (!storage_) return true;
    // Written aside, synced and renamed, so a crash or a power cut leaves the old boards or the
    // new ones.
    const std::filesystem::path next = storage_->string() + ".new";
    {
        errno = 0;
        std::ofstream out(next, std::ios::trunc);
        for (const auto& [id, score] : boards_) out << id << ' ' << score << '\n';
        for (const std::string& line : unreadLines_) out << line << '\n';
        out.flush();
        if (!out) {
            const int error = errno;
            return Unsaved(WriteFailureOf(error),
                           "game services: cannot write " + next.string() + (error ? ": " + std::string(std::strerror(error)) : ""));
        }
    }
    if (!SyncToDisk(next)) return Unsaved(WriteFailure::CannotWrite, "game services: cannot write " + next.string() + " to the disk");
    std::error_code error;
    std::filesystem::rename(next, *storage_, error);
    if (error) {
        return Unsaved(WriteFailureOf(error.value()), "game services: cannot replace " + storage_->string() + ": " + error.message());
    }
    SyncToDisk(storage_->parent_path());
    world_.Saves().Written(storage_->string());
    return true;
}

bool GameServices::Unsaved(WriteFailure failure, const std::string& detail) const {
    // The boards stay in memory, and are written whole again by the retry.
    world_.Saves().Failed(storage_->string(), failure, detail, [this] { SaveBoards(); });
    return false;
}

}  // namespace engine
