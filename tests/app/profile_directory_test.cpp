// Where the profile and the picture cache go by default: an XDG folder set to a relative path
// is ignored with a log line, as is a relative HOME, so neither ever depends on the folder the
// game was started from; with no usable HOME the game asks for --profile.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/profile_directory.h"
#include "engine/log.h"
#include "engine/picture_cache.h"
#include "support/temp_folder.h"

namespace sandtown {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for a test (nullptr unsets it), then puts it back.
class Setting {
public:
    Setting(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~Setting() { Set(old_ ? old_->c_str() : nullptr); }

private:
    void Set(const char* value) {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ProfileDirectory, OnlyAbsoluteFoldersCount) {
    const std::string temporaryCache = (fs::temp_directory_path() / "sandtown-cache").string();
    const struct {
        const char* name;
        const char *data, *cache, *home;
        std::string profile;  // empty: --profile is needed
        std::string pictures;
        std::string ignored;  // the settings said to be ignored, in order
    } cases[] = {
        {"absolute settings", "/data", "/cache", "/home/p", "/data/sandtown", "/cache/sandtown", ""},
        {"relative settings", "data", "./cache", "/home/p", "/home/p/.local/share/sandtown", "/home/p/.cache/sandtown",
         "XDG_DATA_HOME XDG_CACHE_HOME "},
        {"no settings", nullptr, nullptr, "/home/p", "/home/p/.local/share/sandtown", "/home/p/.cache/sandtown", ""},
        {"empty settings", "", "", "/home/p", "/home/p/.local/share/sandtown", "/home/p/.cache/sandtown", ""},
        {"no HOME", nullptr, nullptr, nullptr, "", temporaryCache, ""},
        {"a relative HOME", nullptr, nullptr, "home/p", "", temporaryCache, "HOME HOME "},
        {"relative settings and no HOME", "data", "cache", nullptr, "", temporaryCache, "XDG_DATA_HOME XDG_CACHE_HOME "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Setting data("XDG_DATA_HOME", c.data), cache("XDG_CACHE_HOME", c.cache), home("HOME", c.home);
        engine::Log::Drain();
        if (c.profile.empty()) {
            try {
                DefaultProfileDirectory();
                ADD_FAILURE() << "a profile folder without an absolute path to put it in";
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("--profile"), std::string::npos) << error.what();
            }
        } else {
            EXPECT_EQ(DefaultProfileDirectory(), c.profile);
        }
        EXPECT_EQ(engine::PictureCache::DefaultDirectory(), c.pictures);
        std::string ignored;
        for (const auto& line : engine::Log::Drain()) {
            if (line.text.ends_with("not an absolute path, so it is ignored"))
                ignored += line.text.substr(0, line.text.find(' ')) + " ";
        }
        EXPECT_EQ(ignored, c.ignored);
    }
}

TEST(ProfileDirectory, WithoutAUsableHomeTheProgramAsksForAProfileAndMakesNothing) {
    const testing::TempFolder folder;
    const fs::path& dir = folder.Path();
    fs::create_directory(dir / "here");
    const std::string command = "cd '" + (dir / "here").string() +
                                "' && env -u HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY " + SANDTOWN_BINARY +
                                " --headless --frames 1 > /dev/null 2> '" + (dir / "stderr").string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    std::ifstream in(dir / "stderr");
    const std::string errors(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(errors.find("HOME"), std::string::npos) << errors;
    EXPECT_NE(errors.find("--profile"), std::string::npos) << errors;
    EXPECT_TRUE(fs::is_empty(dir / "here")) << "no profile in the working folder";
}

}  // namespace
}  // namespace sandtown
