// The developer log: UTF-8 lines, never shown to the player.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Where lines go besides the list kept for Drain(). The default is WriteToStandardError.
void SetSink(std::function<void(const LogLine&)> sink);
// The line on standard error, after "error: " or "warning: " for those levels.
void WriteToStandardError(const LogLine& line);
// Lines written since the last call (kept for the scripted driver and for tests).
std::vector<LogLine> Drain();

}  // namespace Log
}  // namespace engine
