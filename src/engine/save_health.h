// Whether the game's saves reach the disk. Every place that saves (the preference store, the
// leaderboards file, the key file) reports here each write that failed and each that landed
// after a failure. The log hears of each cause once per place, a place that failed is asked
// every few seconds to try again, and one listener (the notice on screen) hears of every
// change of what is failing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/errors.h"

namespace engine {

class SaveHealth {
public:
    using Retry = std::function<void()>;
    static constexpr double kRetrySeconds = 3.0;

    SaveHealth() = default;
    // Logs each place that is still failing: the game ends before it could be saved.
    ~SaveHealth();
    SaveHealth(const SaveHealth&) = delete;
    SaveHealth& operator=(const SaveHealth&) = delete;

    // A write of `place` failed; `detail` says which file and why, for the log. `retry` writes
    // again what the place still holds unsaved; it replaces the one given before.
    void Failed(std::string_view place, WriteFailure failure, std::string_view detail, Retry retry);
    // A write of `place` landed: whatever it failed to save before is saved now.
    void Written(std::string_view place);
    // The owner of `place` is gone: nothing more of it will be saved or retried. Says whether
    // it was failing, so that the owner can log what is lost.
    bool Forget(std::string_view place);

    // What the player is told: a full disk before a file that cannot be written; none while
    // every save lands.
    std::optional<WriteFailure> Failing() const;
    // Whether the writes of `place` are failing now.
    bool Failing(std::string_view place) const { return troubles_.contains(place); }
    void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

    // Once a frame, with the game time: runs the retries that are due.
    void Tick(double now);

private:
    struct Trouble {
        WriteFailure failure;
        Retry retry;
        std::set<WriteFailure> logged;  // each cause is logged once until the place is written
    };

    void Notify(std::optional<WriteFailure> before);

    std::map<std::string, Trouble, std::less<>> troubles_;
    std::optional<double> nextRetry_;
    std::function<void()> listener_;
};

}  // namespace engine
