// Counts the engine's log lines of level warning and error while the soak plays; a caught
// exception (a callback ended by it) counts as a crash instead. The soak drains the engine's
// list of lines now and then, which would otherwise hold the last few thousand.
#pragma once

#include <atomic>
#include <string>

#include "engine/log.h"

namespace soak {

class LogTally {
public:
    // Installs itself as the engine's log sink; lines counted are also shown on stderr.
    LogTally();
    ~LogTally();

    int Crashes() const { return crashes_; }
    int Errors() const { return errors_; }
    // Counts a fault of the soak's own finding (a player stuck on a screen).
    void Error(const std::string& text);

private:
    void Take(const engine::LogLine& line);

    // Lines may come from the advert service's thread.
    std::atomic<int> crashes_ = 0;
    std::atomic<int> errors_ = 0;
};

}  // namespace soak
