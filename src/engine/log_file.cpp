/*
 * Takes each line from the log's sink, stamps it, and either holds it until the file is named or
 * writes it through a descriptor, rotating the files as they fill. A line arrives with the log's
 * own lock held and then takes mutex_, so code running under mutex_ must not call back into the
 * log. A descriptor of -1 means there is no file to write to.
 */
#include "engine/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

std::filesystem::path Numbered(const std::filesystem::path& file, int number) {
    return file.string() + "." + std::to_string(number);
}

std::string LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S ", &local);
    return text;
}

}  // namespace

LogFile::LogFile() {
    Log::SetSink([this](const LogLine& line) {
        Log::WriteToStandardError(line);
        Append(line);
    });
}

LogFile::~LogFile() {
    // The sink goes first: SetSink waits for a line being written, and after it no Append can
    // reach the descriptor closed below.
    Log::SetSink(Log::WriteToStandardError);
    if (fd_ >= 0) ::close(fd_);
}

void LogFile::Start(std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    file_ = std::move(file);
    started_ = true;
    StartFile();
    // Still under mutex_, so a line from another thread cannot get in ahead of the held ones.
    for (const std::string& text : held_) Write(text);
    held_.clear();
}

void LogFile::Append(const LogLine& line) {
    const char* level = line.level == LogLevel::Error ? "error: " : line.level == LogLevel::Warning ? "warning: " : "";
    // Stamped before the line is held or written, so a held line keeps the time it was logged, not
    // the time of Start().
    const std::string text = LocalTime() + level + line.text + "\n";
    std::lock_guard lock(mutex_);
    if (started_)
        Write(text);
    else
        held_.push_back(text);
}

// FILE.2 to FILE.3, FILE.1 to FILE.2, FILE to FILE.1, then a new FILE. A name not there yet
// is simply skipped.
void LogFile::StartFile() {
    if (fd_ >= 0) ::close(fd_);
    // Oldest first, as each rename replaces its target: the old FILE.3 is dropped here. Counting
    // upwards would push FILE over every older one.
    for (int number = kKeptBefore; number >= 1; --number)
        ::rename((number == 1 ? file_ : Numbered(file_, number - 1)).c_str(), Numbered(file_, number).c_str());
    fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    written_ = 0;
    if (fd_ < 0) GiveUp("open", errno);
}

void LogFile::Write(const std::string& text) {
    if (fd_ < 0) return;
    // A line longer than kMaxBytes goes whole into an empty file instead of rotating again.
    if (written_ > 0 && written_ + text.size() > kMaxBytes) {
        StartFile();
        if (fd_ < 0) return;
    }
    if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        GiveUp("write", errno);
        return;
    }
    written_ += text.size();
}

void LogFile::GiveUp(const char* doing, int error) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // Straight to standard error: this may run inside the log's own lock.
    Log::WriteToStandardError({LogLevel::Warning, std::string("cannot ") + doing + " the log file " + file_.string() +
                                                      ": " + std::strerror(error) +
                                                      "; the log goes to standard error only"});
}

}  // namespace engine
