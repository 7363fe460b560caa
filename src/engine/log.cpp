#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

// The log is the one engine service that may be reached from another thread (the advert
// service's events log from wherever they arrive), so it takes a lock.
struct LogState {
    std::mutex mutex;
    std::vector<LogLine> pending;
    std::function<void(const LogLine&)> sink = WriteToStandardError;
};

LogState& State() {
    static LogState state;
    return state;
}

// Keeps memory bounded when nobody drains the list (a long interactive run).
constexpr std::size_t kMaxPending = 4096;

}  // namespace

void Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    LogLine line{level, std::string(text)};
    if (state.sink) state.sink(line);
    if (state.pending.size() >= kMaxPending) state.pending.erase(state.pending.begin());
    state.pending.push_back(std::move(line));
}

void WriteToStandardError(const LogLine& line) {
    const char* prefix = line.level == LogLevel::Error     ? "error: "
                         : line.level == LogLevel::Warning ? "warning: "
                                                           : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void SetSink(std::function<void(const LogLine&)> sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

std::vector<LogLine> Drain() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.pending, {});
}

}  // namespace engine::Log
