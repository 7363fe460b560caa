// The profile's cipher key: made once, kept private, overridable, repaired without loss.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "foundation/cipher_key.h"

namespace sandtown {
namespace {

class CipherKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("SANDTOWN_KEY");
        profile = std::filesystem::temp_directory_path() /
                  ("sandtown-key-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(profile);
        engine::Log::Drain();
    }
    void TearDown() override {
        ::unsetenv("SANDTOWN_KEY");
        std::filesystem::remove_all(profile);
    }

    std::filesystem::path profile;
};

TEST_F(CipherKeyTest, FirstRunMakesAPrivateKeyThatLaterRunsReuse) {
    const std::string key = LoadOrCreateCipherKey(profile);
    EXPECT_TRUE(IsWellFormedCipherKey(key));
    struct stat info{};
    ASSERT_EQ(::stat((profile / "cipher.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
    EXPECT_EQ(LoadOrCreateCipherKey(profile), key);
    EXPECT_NE(LoadOrCreateCipherKey(profile / "other"), key);
    for (const auto& line : engine::Log::Drain()) EXPECT_EQ(line.text.find(key), std::string::npos);
}

TEST_F(CipherKeyTest, TheSettingWinsWhenWellFormed) {
    ::setenv("SANDTOWN_KEY", "Ab3dEf6hIj9lMn2pQr5tUv8xYz1bCd4f", 1);
    EXPECT_EQ(LoadOrCreateCipherKey(profile), "Ab3dEf6hIj9lMn2pQr5tUv8xYz1bCd4f");

    ::setenv("SANDTOWN_KEY", "too-short", 1);
    const std::string key = LoadOrCreateCipherKey(profile);
    EXPECT_NE(key, "too-short");
    EXPECT_TRUE(IsWellFormedCipherKey(key));
    const auto lines = engine::Log::Drain();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text.find("too-short"), std::string::npos) << "the setting's value is never logged";
}

TEST_F(CipherKeyTest, DamagedKeyFileIsMovedAsideAndReplaced) {
    std::filesystem::create_directories(profile);
    std::ofstream(profile / "cipher.key") << "not a key\n";
    const std::string key = LoadOrCreateCipherKey(profile);
    EXPECT_TRUE(IsWellFormedCipherKey(key));
    int moved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(profile))
        if (entry.path().filename().string().rfind("cipher.key.damaged-", 0) == 0) {
            ++moved;
            std::ifstream in(entry.path());
            std::string kept;
            std::getline(in, kept);
            EXPECT_EQ(kept, "not a key");
        }
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(engine::Log::Drain().empty());
}

}  // namespace
}  // namespace sandtown
