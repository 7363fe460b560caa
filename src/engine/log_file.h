// The developer log kept in a file as well as on standard error, for a game started from a
// launcher, which shows no terminal. The file is rotated at every start and whenever it reaches
// kMaxBytes: FILE holds the newest lines, FILE.1 to FILE.<kKeptBefore> those before them, and
// the oldest are dropped, so the files never hold much more than 4 MiB. Each line is written
// at once, after its local time, so a crash or a kill loses none of it.
#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/log.h"

namespace engine {

class LogFile {
public:
    // Rotates the files and installs itself as the log's sink. A file that cannot be written
    // is said once; the log then goes to standard error only.
    explicit LogFile(std::filesystem::path file);
    // Gives the log back to standard error alone.
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr int kKeptBefore = 3;

private:
    // Both run under the log's own lock.
    void Append(const LogLine& line);
    void StartFile();
    void GiveUp(const char* doing, int error);

    std::filesystem::path file_;
    int fd_ = -1;
    std::size_t written_ = 0;
};

}  // namespace engine
