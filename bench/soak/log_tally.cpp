/*
 * Sorts log lines into crashes and errors by how their text begins, and echoes what it counts to
 * stderr.
 */
#include "soak/log_tally.h"

#include <cstdio>

namespace soak {

LogTally::LogTally() {
    // The sink holds a pointer to this object, so the destructor has to take it out again before
    // the counters go.
    engine::Log::SetSink([this](const engine::LogLine& line) { Take(line); });
}

LogTally::~LogTally() { engine::Log::SetSink(nullptr); }

void LogTally::Error(const std::string& text) {
    ++errors_;
    std::fprintf(stderr, "soak: error: %s\n", text.c_str());
}

void LogTally::Take(const engine::LogLine& line) {
    // The level is tested first, so an Info line is dropped even if it starts like a caught
    // exception.
    if (line.level == engine::LogLevel::Info) return;
    const bool caught = line.text.starts_with("exception in ") || line.text.starts_with("unknown exception in ");
    ++(caught ? crashes_ : errors_);
    std::fprintf(stderr, "soak: %s: %s\n",
                 caught                                  ? "crash"
                 : line.level == engine::LogLevel::Error ? "error"
                                                         : "warning",
                 line.text.c_str());
}

}  // namespace soak
