// One profile, one running game: a second game on a held profile changes nothing there and
// says why; of many first starts at once on an empty profile one runs and keeps every write;
// a killed game leaves no lock behind; a lock file that is not a plain file stops the game
// before it touches the profile. The game's log is kept in the profile too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/profile_lock.h"
#include "engine/sqlite_preferences.h"
#include "foundation/cipher_key_check.h"
#include "foundation/variable_manager.h"
#include "support/file_bytes.h"
#include "support/program_child.h"
#include "support/temp_folder.h"

namespace sandtown {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::ReadBytes;

constexpr const char* kRefused = "another running game holds the profile ";

class ProfileLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A refused start in a window would wait for its message box to be closed.
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("SANDTOWN_KEY");
        profile = dir / "profile";
    }

    // Every file of the profile with its bytes (a link with its target, a folder as one).
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(profile)) {
            std::string& what = files[entry.path().filename().string()];
            if (entry.is_symlink())
                what = "link to " + fs::read_symlink(entry.path()).string();
            else if (entry.is_directory())
                what = "folder";
            else
                what = ReadBytes(entry.path());
        }
        return files;
    }
    std::string Arguments(const std::string& rest) const { return rest + " --profile '" + profile.string() + "'"; }

    testing::TempFolder folder;
    const fs::path dir = folder.Path();
    fs::path profile;
};

TEST_F(ProfileLockTest, ASecondStartOnAHeldProfileChangesNothingThereAndSaysWhy) {
    Child holder(Arguments("--headless --script -"), "set Held int 1\nget Held\n");
    ASSERT_TRUE(holder.WaitForOutput(R"("value":1)")) << holder.output;
    const auto before = Snapshot();
    ASSERT_TRUE(before.contains("preferences.sqlite"));

    const fs::path shot = dir / "shot.png";
    const struct {
        const char* name;
        std::string arguments, input;
    } starts[] = {
        {"headless", "--headless --frames 30", ""},
        {"driver", "--headless --script -", "set Held int 2\nquit\n"},
        {"screenshot", "--screenshot '" + shot.string() + "' --after 0", ""},
        {"window run without a display", "--script -", "set Held int 3\nquit\n"},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        Child second(Arguments(start.arguments), start.input);
        EXPECT_EQ(second.WaitForExit(), 1) << second.output;
        EXPECT_NE(second.output.find(kRefused + profile.string()), std::string::npos) << second.output;
        EXPECT_EQ(Snapshot(), before) << "not a byte of the profile changed";
    }
    EXPECT_FALSE(fs::exists(shot));

    holder.Write("get Held\nquit\n");
    EXPECT_EQ(holder.WaitForExit(), 0) << holder.output;
    EXPECT_EQ(engine::SqlitePreferenceStore(profile / "preferences.sqlite").GetInt("Held"), 1);

    // The system lets go of the lock of a killed game.
    Child killed(Arguments("--headless --script -"), "scene\n");
    ASSERT_TRUE(killed.WaitForOutput("CompanyLogo")) << killed.output;
    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.WaitForExit(), std::nullopt);
    Child next(Arguments("--headless --frames 1"));
    EXPECT_EQ(next.WaitForExit(), 0) << next.output;
}

TEST_F(ProfileLockTest, OfManyFirstStartsAtOnceOneRunsAndKeepsEveryWrite) {
    constexpr int kStarts = 10;
    std::vector<std::unique_ptr<Child>> starts;
    for (int i = 0; i < kStarts; ++i) {
        // The game's own first writes come with the language scene, after the logo.
        const std::string key = "Start" + std::to_string(i);
        starts.push_back(std::make_unique<Child>(Arguments("--headless --script -"),
                                                 "set " + key + " int " + std::to_string(i) + "\nwait 7\nget " + key +
                                                     "\nget NowLanguage\n"));
    }
    // The one that runs answers and waits for more; the others end without a word from the driver.
    std::vector<int> ran;
    for (int i = 0; i < kStarts; ++i)
        if (starts[i]->WaitForOutput(R"("key":"NowLanguage")")) ran.push_back(i);
    ASSERT_EQ(ran.size(), 1u) << ::testing::PrintToString(ran);
    const int running = ran[0];
    for (int i = 0; i < kStarts; ++i) {
        if (i == running) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(starts[i]->WaitForExit(), 1) << starts[i]->output;
        EXPECT_NE(starts[i]->output.find(kRefused + profile.string()), std::string::npos) << starts[i]->output;
    }
    Child& game = *starts[running];
    EXPECT_NE(game.output.find(R"("value":)" + std::to_string(running) + "}"), std::string::npos) << game.output;
    EXPECT_NE(game.output.find(R"("value":"English")"), std::string::npos) << game.output;
    EXPECT_EQ(game.output.find(R"("ok":false)"), std::string::npos) << game.output;
    game.Write("quit\n");
    EXPECT_EQ(game.WaitForExit(), 0) << game.output;

    for (const auto& [name, bytes] : Snapshot()) {
        EXPECT_EQ(name.find("set-aside"), std::string::npos) << name;
        EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
    engine::SqlitePreferenceStore store(profile / "preferences.sqlite");
    for (int i = 0; i < kStarts; ++i)
        EXPECT_EQ(store.HasKey("Start" + std::to_string(i)), i == running) << i;
    EXPECT_EQ(store.GetInt("Start" + std::to_string(running)), running);
    EXPECT_EQ(store.GetString("NowLanguage"), "English");
    const std::string keyFile = ReadBytes(profile / "cipher.key");
    VariableManager::SetCipherKey(keyFile.substr(0, keyFile.find('\n')));
    EXPECT_EQ(FitOfCipherKey(store), CipherKeyFit::Checked) << "the key file is the one the store was written with";
}

TEST_F(ProfileLockTest, ALockFileThatIsNoPlainFileStopsTheGameBeforeItTouchesTheProfile) {
    const fs::path elsewhere = dir / "elsewhere";
    std::ofstream(elsewhere) << "not the game's";
    const struct {
        const char* name;
        void (*make)(const fs::path& lock, const fs::path& elsewhere);
    } cases[] = {
        {"a symbolic link", [](const fs::path& lock, const fs::path& to) { fs::create_symlink(to, lock); }},
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(profile);
        fs::create_directories(profile);
        const fs::path lock = profile / ProfileLock::kFileName;
        c.make(lock, elsewhere);
        const auto before = Snapshot();
        try {
            GameSession session(profile);
            ADD_FAILURE() << "the game ran";
        } catch (const ProfileInUse&) {
            ADD_FAILURE() << "no other game holds it";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(lock.string()), std::string::npos) << error.what();
        }
        EXPECT_EQ(Snapshot(), before) << "no key file, no store";
        EXPECT_EQ(ReadBytes(elsewhere), "not the game's");
    }
}

TEST_F(ProfileLockTest, TheProgramKeepsItsLogInTheProfile) {
    // A damaged key file beside a store without protected values: the notice comes while the
    // profile opens, before the first scene.
    fs::create_directories(profile);
    std::ofstream(profile / "cipher.key") << "damaged\n";
    Child game(Arguments("--headless --frames 1"));
    EXPECT_EQ(game.WaitForExit(), 0) << game.output;
    const std::string log = ReadBytes(profile / "sandtown.log");
    EXPECT_NE(log.find(" error: profile: moved the damaged key file to "), std::string::npos) << log;
    EXPECT_NE(log.find(" profile: " + profile.string() + "\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace sandtown
