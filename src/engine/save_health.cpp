/*
 * Keeps one entry per failing place and tells the listener when the overall answer of Failing
 * changes. Failed adds or updates an entry, Written and Forget remove it, and Tick runs the stored
 * retries, which report back through Failed or Written. An empty map means nothing is failing.
 */
#include "engine/save_health.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace engine {

SaveHealth::~SaveHealth() {
    for (const auto& [place, trouble] : troubles_) Log::Error(place + ": the game ends before it could be saved");
}

void SaveHealth::Failed(std::string_view place, WriteFailure failure, std::string_view detail, Retry retry) {
    // Taken before the entry changes, since Notify compares it with the state afterwards. A second
    // place failing for the same cause therefore does not call the listener.
    const std::optional<WriteFailure> before = Failing();
    auto found = troubles_.find(place);
    if (found == troubles_.end()) found = troubles_.emplace(std::string(place), Trouble{failure, {}, {}}).first;
    Trouble& trouble = found->second;
    trouble.failure = failure;
    trouble.retry = std::move(retry);
    // The causes stay with the entry until it is erased, so a place alternating between two logs
    // each once.
    if (trouble.logged.insert(failure).second) {
        Log::Error(std::string(detail) + "; the game keeps what it could not save and tries again every " +
                   std::to_string(static_cast<int>(kRetrySeconds)) + " s");
    }
    Notify(before);
}

void SaveHealth::Written(std::string_view place) {
    const auto found = troubles_.find(place);
    if (found == troubles_.end()) return;
    const std::optional<WriteFailure> before = Failing();
    troubles_.erase(found);
    Log::Info("saving: " + std::string(place) + " is written now, after failing");
    Notify(before);
}

bool SaveHealth::Forget(std::string_view place) {
    const auto found = troubles_.find(place);
    if (found == troubles_.end()) return false;
    const std::optional<WriteFailure> before = Failing();
    troubles_.erase(found);
    Notify(before);
    return true;
}

std::optional<WriteFailure> SaveHealth::Failing() const {
    std::optional<WriteFailure> failing;
    for (const auto& [place, trouble] : troubles_) {
        if (trouble.failure == WriteFailure::DiskFull) return trouble.failure;
        failing = trouble.failure;
    }
    return failing;
}

void SaveHealth::Notify(std::optional<WriteFailure> before) {
    if (listener_ && Failing() != before) listener_();
}

void SaveHealth::Tick(double now) {
    if (troubles_.empty()) {
        // Cleared so that the next failure waits a full interval: first seen by a Tick at 10.0, it
        // is retried at 13.0, then 16.0.
        nextRetry_.reset();
        return;
    }
    if (!nextRetry_) nextRetry_ = now + kRetrySeconds;
    if (now + 1e-6 < *nextRetry_) return;
    nextRetry_ = now + kRetrySeconds;
    // A retry reports back here, and so changes the list it came from.
    std::vector<Retry> due;
    for (const auto& [place, trouble] : troubles_)
        if (trouble.retry) due.push_back(trouble.retry);
    for (const Retry& retry : due) {
        // Caught here so that one throwing retry does not keep the others from running.
        try {
            retry();
        } catch (const std::exception& error) {
            Log::Error(std::string("saving: a retry failed: ") + error.what());
        }
    }
}

}  // namespace engine
