// A profile and its cipher key: a key that does not fit the store never writes into it. With
// SANDTOWN_KEY, or with no key at all, the program refuses and changes nothing; with a key file
// that does not fit the store and the key file are moved aside together and a fresh profile
// starts; the moved records still open with their own key.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "engine/frame_driver.h"
#include "engine/log.h"
#include "engine/sqlite_preferences.h"
#include "foundation/character_record.h"
#include "foundation/character_script.h"
#include "foundation/variable_manager.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace sandtown {
namespace {

namespace fs = std::filesystem;

// Has the form of a real key, 32 letters and digits, so a run given it fails because the key does
// not fit the store and not because it is malformed.
constexpr const char* kOtherKey = "Zz9yXw8vUt7sRq6pOn5mLk4jIh3gFe2d";

using testing::ReadBytes;
using testing::WriteBytes;

// MakeProfile leaves the expected state in `key` and `records`; a test then disturbs the files
// under `profile`, starts a GameSession or the program on them, and compares the result with that
// state. Each test gets its own temporary folder, so set-aside files can be counted exactly.
class ProfileKeyTest : public ::testing::Test {
protected:
    // A SANDTOWN_KEY inherited from the shell that runs the tests would reach both the sessions
    // made here and the child programs, so it is cleared first. Only the path of the profile is
    // set; no folder is made.
    void SetUp() override {
        ::unsetenv("SANDTOWN_KEY");
        profile = dir / "profile";
    }
    // Covers a test that leaves by an exception between a setenv and its unsetenv, so that the
    // variable does not leak into the next test.
    void TearDown() override { ::unsetenv("SANDTOWN_KEY"); }

    // A profile past its first run, with a record changed from the roster; remembers its key
    // and its six record texts. Made with the key file, or with `setting` as SANDTOWN_KEY.
    void MakeProfile(const std::string& setting = {}) {
        if (!setting.empty()) ::setenv("SANDTOWN_KEY", setting.c_str(), 1);
        {
            // The session lives in its own block: it is gone before SANDTOWN_KEY is unset and
            // before Records opens the same store file.
            GameSession session(profile);
            session.Begin("CompanyLogo");
            CharacterRecordAt(0);
            engine::FrameDriver(session.World()).RunFrames(2);
            // Level is changed after the frames have run and then saved, so the stored record 0 is
            // one that a newly made roster would not reproduce.
            CharacterRecordAt(0).SetInt(CharacterRecord::Level, 5);
            CharacterScript::LoadInstance().SaveData();
        }
        ::unsetenv("SANDTOWN_KEY");
        // With no setting, the session has written a key file by now and its first line is the
        // key.
        key = setting.empty() ? FirstLine(profile / "cipher.key") : setting;
        records = Records(Store(), key);
        ASSERT_EQ(records.size(), 6u);
        // Proves that the change reached the file. Without it, a later comparison with `records`
        // could pass on records that were merely made anew.
        ASSERT_EQ(CharacterRecord::FromText(records[0]).Int(CharacterRecord::Level), 5);
        // Throws away the lines logged while the profile was made, so a test's own Drain sees only
        // what came after.
        engine::Log::Drain();
    }

    fs::path Store() const { return profile / "preferences.sqlite"; }

    // getline drops the "\n" but would keep a "\r", and a missing file gives an empty string.
    static std::string FirstLine(const fs::path& file) {
        std::ifstream in(file);
        std::string line;
        std::getline(in, line);
        return line;
    }
    // The deciphered record texts of a store file, under `keyText`.
    static std::vector<std::string> Records(const fs::path& file, const std::string& keyText) {
        // Opens the file directly, without a GameSession, so nothing is moved aside and set-aside
        // copies can be read the same way.
        engine::SqlitePreferenceStore store(file);
        // The cipher key is static state: it must be set before Decrypt, and it stays set after
        // this returns, until the next SetCipherKey.
        VariableManager::SetCipherKey(keyText);
        std::vector<std::string> texts;
        for (int i = 0; i < 6; ++i) texts.push_back(VariableManager::Decrypt(store.GetString("Data" + std::to_string(i))));
        return texts;
    }
    // The profile's files whose names start with `prefix`.
    std::vector<fs::path> Named(const std::string& prefix) const {
        // Directory order is unspecified, so callers check that exactly one file was found before
        // they use the first.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(profile))
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
        return found;
    }
    // The profile's files, less the logs that every run that opens the profile keeps there.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(profile))
            if (!entry.path().filename().string().starts_with("sandtown.log"))
                names.push_back(entry.path().filename().string());
        // Sorted because directory order is unspecified; two listings can then be compared with
        // ==.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Runs the program headless on the profile for a few frames, with SANDTOWN_KEY set to
    // `keySetting` (empty: unset); its exit status.
    int RunProgram(const std::string& keySetting, std::string& errors) const {
        // Kept beside the profile, not in it, so that the redirect never shows up in Listing. Each
        // run truncates it, so `errors` holds the output of the latest run only.
        const fs::path errorFile = dir / "stderr";
        const std::string command = std::string(SANDTOWN_BINARY) + " --profile '" + profile.string() +
                                    "' --headless --frames 30 > /dev/null 2> '" + errorFile.string() + "'";
        ::setenv("SANDTOWN_KEY", keySetting.c_str(), 1);
        // The child inherits this process's environment, which is why the variable is set just
        // before and cleared just after. An empty `keySetting` reaches it as an empty value.
        const int status = std::system(command.c_str());
        ::unsetenv("SANDTOWN_KEY");
        errors = ReadBytes(errorFile);
        // -1 lies outside the exit statuses 0 to 255, so a shell that did not end normally never
        // matches an expected 0 or 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testing::TempFolder folder;
    // Initialised from `folder`, so it must stay declared after it: members are initialised in
    // declaration order.
    const fs::path dir = folder.Path();
    fs::path profile;
    std::string key;
    std::vector<std::string> records;
};

TEST_F(ProfileKeyTest, AKeySettingThatDoesNotFitChangesNothingAndTheProgramFails) {
    MakeProfile();
    // Taken after MakeProfile has closed its session and before the refused run, so any difference
    // later comes from that run.
    const std::string before = ReadBytes(Store());
    const std::vector<std::string> files = Listing();

    std::string errors;
    EXPECT_NE(RunProgram(kOtherKey, errors), 0);
    EXPECT_NE(errors.find("SANDTOWN_KEY"), std::string::npos) << errors;
    EXPECT_NE(errors.find(profile.string()), std::string::npos) << "names the profile: " << errors;
    EXPECT_EQ(errors.find(kOtherKey), std::string::npos) << "never the key";
    EXPECT_EQ(errors.find("replaced"), std::string::npos) << "no record is touched: " << errors;
    EXPECT_EQ(ReadBytes(Store()), before) << "not a byte written";
    EXPECT_EQ(Listing(), files);

    EXPECT_EQ(RunProgram(key, errors), 0) << errors;
    // Reads through the store and the cipher, so it shows that the records survived both the
    // refused run and the accepted one.
    EXPECT_EQ(Records(Store(), key), records) << "the profile's own key, set, still opens it";
}

TEST_F(ProfileKeyTest, AKeyFileThatDoesNotFitTakesTheStoreAsideWithIt) {
    const struct {
        const char* name;
        // Written to cipher.key byte for byte. The first has the right form but belongs to another
        // profile; the second is 12 characters with spaces, no key at all. Both must end the same
        // way.
        std::string keyFile;
    } cases[] = {
        {"another well-formed key", std::string(kOtherKey) + "\n"},
        {"a damaged key file", "a key cut sh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from nothing; set-aside files left by the case before would break the
        // counts of one below.
        fs::remove_all(profile);
        MakeProfile();
        WriteBytes(profile / "cipher.key", c.keyFile);

        std::string newKey;
        {
            GameSession session(profile);
            // MakeProfile's store holds FirstStart, so its absence shows that the session opened a
            // new store and not the old one.
            EXPECT_FALSE(session.World().Prefs().HasKey("FirstStart")) << "a fresh profile";
            EXPECT_TRUE(session.World().Prefs().HasKey("CipherKeyCheck"));
            newKey = FirstLine(profile / "cipher.key");
        }
        EXPECT_NE(newKey, key);
        EXPECT_EQ(newKey.size(), 32u);

        // The prefix would also match a side file of the moved store, so a count of one means that
        // the store was moved as a single file.
        const auto stores = Named("preferences.sqlite.set-aside-");
        ASSERT_EQ(stores.size(), 1u);
        // Cuts off the 18 characters of "preferences.sqlite": from
        // "preferences.sqlite.set-aside-X" it keeps ".set-aside-X", and the key file must then be
        // "cipher.key.set-aside-X". The shared suffix is what lets a user pair a store with its
        // key file.
        const std::string suffix = stores[0].filename().string().substr(std::string("preferences.sqlite").size());
        // The final dot leaves out the new "cipher.key" itself.
        const auto keyFiles = Named("cipher.key.");
        ASSERT_EQ(keyFiles.size(), 1u);
        EXPECT_EQ(keyFiles[0].filename().string(), "cipher.key" + suffix) << "one suffix for both";
        EXPECT_EQ(ReadBytes(keyFiles[0]), c.keyFile) << "the key file is kept as it was";
        bool said = false;
        for (const auto& line : engine::Log::Drain()) said = said || line.text.find(stores[0].string()) != std::string::npos;
        EXPECT_TRUE(said) << "the log says where the store went";

        // `key` is still the key from before the swap; the new session's key is only in `newKey`.
        EXPECT_EQ(Records(stores[0], key), records) << "the records moved aside open with their own key, unchanged";
    }
}

TEST_F(ProfileKeyTest, AProtectedStoreWithoutItsKeyIsLeftAsItIsAndTheProgramSaysWhatToDo) {
    const struct {
        const char* name;
        std::string setting;  // the profile is made with it; without it, with a key file
    } cases[] = {{"a profile keyed with SANDTOWN_KEY", kOtherKey}, {"a profile whose key file was removed", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(profile);
        MakeProfile(c.setting);
        // Removing a file that is not there is no error, so one line serves both cases.
        fs::remove(profile / "cipher.key");
        const std::string before = ReadBytes(Store());
        const std::vector<std::string> files = Listing();

        // The second run shows that the first refusal left nothing behind, such as a new key file,
        // that would change the answer.
        for (int run = 0; run < 2; ++run) {
            std::string errors;
            EXPECT_EQ(RunProgram("", errors), 1);
            const std::string keyFile = (profile / "cipher.key").string();
            for (const std::string& said : {std::string("SANDTOWN_KEY"), keyFile, std::string("afresh")})
                EXPECT_NE(errors.find(said), std::string::npos) << said << " in " << errors;
            EXPECT_EQ(ReadBytes(Store()), before) << "not a byte written";
            EXPECT_EQ(Listing(), files) << "nothing moved aside or made";
        }
        std::string errors;
        // The key comes back through SANDTOWN_KEY in both cases, also where it was first kept in a
        // file.
        EXPECT_EQ(RunProgram(key, errors), 0) << errors;
        EXPECT_EQ(Records(Store(), key), records) << "the key, given back, opens the progress";
    }
}

TEST_F(ProfileKeyTest, TheKeySettingIsTrimmedAndAMalformedOneChangesNothing) {
    MakeProfile();
    const std::string before = ReadBytes(Store());
    const std::vector<std::string> files = Listing();
    // The first two settings have only line ends, blanks or a UTF-8 byte order mark around the
    // key, and are accepted. The others have 31 characters, 33 characters, and 32 with a last one
    // that is neither letter nor digit.
    const struct {
        std::string setting;
        int status;
    } cases[] = {
        {key + "\n", 0},
        {"\xEF\xBB\xBF \t" + key + " \r\n", 0},
        {key.substr(1), 1},
        {key + "A", 1},
        {key.substr(0, 31) + "-", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.setting));
        std::string errors;
        EXPECT_EQ(RunProgram(c.setting, errors), c.status) << errors;
        if (c.status != 0) {
            EXPECT_NE(errors.find("SANDTOWN_KEY"), std::string::npos) << errors;
            // `before` is taken once, ahead of the loop, so the refused cases, which come last,
            // also require that the two accepted runs left the store's bytes alone.
            EXPECT_EQ(ReadBytes(Store()), before) << "not a byte written";
        }
        EXPECT_EQ(Listing(), files) << "the key file is kept, nothing is moved aside";
        EXPECT_EQ(Records(Store(), key), records);
    }
}

TEST_F(ProfileKeyTest, ARefusedKeyNamesTheSetAsideStoresItReads) {
    MakeProfile();
    // A run with a key file that does not fit sets the store aside with it; the next key file
    // is new, and the profile's own key no longer fits the store in place.
    WriteBytes(profile / "cipher.key", std::string(kOtherKey) + "\n");
    { GameSession session(profile); }
    // The session above is a temporary block, so its store is closed before the copy's bytes are
    // read.
    const auto setAside = Named("preferences.sqlite.set-aside-");
    ASSERT_EQ(setAside.size(), 1u);
    const std::string copy = setAside[0].string();
    const std::string copyBytes = ReadBytes(setAside[0]);
    engine::Log::Drain();

    std::string errors;
    const std::vector<std::string> files = Listing();
    // `key` fits the copy but not the store now in place, so the run is refused while its message
    // points to the copy.
    EXPECT_EQ(RunProgram(key, errors), 1);
    EXPECT_NE(errors.find("does read the set-aside store " + copy), std::string::npos) << errors;
    EXPECT_EQ(errors.find(key), std::string::npos) << "never the key";
    // This key was in the key file when the store was set aside, but it never enciphered anything:
    // it reads neither the copy nor the store in place.
    EXPECT_EQ(RunProgram(kOtherKey, errors), 1);
    EXPECT_EQ(errors.find("does read"), std::string::npos) << "a key that reads no copy names none: " << errors;
    // To find out which copy a key reads, the program has to look into it; a side file left by
    // that would show here.
    EXPECT_EQ(Listing(), files) << "nothing made beside the copy";
    EXPECT_EQ(ReadBytes(setAside[0]), copyBytes);

    // The profile's own key put back as the key file: the store in place goes aside too, and
    // the log names the copy that key reads.
    WriteBytes(profile / "cipher.key", key + "\n");
    { GameSession session(profile); }
    // There are two set-aside stores by now. `copy` was noted before the second was made, so the
    // match is on the first one's path.
    bool named = false;
    for (const auto& line : engine::Log::Drain())
        named = named || line.text.find("does read the set-aside store " + copy) != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(Records(setAside[0], key), records);
}

TEST_F(ProfileKeyTest, AKeyFileWithAnotherLineEndOpensTheProfileAsItIs) {
    MakeProfile();
    // A Windows line end, trailing blanks, and no line end at all. The same profile is opened
    // three times, so each round also relies on the one before having changed nothing.
    for (const std::string ending : {"\r\n", "  \t\n", ""}) {
        SCOPED_TRACE(::testing::PrintToString(ending));
        WriteBytes(profile / "cipher.key", key + ending);
        const std::vector<std::string> files = Listing();
        {
            GameSession session(profile);
            // A fresh profile would have no FirstStart, so the 1 shows that the existing store was
            // opened.
            EXPECT_EQ(session.World().Prefs().GetInt("FirstStart"), 1);
        }
        EXPECT_EQ(Listing(), files) << "nothing moved or made";
        EXPECT_EQ(ReadBytes(profile / "cipher.key"), key + ending) << "the key file is left as it is";
        EXPECT_EQ(Records(Store(), key), records);
    }
}

TEST_F(ProfileKeyTest, AProfileFromBeforeTheCheckValueGetsOne) {
    MakeProfile();
    {
        engine::SqlitePreferenceStore store(Store());
        ASSERT_TRUE(store.HasKey("CipherKeyCheck")) << "a new profile has one from the start";
        // Leaves records enciphered with the profile's key but no value to check that key against.
        // The block closes the store before the session opens it.
        store.DeleteKey("CipherKeyCheck");
    }
    { GameSession session(profile); }
    engine::SqlitePreferenceStore store(Store());
    ASSERT_TRUE(store.HasKey("CipherKeyCheck"));
    VariableManager::SetCipherKey(key);
    // It is not enough that a check value exists: it must decipher under the profile's own key,
    // which is set just above.
    EXPECT_NO_THROW(VariableManager::Decrypt(store.GetString("CipherKeyCheck")));
    EXPECT_TRUE(Named("preferences.sqlite.set-aside-").empty());
    EXPECT_EQ(Records(Store(), key), records);
}

TEST_F(ProfileKeyTest, ADamagedKeyFileBesideNothingProtectedIsMovedAsideAlone) {
    {
        // Made without a session, so it holds one plain setting, no enciphered record and no check
        // value. With nothing that depends on the lost key, the store can stay where it is.
        engine::SqlitePreferenceStore store(Store());
        store.SetString("NowLanguage", "French");
    }
    WriteBytes(profile / "cipher.key", "damaged\n");
    { GameSession session(profile); }
    // The "damaged-" name marks a key file moved alone; one moved together with its store is named
    // "set-aside-".
    const auto keyFiles = Named("cipher.key.damaged-");
    ASSERT_EQ(keyFiles.size(), 1u);
    EXPECT_EQ(ReadBytes(keyFiles[0]), "damaged\n");
    EXPECT_EQ(FirstLine(profile / "cipher.key").size(), 32u);
    EXPECT_TRUE(Named("preferences.sqlite.set-aside-").empty());
    EXPECT_EQ(engine::SqlitePreferenceStore(Store()).GetString("NowLanguage"), "French") << "the store is kept";
}

// Forwards to the store it wraps and notes the keys written through it.
class NotingStore final : public engine::PreferenceStore {
public:
    // Takes ownership of the wrapped store but only refers to `written`, which must outlive this
    // object.
    NotingStore(std::unique_ptr<engine::PreferenceStore> inner, std::vector<std::string>& written)
        : inner_(std::move(inner)), written_(written) {}
    std::optional<engine::PreferenceValue> Get(std::string_view key) const override { return inner_->Get(key); }
    void Set(std::string_view key, engine::PreferenceValue value) override {
        // Copies the name, since a string_view may not outlive the call. It is noted before the
        // write is forwarded, so a write that throws is noted too.
        written_.emplace_back(key);
        inner_->Set(key, std::move(value));
    }
    // Deletions are forwarded without a note; `written` lists calls of Set only.
    void DeleteKey(std::string_view key) override { inner_->DeleteKey(key); }
    void DeleteAll() override { inner_->DeleteAll(); }
    std::vector<std::string> Keys() const override { return inner_->Keys(); }

private:
    std::unique_ptr<engine::PreferenceStore> inner_;
    std::vector<std::string>& written_;
};

TEST_F(ProfileKeyTest, AStoreWrapperSeesTheKeyCheckAndTheGamesWrites) {
    const struct {
        const char* name;
        std::string keyFile;
    } cases[] = {{"a profile without its check value", ""}, {"a store set aside for another key", kOtherKey}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(profile);
        MakeProfile();
        if (c.keyFile.empty()) {
            // The temporary store is closed at the end of this statement, before the session opens
            // the file.
            engine::SqlitePreferenceStore(Store()).DeleteKey("CipherKeyCheck");
        } else {
            WriteBytes(profile / "cipher.key", c.keyFile + "\n");
        }
        // Declared before `session` so that it is destroyed after it; the wrapper inside the
        // session holds a reference to it.
        std::vector<std::string> written;
        GameSession session(profile, [&written](std::unique_ptr<engine::PreferenceStore> store) {
            return std::make_unique<NotingStore>(std::move(store), written);
        });
        // Opening the profile must write the check value through the wrapper, once, and nothing
        // else. In the second case this is the check value of the new store, not of the one set
        // aside.
        EXPECT_EQ(written, std::vector<std::string>{"CipherKeyCheck"});
        session.World().Prefs().SetInt("FirstStart", 1);
        // Shows that the session goes on using the wrapper after opening, and that SetInt arrives
        // there as a Set.
        EXPECT_EQ(written.back(), "FirstStart");
    }
}

}  // namespace
}  // namespace sandtown
