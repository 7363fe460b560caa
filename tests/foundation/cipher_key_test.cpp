// The profile's cipher key: made once, kept private, overridable, read without the byte-order
// mark, blank lines and line ending an editor leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "foundation/cipher_key.h"
#include "support/temp_folder.h"

namespace sandtown {
namespace {

// Follows the key from its three sources: the SANDTOWN_KEY setting, the cipher.key file in the
// profile folder, and a newly made key when there is neither. ReadCipherKey returns the text
// together with its source, and the tests check both, because a made key and one that replaces a
// damaged file look alike as text. Each test works in its own temporary folder, but the
// environment and the log are shared by the process, so the fixture clears them first.
constexpr const char* kKey = "Ab3dEf6hIj9lMn2pQr5tUv8xYz1bCd4f";

class CipherKeyTest : public ::testing::Test {
protected:
    // A SANDTOWN_KEY from the developer's shell would win over the key file, and old log lines
    // would upset the checks that the log is empty or holds one line.
    void SetUp() override {
        ::unsetenv("SANDTOWN_KEY");
        engine::Log::Drain();
    }
    void TearDown() override { ::unsetenv("SANDTOWN_KEY"); }

    // Binary mode keeps the line endings as given. The unnamed stream closes at the end of the
    // statement, so the bytes are in the file before the next read, and each call replaces the
    // earlier content.
    void WriteKeyFileBytes(const std::string& bytes) {
        std::filesystem::create_directories(profile);
        std::ofstream(profile / "cipher.key", std::ios::binary) << bytes;
    }

    testing::TempFolder folder;
    // Members are initialised in the order they are declared, so folder must stay above this line.
    const std::filesystem::path profile = folder / "profile";
};

TEST_F(CipherKeyTest, AMadeKeyIsWrittenPrivatelyAndReadBack) {
    const CipherKey made = ReadCipherKey(profile);
    EXPECT_EQ(made.source, CipherKeySource::Made);
    EXPECT_TRUE(IsWellFormedCipherKey(made.text));
    EXPECT_FALSE(std::filesystem::exists(profile / "cipher.key")) << "reading writes nothing";
    EXPECT_NE(ReadCipherKey(profile).text, made.text) << "every made key is new";

    WriteCipherKeyFile(profile, made.text);
    struct stat info{};
    ASSERT_EQ(::stat((profile / "cipher.key").c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions: 0600 lets only the owner read
    // and write.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    const CipherKey read = ReadCipherKey(profile);
    EXPECT_EQ(read.source, CipherKeySource::KeyFile);
    EXPECT_EQ(read.text, made.text);
    EXPECT_THROW(WriteCipherKeyFile(profile, NewCipherKey()), std::runtime_error) << "never over a key file";
    EXPECT_EQ(ReadCipherKey(profile).text, made.text);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(profile), {}), 1) << "no draft left beside it";
    // The key's text must not appear in a log line, neither when it is made nor when it is read or
    // refused.
    for (const auto& line : engine::Log::Drain()) EXPECT_EQ(line.text.find(made.text), std::string::npos);
}

TEST_F(CipherKeyTest, TheSettingWinsTrimmedAndAMalformedOneIsRefused) {
    // The file holds a key that differs in its first character, so a match with kKey below proves
    // that the text came from the setting.
    WriteKeyFileBytes(std::string(kKey).replace(0, 1, "Z") + "\n");
    const std::string key = kKey;
    for (const std::string& setting : {key, key + "\n", "  " + key + "\r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(setting));
        ::setenv("SANDTOWN_KEY", setting.c_str(), 1);
        const CipherKey set = ReadCipherKey(profile);
        EXPECT_EQ(set.text, kKey);
        EXPECT_EQ(set.source, CipherKeySource::Setting);
    }

    // One setting is too short, one has 33 characters instead of 32, and one is blank. A blank
    // setting is refused too, not treated as if it were unset.
    for (const std::string& setting : {std::string("too-short"), key + "x", std::string("\t\n")}) {
        SCOPED_TRACE(setting);
        ::setenv("SANDTOWN_KEY", setting.c_str(), 1);
        try {
            ReadCipherKey(profile);
            ADD_FAILURE() << "a malformed setting is refused, never replaced by the key file";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("SANDTOWN_KEY"), std::string::npos) << error.what();
            EXPECT_EQ(std::string(error.what()).find(setting), std::string::npos)
                << "the setting's value is never said";
        }
    }
    // A refusal is told by the exception alone, and a good setting gives no log line.
    EXPECT_TRUE(engine::Log::Drain().empty());
}

TEST_F(CipherKeyTest, BlanksEmptyLinesAndAByteOrderMarkAroundTheKeyAreNotPartOfIt) {
    const std::string key = kKey;
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        std::string file;
        bool wellFormed;
    } cases[] = {
        {"LF", key + "\n", true},
        {"CRLF", key + "\r\n", true},
        {"no line end", key, true},
        {"blanks and tabs before CRLF", key + "  \t \r\n", true},
        {"empty lines after", key + "\r\n\r\n\n", true},
        {"a leading blank", " " + key + "\n", true},
        {"empty and blank lines before", "\n\r\n \t\n\t" + key + "\n", true},
        {"a byte-order mark", mark + key + "\r\n", true},
        {"a byte-order mark and an empty line", mark + "\r\n" + key, true},
        {"a note on the next line", key + "\nmy key\n", true},
        {"a byte-order mark inside", key.substr(0, 16) + mark + key.substr(16) + "\n", false},
        {"a blank inside", key.substr(0, 16) + " " + key.substr(16) + "\n", false},
        {"one character short", key.substr(1) + "\r\n", false},
        {"only blank lines", "\n \r\n", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteKeyFileBytes(c.file);
        // Emptied for each case, so that the count below belongs to this read only.
        engine::Log::Drain();
        const CipherKey read = ReadCipherKey(profile);
        if (c.wellFormed) {
            EXPECT_EQ(read.source, CipherKeySource::KeyFile);
            EXPECT_EQ(read.text, key);
            EXPECT_TRUE(engine::Log::Drain().empty());
        } else {
            EXPECT_EQ(read.source, CipherKeySource::Damaged);
            EXPECT_TRUE(IsWellFormedCipherKey(read.text));
            // Guards against repairing the file: dropping the mark or the blank inside the key
            // would give exactly this text, yet the result must be a new key.
            EXPECT_NE(read.text, key);
            EXPECT_EQ(engine::Log::Drain().size(), 1u) << "a key file without a key is logged";
        }
    }
}

}  // namespace
}  // namespace sandtown
