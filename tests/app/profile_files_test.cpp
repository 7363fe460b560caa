// Whatever stands under the name of a profile's file, the game starts without waiting on it: a
// FIFO, a folder, or a link to nothing or to a device in a file's place is moved aside as a
// damaged file and named in the log. settings.conf, which the game only reads, is named and
// left where it is.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using sandtown::testing::ReadBytes;

enum class Odd { Fifo, Folder, LinkToNothing, LinkToADevice };

void Make(Odd odd, const fs::path& path) {
    switch (odd) {
        case Odd::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Odd::Folder: fs::create_directory(path); break;
        case Odd::LinkToNothing: fs::create_symlink(path.string() + ".gone", path); break;
        case Odd::LinkToADevice: fs::create_symlink("/dev/null", path); break;
    }
}

fs::file_type TypeAt(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

class ProfileFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
    }

    // Starts the program on `profile` for a frame; its exit status, 137 when it had to be
    // killed because it did not end within a minute.
    int Start(const fs::path& profile, std::string& errors) const {
        const fs::path errorFile = dir / "stderr";
        const std::string command = "timeout -s KILL 60 " + std::string(SANDTOWN_BINARY) + " --profile '" +
                                    profile.string() + "' --headless --frames 1 > /dev/null 2> '" +
                                    errorFile.string() + "'";
        const int status = std::system(command.c_str());
        errors = ReadBytes(errorFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    sandtown::testing::TempFolder folder;
    const fs::path dir = folder.Path();
};

TEST_F(ProfileFilesTest, AnythingButARegularFileIsNeverWaitedOnAndMovedAsideAsDamaged) {
    const struct {
        const char* kind;
        Odd odd;
    } kinds[] = {
        {"a FIFO", Odd::Fifo},
        {"a folder", Odd::Folder},
        {"a link to nothing", Odd::LinkToNothing},
        {"a link to a device", Odd::LinkToADevice},
    };
    const struct {
        const char* file;
        const char* movedAs;  // the start of its name once moved aside; empty: left in place
    } files[] = {
        {"cipher.key", "cipher.key.damaged-"},
        {"preferences.sqlite", "preferences.sqlite.damaged-"},
        {"preferences.sqlite-wal", "preferences.sqlite.damaged-"},
        {"leaderboards.txt", "leaderboards.txt.damaged-"},
        {"settings.conf", ""},
    };
    int number = 0;
    for (const auto& kind : kinds) {
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(kind.kind) + " as " + file.file);
            const fs::path profile = dir / ("profile-" + std::to_string(++number));
            fs::create_directory(profile);
            Make(kind.odd, profile / file.file);
            const fs::file_type type = TypeAt(profile / file.file);

            std::string errors;
            ASSERT_EQ(Start(profile, errors), 0) << errors;
            EXPECT_NE(errors.find((profile / file.file).string()), std::string::npos) << "named: " << errors;
            if (*file.movedAs == '\0') {
                EXPECT_EQ(TypeAt(profile / file.file), type) << "left as it was";
                continue;
            }
            std::vector<fs::path> moved;
            for (const auto& entry : fs::directory_iterator(profile))
                if (entry.path().filename().string().starts_with(file.movedAs)) moved.push_back(entry.path());
            ASSERT_EQ(moved.size(), 1u);
            EXPECT_EQ(TypeAt(moved[0]), type) << "kept as it was found";
            EXPECT_NE(errors.find((profile / file.movedAs).string()), std::string::npos)
                << "the log says where: " << errors;
            const fs::file_type now = TypeAt(profile / file.file);
            EXPECT_TRUE(now == fs::file_type::regular || now == fs::file_type::not_found);
            EXPECT_EQ(ReadBytes(profile / "cipher.key").size(), 33u) << "a key file made for the profile";

            ASSERT_EQ(Start(profile, errors), 0) << errors;
            EXPECT_EQ(errors.find(file.file), std::string::npos) << "the next start finds nothing to say: " << errors;
        }
    }
}

}  // namespace
