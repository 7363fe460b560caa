// The developer log kept in a file as well as on standard error, for a game started from a
// launcher, which shows no terminal. The file is rotated at every start and whenever it reaches
// kMaxBytes: FILE holds the newest lines, FILE.1 to FILE.<kKeptBefore> those before them, and
// the oldest are dropped, so the files never hold much more than 4 MiB. Each line is written
// at once, after its local time, so a crash or a kill loses none of it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {

class LogFile {
public:
    // Installs itself as the log's sink. Lines go to standard error at once, and are held until
    // Start() names the file: a run that stops before then leaves the files as they were.
    LogFile();
    // Gives the log back to standard error alone.
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Rotates the files and writes the lines held so far, then each line as it comes. A file
    // that cannot be written is said once; the log then goes to standard error only.
    void Start(std::filesystem::path file);

    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr int kKeptBefore = 3;

private:
    void Append(const LogLine& line);
    // These three run under mutex_.
    void StartFile();
    void Write(const std::string& text);
    void GiveUp(const char* doing, int error);

    // Lines may come from another thread (the advert service's events) while the file starts.
    std::mutex mutex_;
    std::vector<std::string> held_;
    std::filesystem::path file_;
    bool started_ = false;
    int fd_ = -1;
    std::size_t written_ = 0;
};

}  // namespace engine
