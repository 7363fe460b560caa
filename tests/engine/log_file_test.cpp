// The log kept in a file: each start moves the earlier runs' files down by one and drops the
// oldest; a run that reaches the size cap goes on in a new file the same way; every line is in
// the file as soon as it is logged, after its time; the lines before the start are held for it,
// and a run that never starts its file leaves the files alone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/log.h"
#include "engine/log_file.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using sandtown::testing::ReadBytes;

// Standard error goes nowhere while it lives: the log file's lines are also written there.
class QuietStandardError {
public:
    QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    ~QuietStandardError() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir / "sandtown.log";
        Log::Drain();
    }
    void TearDown() override { Log::Drain(); }
    fs::path Numbered(int number) const { return file.string() + "." + std::to_string(number); }

    sandtown::testing::TempFolder folder;
    const fs::path dir = folder.Path();
    fs::path file;
};

TEST_F(LogFileTest, EachStartKeepsTheRunsBeforeItAndDropsTheOldest) {
    const char* earlier[] = {"run 4\n", "run 3\n", "run 2\n", "run 1\n"};  // sandtown.log, then .1 to .3
    std::ofstream(file) << earlier[0];
    for (int number = 1; number <= LogFile::kKeptBefore; ++number) std::ofstream(Numbered(number)) << earlier[number];
    {
        QuietStandardError quiet;
        LogFile log;
        Log::Warning("the cipher key file is damaged");
        EXPECT_EQ(ReadBytes(file), earlier[0]) << "not started yet";
        log.Start(file);
        Log::Error("a later line");
        // Written at once, not when the run ends.
        const std::string now = ReadBytes(file);
        const std::string time = "2024-01-02 03:04:05 ";
        ASSERT_EQ(now.size(), time.size() + std::string("warning: the cipher key file is damaged\n").size() +
                                  time.size() + std::string("error: a later line\n").size())
            << "two lines, each after its time: " << now;
        EXPECT_EQ(now.substr(time.size() - 1, 41), " warning: the cipher key file is damaged\n") << now;
        EXPECT_TRUE(now.ends_with(" error: a later line\n")) << now;
    }
    for (int number = 1; number <= LogFile::kKeptBefore; ++number)
        EXPECT_EQ(ReadBytes(Numbered(number)), earlier[number - 1]) << number;
    EXPECT_FALSE(fs::exists(Numbered(LogFile::kKeptBefore + 1)));

    Log::Info("after the run");
    EXPECT_EQ(ReadBytes(file).find("after the run"), std::string::npos) << "the log is standard error's alone again";
}

TEST_F(LogFileTest, ARunThatReachesTheCapGoesOnInANewFile) {
    const std::string text(100, 'x');
    int lines = 0;
    {
        QuietStandardError quiet;
        LogFile log;
        log.Start(file);
        while (!fs::exists(Numbered(2))) Log::Info(text + " " + std::to_string(++lines));
    }
    for (const fs::path& part : {Numbered(1), Numbered(2)}) {
        EXPECT_LE(fs::file_size(part), LogFile::kMaxBytes);
        EXPECT_GT(fs::file_size(part), LogFile::kMaxBytes - 200) << "filled up to the cap";
    }
    const std::string newest = ReadBytes(file);
    EXPECT_TRUE(newest.ends_with(text + " " + std::to_string(lines) + "\n")) << "the last line is kept";
    EXPECT_EQ(std::count(newest.begin(), newest.end(), '\n'), 1);
}

TEST_F(LogFileTest, ARunThatNeverStartsItsFileLeavesTheFilesAlone) {
    std::ofstream(file) << "the run before\n";
    {
        QuietStandardError quiet;
        LogFile log;
        Log::Error("the profile was left as it was");
    }
    EXPECT_EQ(ReadBytes(file), "the run before\n");
    EXPECT_FALSE(fs::exists(Numbered(1)));
}

TEST_F(LogFileTest, AFileThatCannotBeMadeLeavesTheLogOnStandardError) {
    {
        QuietStandardError quiet;
        LogFile log;
        log.Start(dir / "no such folder" / "sandtown.log");
        Log::Error("still logged");
    }
    bool logged = false;
    for (const LogLine& line : Log::Drain()) logged = logged || line.text == "still logged";
    EXPECT_TRUE(logged);
    EXPECT_FALSE(fs::exists(dir / "no such folder"));
}

}  // namespace
}  // namespace engine
