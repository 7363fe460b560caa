/*
 * Checks that a preference store kept in a SQLite file gives back what was written, through
 * reopening, damage, failed writes, a killed writer and a lock held elsewhere. A test gets its own
 * temporary directory, works a store there, lets it go out of scope and opens another, so what the
 * second one reads has come from the file. Damage is made with raw bytes or the sqlite3 shell, and
 * the files the store then puts aside are looked up by name. Writers that must hit a size limit or
 * die suddenly run in a forked child, judged by its exit status or by what it sent through a pipe.
 */
#include "engine/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that is not there reads as an empty string, which the damage test relies on when a case
// has no log.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content, or creates the file; the directory has to exist already. Also used
// with no bytes, to make a file that serves as a signal.
void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives a test a directory of its own and a path for the store inside it. No store is opened here,
// so a test can first put a damaged file, or something in the way, at that path.
class SqlitePreferences : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
        // mkdtemp writes the real name over the six X's in place, so it needs the string's own
        // writable buffer, and the pattern is the directory's name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Not created: opening the store has to make the directory.
        file_ = dir_ / "profile" / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Builds a fixture file with the sqlite3 shell, so the file owes nothing to the store's code.
    void RunSqlite(const fs::path& file, std::string_view sql) {
        // Skipping or failing returns from this helper alone. A caller that needs the fixture must
        // look at HasFatalFailure() and IsSkipped() and return itself.
        if (std::system("sqlite3 -version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no sqlite3 command";
        const fs::path script = dir_ / "fixture.sql";
        WriteBytes(script, sql);
        // The SQL goes in through a file, so its quotes never meet the command shell. With -bail
        // the first bad statement ends the run with a non-zero status, which the assertion below
        // catches.
        const std::string command =
            "sqlite3 -bail '" + file.string() + "' < '" + script.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // Files moved aside next to the store, without their -wal/-shm companions.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> moved;
        if (!fs::exists(file_.parent_path())) return moved;
        // For prefs.db this is "prefs.db.damaged-"; what follows it is left open. Directory order
        // is unspecified, so a caller that compares several files has to sort them.
        const std::string prefix = file_.filename().string() + ".damaged-";
        for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                moved.push_back(entry.path());
            }
        }
        return moved;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(SqlitePreferences, ValuesOfEveryKindSurviveReopeningBitForBit) {
    const std::int32_t ints[] = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
    // Bit patterns, because comparing floats would not do: a NaN is unequal to itself, and
    // negative zero equals zero. NaNs are the hard case for the store, since SQLite turns a NaN
    // bound as a real into NULL.
    const std::uint32_t floatBits[] = {
        std::bit_cast<std::uint32_t>(0.1f),
        std::bit_cast<std::uint32_t>(1.0f / 3.0f),
        0x80000000u,  // negative zero
        0x00000001u,  // smallest denormal
        0x807FFFFFu,  // largest negative denormal
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::lowest()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity()),
        std::bit_cast<std::uint32_t>(-std::numeric_limits<float>::infinity()),
        0x7FC00000u,  // quiet NaN
        0xFFC12345u,  // negative NaN with a payload
        0x7F800001u,  // signalling NaN
        std::bit_cast<std::uint32_t>(16777216.0f),
    };
    // The length 10 is given because a plain literal would end at the NUL inside: three letters,
    // the NUL and six more letters.
    const std::string texts[] = {"", "sand", "Straße \xE2\x9C\x93", std::string("nul\0inside", 10),
                                 std::string(100000, 'x')};

    {
        // The block closes this store before the next one opens, so the checks below read the file
        // and not this object's memory.
        SqlitePreferenceStore store(file_);
        for (std::size_t i = 0; i < std::size(ints); ++i)
            store.SetInt("int " + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floatBits); ++i) {
            store.SetFloat("float " + std::to_string(i), std::bit_cast<float>(floatBits[i]));
        }
        for (std::size_t i = 0; i < std::size(texts); ++i)
            store.SetString("text " + std::to_string(i), texts[i]);
        // Kind changes go to the file as well.
        store.SetInt("changes", 5);
        store.SetString("changes", "five");
        store.SetString("\xC3\xA9t\xC3\xA9", "summer");
        store.SetFloat("\xC3\xA9t\xC3\xA9", 0.25f);
        // A default string_view has a null data pointer, and SQLite binds a null text pointer as
        // NULL. The entry must still come back under the key of length zero.
        store.SetInt(std::string_view(), 9);
    }

    SqlitePreferenceStore store(file_);
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        SCOPED_TRACE(ints[i]);
        EXPECT_EQ(store.Get("int " + std::to_string(i)), PreferenceValue(ints[i]));
    }
    for (std::size_t i = 0; i < std::size(floatBits); ++i) {
        SCOPED_TRACE(floatBits[i]);
        const std::optional<PreferenceValue> value = store.Get("float " + std::to_string(i));
        ASSERT_TRUE(value && std::holds_alternative<float>(*value));
        // Compared as integers, so the sign of a zero and the payload of a NaN count too.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*value)), floatBits[i]);
    }
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(store.GetString("text " + std::to_string(i), "absent"), texts[i]) << i;
    }
    EXPECT_EQ(store.GetString("changes"), "five");
    // The key now holds text, so asking for an int gives the default and converts nothing.
    EXPECT_EQ(store.GetInt("changes", -1), -1);
    EXPECT_EQ(store.Get("\xC3\xA9t\xC3\xA9"), PreferenceValue(0.25f));
    EXPECT_EQ(store.GetInt(""), 9);
    // The three extra keys are "changes", the accented one and the one of length zero; a change of
    // kind adds no second row.
    EXPECT_EQ(store.Keys().size(), std::size(ints) + std::size(floatBits) + std::size(texts) + 3);
    // Keys come sorted by unsigned bytes: 0xC3 lies above every ASCII letter, so the accented key
    // is last.
    EXPECT_EQ(store.Keys().back(), "\xC3\xA9t\xC3\xA9");
}

TEST_F(SqlitePreferences, DeletionsPersist) {
    {
        SqlitePreferenceStore store(file_);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        store.DeleteKey("b");
        // Deleting a key that does not exist is no error and leaves the others alone.
        store.DeleteKey("never there");
    }
    {
        SqlitePreferenceStore store(file_);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));
        // Checked twice: at once in this store, and in the next block after reopening, which shows
        // that the file was emptied as well.
        store.DeleteAll();
        EXPECT_TRUE(store.Keys().empty());
    }
    {
        SqlitePreferenceStore store(file_);
        EXPECT_TRUE(store.Keys().empty());
        store.SetString("a", "after");
    }
    SqlitePreferenceStore store(file_);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"a"});
    EXPECT_EQ(store.GetString("a"), "after");
}

TEST_F(SqlitePreferences, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
    const auto garbage = [](const fs::path& file) {
        std::string bytes;
        // A fixed formula instead of a random source, so a run can be repeated: the bytes begin 7,
        // 138, 13.
        for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
        WriteBytes(file, bytes);
    };
    // A sound SQLite database, but without a prefs table: being readable is not enough to be taken
    // for a store.
    const auto foreignSchema = [this](const fs::path& file) {
        RunSqlite(file,
                  "CREATE TABLE scores(player TEXT, points INTEGER);\n"
                  "INSERT INTO scores VALUES('ada', 12);\n");
    };
    // The table has the right name but two columns, where the rows written in
    // DamagedRowsAreSkippedAndTheRestLoads fill five.
    const auto oldLayout = [this](const fs::path& file) {
        RunSqlite(file,
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);\n"
                  "INSERT INTO prefs VALUES('volume', 3);\nPRAGMA user_version=1;\n");
    };
    const auto newerVersion = [this](const fs::path& file) {
        RunSqlite(file,
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                  "int_value INTEGER, float_value, text_value TEXT);\nPRAGMA user_version=2;\n");
    };
    // Two hundred rows carry the file past three pages of 4096 bytes. Overwriting the start of
    // page 2 then spoils that page's header, while the file's own header and the schema on page 1
    // stay readable. The inner block closes the store first, so that the bytes read are those of a
    // finished file.
    const auto brokenPage = [](const fs::path& file) {
        {
            SqlitePreferenceStore store(file);
            for (int i = 0; i < 200; ++i) {
                store.SetString("key " + std::to_string(i), std::string(50, 'v'));
            }
        }
        std::string bytes = ReadBytes(file);
        ASSERT_GT(bytes.size(), 3 * 4096u);
        std::fill(bytes.begin() + 4096, bytes.begin() + 4096 + 64, '\xFF');
        WriteBytes(file, bytes);
    };
    const auto unknownFormat = [](const fs::path& file) {
        {
            SqlitePreferenceStore store(file);
            store.SetInt("volume", 3);
        }
        std::string bytes = ReadBytes(file);
        // The format number is big-endian in bytes 44 to 47, so its low byte is the last one. The
        // check makes sure that the change to 5 really is a step past the number in use.
        ASSERT_EQ(bytes[47], 4);
        bytes[47] = 5;  // the header's schema format number, past the four that SQLite knows
        WriteBytes(file, bytes);
    };
    const auto newerWriter = [](const fs::path& file) {
        {
            SqlitePreferenceStore store(file);
            store.SetInt("volume", 3);
        }
        std::string bytes = ReadBytes(file);
        // Byte 19, the read version, stays as it was. SQLite can still read such a file but will
        // not write it, so a store that tried nothing but reading would accept it and fail at its
        // first write.
        bytes[18] = 3;  // the header's write version, past the two that SQLite knows
        WriteBytes(file, bytes);
    };
    const auto indexMissingARow = [](const fs::path& file) {
        {
            SqlitePreferenceStore store(file);
            for (const char* key : {"alpha", "mango", "zebra"}) store.SetInt(key, 1);
        }
        // Page 3 is the key index of a new store: one key renamed there, in order still, leaves
        // its row out of the index while every page stays well formed.
        std::string bytes = ReadBytes(file);
        // Page 3 covers bytes 8192 to 12287. Searching from its start passes over the key's copy
        // in the table itself, which must keep its spelling for the two to disagree.
        const std::size_t at = bytes.find("mango", 2 * 4096);
        ASSERT_LT(at, 3 * 4096u);
        // Turns "mango" into "mangp", which still sorts between "alpha" and "zebra", so the order
        // within the index gives nothing away.
        bytes[at + 4] = 'p';
        WriteBytes(file, bytes);
    };
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool withLog;
    } cases[] = {
        {"random bytes with a stray log", garbage, true},
        {"a short text file", [](const fs::path& file) { WriteBytes(file, "not a database\n"); },
         false},
        {"a database of something else", foreignSchema, false},
        {"a prefs table of another layout", oldLayout, false},
        {"a newer schema version", newerVersion, false},
        {"a database with a broken page", brokenPage, false},
        {"a file format that SQLite does not know", unknownFormat, false},
        {"an index that misses a row", indexMissingARow, false},
        {"a header that asks for a newer writer", newerWriter, false},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A clean folder for each case, so that the one file expected aside below can only be this
        // case's.
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        c.make(file_);
        // A failed assertion or a skip inside the maker returns from the maker alone, so it has to
        // be looked for here.
        if (HasFatalFailure() || IsSkipped()) return;
        const std::string original = ReadBytes(file_);
        const fs::path log = fs::path(file_) += "-wal";
        // SQLite finds a log by the database's name. This one has to move along with its file, or
        // it would lie beside the fresh database under the matching name.
        if (c.withLog) WriteBytes(log, "a log that belongs to the damaged file");
        const std::string originalLog = ReadBytes(log);
        Log::Drain();

        {
            // Opening does the whole recovery: the constructor does not throw, the old file is
            // moved and an empty store takes its place. The write shows that the new file can be
            // used.
            SqlitePreferenceStore store(file_);
            EXPECT_TRUE(store.Keys().empty());
            store.SetInt("fresh", 1);
        }

        const std::vector<fs::path> moved = MovedAside();
        ASSERT_EQ(moved.size(), 1u);
        // The file must be moved as it was, byte for byte, so that its content can still be looked
        // into.
        EXPECT_EQ(ReadBytes(moved[0]), original);
        if (c.withLog) {
            EXPECT_EQ(ReadBytes(fs::path(moved[0]) += "-wal"), originalLog);
        }

        bool reported = false;
        for (const LogLine& line : Log::Drain()) {
            // The report has to be above the Info level and give the path the file went to.
            if (line.level != LogLevel::Info &&
                line.text.find(moved[0].string()) != std::string::npos &&
                line.text.find(file_.string()) != std::string::npos) {
                reported = true;
            }
        }
        EXPECT_TRUE(reported) << "no log line says where the file went";

        // The fresh file is an ordinary store from now on.
        SqlitePreferenceStore reopened(file_);
        // The second opening finds the new value and moves nothing more, so the recovery happens
        // once.
        EXPECT_EQ(reopened.Keys(), std::vector<std::string>{"fresh"});
        EXPECT_EQ(MovedAside().size(), 1u);
    }
}

TEST_F(SqlitePreferences, AnEmptyFileIsANewStoreNotADamagedOne) {
    // What a crash right after creating the file leaves behind.
    fs::create_directories(file_.parent_path());
    // SQLite itself takes a file of no length for a new database, so there is nothing here worth
    // putting aside.
    WriteBytes(file_, "");
    { SqlitePreferenceStore(file_).SetInt("first", 1); }
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(SqlitePreferenceStore(file_).GetInt("first"), 1);
}

TEST_F(SqlitePreferences, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    fs::create_directories(file_.parent_path());
    WriteBytes(file_, "first broken file");
    { SqlitePreferenceStore store(file_); }
    // Nearly always within the same second as the first move, so both want the same name.
    WriteBytes(file_, "second broken file");
    { SqlitePreferenceStore store(file_); }

    std::vector<std::string> contents;
    for (const fs::path& moved : MovedAside()) contents.push_back(ReadBytes(moved));
    // The two may be listed in either order, so the contents are sorted before they are compared.
    // Both being there shows that the second move chose a free name.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST_F(SqlitePreferences, DamagedRowsAreSkippedAndTheRestLoads) {
    {
        SqlitePreferenceStore store(file_);
        store.SetInt("good int", 1);
        store.SetFloat("good float", 1.5f);
        store.SetString("good text", "fine");
    }
    // The columns are key, kind, int, float and text, with kind 1 for an int, 2 for a float and 3
    // for text. Some rows sit just past a limit: 2147483648 is one above the largest 32-bit int,
    // 4294967297 would become 1 if cut to 32 bits, and 0.1 as a double is no exact float.
    // 1065353216 holds the bits of 1.0f, but a float row may use the int column only for a NaN.
    RunSqlite(file_,
              "INSERT INTO prefs VALUES('int too big', 1, 2147483648, NULL, NULL);\n"
              "INSERT INTO prefs VALUES('int too small', 1, -2147483649, NULL, NULL);\n"
              "INSERT INTO prefs VALUES('int missing', 1, NULL, NULL, NULL);\n"
              "INSERT INTO prefs VALUES('int as text', 1, 'seven', NULL, NULL);\n"
              "INSERT INTO prefs VALUES('unknown kind', 9, 1, 1.0, 'x');\n"
              "INSERT INTO prefs VALUES('kind wraps to int', 4294967297, 1, NULL, NULL);\n"
              "INSERT INTO prefs VALUES('kind as text', 'int', 1, NULL, NULL);\n"
              "INSERT INTO prefs VALUES('float missing', 2, NULL, NULL, NULL);\n"
              "INSERT INTO prefs VALUES('float not single', 2, NULL, 0.1, NULL);\n"
              "INSERT INTO prefs VALUES('float as text', 2, NULL, '1.5', NULL);\n"
              "INSERT INTO prefs VALUES('float bits not a NaN', 2, 1065353216, NULL, NULL);\n"
              "INSERT INTO prefs VALUES('text missing', 3, NULL, NULL, NULL);\n"
              "INSERT INTO prefs VALUES('text as blob', 3, NULL, NULL, X'6869');\n"
              "INSERT INTO prefs VALUES(NULL, 1, 5, NULL, NULL);\n"
              "INSERT INTO prefs VALUES(X'6b6579', 1, 5, NULL, NULL);\n");
    if (HasFatalFailure() || IsSkipped()) return;
    const std::vector<std::string> damagedKeys = {
        "int too big",      "int too small",     "int missing",          "int as text",
        "unknown kind",     "kind wraps to int", "kind as text",         "float missing",
        "float not single", "float as text",     "float bits not a NaN", "text missing",
        "text as blob"};
    Log::Drain();

    {
        SqlitePreferenceStore store(file_);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"good float", "good int", "good text"}));
        EXPECT_EQ(store.GetInt("good int"), 1);
        EXPECT_TRUE(MovedAside().empty());

        const std::vector<LogLine> lines = Log::Drain();
        std::size_t warnings = 0;
        for (const LogLine& line : lines) warnings += line.level == LogLevel::Warning ? 1 : 0;
        // Thirteen damaged rows have a text key to be named by. The other two have NULL and a blob
        // as key; SQLite lets NULL into a text primary key, so such rows can exist.
        EXPECT_EQ(warnings, damagedKeys.size() + 2);
        for (const std::string& key : damagedKeys) {
            bool named = false;
            for (const LogLine& line : lines)
                named = named || line.text.find('"' + key + '"') != std::string::npos;
            EXPECT_TRUE(named) << key;
        }
        // Writing a damaged key replaces its row.
        store.SetInt("int too big", 2);
    }
    SqlitePreferenceStore store(file_);
    // The refused row still held its key in the file, so the write had to replace it and not
    // merely insert.
    EXPECT_EQ(store.GetInt("int too big"), 2);
}

TEST_F(SqlitePreferences, AFailedWriteThrowsAndChangesNothing) {
    {
        // Closed again before the fork, because a SQLite connection must not be carried into a
        // child process.
        SqlitePreferenceStore store(file_);
        store.SetString("motto", "old");
    }
    // The file size limit is process-wide, so the failing writes happen in a child.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int result = 0;
        try {
            // Opened before the limit is set, so that a failure from here on belongs to the writes
            // and not to the opening.
            SqlitePreferenceStore store(file_);
            // By default this signal ends the process. Once it is ignored, a write past the limit
            // fails with an error that the store can report.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64 * 1024, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                // The text is 1048576 bytes and a file may have 65536, so this write cannot fit.
                store.SetString("motto", std::string(1 << 20, 'n'));
                result = 10;
            } catch (const std::runtime_error& error) {
                if (std::string(error.what()).find(file_.string()) == std::string::npos)
                    result = 11;
            }
            // The store's view in memory must not run ahead of the file: after the failed write it
            // still gives the old value. A later code replaces an earlier one, so the exit status
            // names the last check that failed.
            if (store.GetString("motto") != "old") result = 12;
            try {
                store.DeleteKey("motto");  // small enough to fit under the limit
                store.SetString("motto", "new");
            } catch (...) {
                result = 13;
            }
        } catch (...) {
            result = 14;
        }
        // Leaves without running the exit handlers or flushing the buffers copied from the parent.
        // The store was closed at the end of the try block.
        _exit(result);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10: no error, 11: message lacks the file, 12: value changed, "
           "13: store unusable after the failure, 14: could not open";

    SqlitePreferenceStore store(file_);
    // Read by the parent from the file, so the small write after the failure did reach the disk.
    EXPECT_EQ(store.GetString("motto"), "new");
}

TEST_F(SqlitePreferences, AKilledWriterLosesNoAcknowledgedWrite) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(pipeFds[0]);
        try {
            SqlitePreferenceStore store(file_);
            // Far more keys than the test needs: the loop is meant to be cut short by the kill,
            // and a writer that gets to its end fails the check for a signal.
            for (std::int32_t i = 0; i < 10'000'000; ++i) {
                store.SetInt("key " + std::to_string(i), i);
                // Sent after SetInt has returned, so a number in the pipe means that its write was
                // acknowledged.
                if (write(pipeFds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
            }
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    // While the parent held this end open, reading would never meet the end of the pipe after the
    // child is gone.
    close(pipeFds[1]);

    std::vector<std::int32_t> acknowledged;
    std::string pending;
    // Takes in what one read gives and returns false on a timeout, an error or the end of the
    // pipe. A read may stop inside a number, so the rest waits in pending: of 10 bytes, two
    // numbers are taken and 2 bytes stay.
    const auto readSome = [&](int timeoutMs) {
        pollfd ready{pipeFds[0], POLLIN, 0};
        if (poll(&ready, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(got));
        std::size_t used = 0;
        for (; used + sizeof(std::int32_t) <= pending.size(); used += sizeof(std::int32_t)) {
            std::int32_t value;
            std::memcpy(&value, pending.data() + used, sizeof value);
            acknowledged.push_back(value);
        }
        pending.erase(0, used);
        return true;
    };
    while (acknowledged.size() < 400 && readSome(30'000)) {}
    // SIGKILL cannot be caught, so the child runs no destructor and closes no database. What
    // survives was already in the files.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;
    // Acknowledgements already in the pipe count too: those writes had returned.
    while (readSome(1000)) {}
    close(pipeFds[0]);
    ASSERT_GE(acknowledged.size(), 400u);

    SqlitePreferenceStore store(file_);
    for (std::size_t i = 0; i < acknowledged.size(); ++i) {
        ASSERT_EQ(acknowledged[i], static_cast<std::int32_t>(i));
        // The default of -1 is a value the writer never stores, so a lost key cannot pass for a
        // kept one.
        ASSERT_EQ(store.GetInt("key " + std::to_string(i), -1), acknowledged[i]);
    }
    // At most the write in flight at the kill landed without its acknowledgement.
    EXPECT_LE(store.Keys().size(), acknowledged.size() + 1);
}

TEST_F(SqlitePreferences, AnUnusablePlaceThrowsAndMovesNothing) {
    // A regular file where the directory should be.
    fs::create_directories(dir_);
    WriteBytes(dir_ / "profile", "in the way");
    // A place that cannot be used is told apart from a damaged file: the caller gets an error, and
    // whatever is in the way stays there.
    EXPECT_THROW(SqlitePreferenceStore store(file_), std::runtime_error);
    EXPECT_EQ(ReadBytes(dir_ / "profile"), "in the way");
}

TEST_F(SqlitePreferences, APeekReadsTheValuesAndLeavesTheFolderAsItWas) {
    {
        SqlitePreferenceStore store(file_);
        store.SetInt("kept", 7);
        store.SetString("name", "Pip");
    }
    const fs::path folder = file_.parent_path();
    auto listing = [&folder] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // Sorted, because two passes over a folder need not give the same order.
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = listing();
    const std::string bytes = ReadBytes(file_);

    const std::optional<MemoryPreferenceStore> peeked = SqlitePreferenceStore::Peek(file_);
    ASSERT_TRUE(peeked);
    EXPECT_EQ(peeked->Keys(), (std::vector<std::string>{"kept", "name"}));
    EXPECT_EQ(peeked->GetInt("kept"), 7);
    // Opening a database in the ordinary way can leave -wal and -shm files beside it, and they
    // would show in this list.
    EXPECT_EQ(listing(), before) << "no log or lock file made beside it";
    EXPECT_EQ(ReadBytes(file_), bytes);

    const fs::path damaged = folder / "damaged.db";
    WriteBytes(damaged, "not a store at all");
    const fs::path fifo = folder / "fifo.db";
    // Opening a FIFO for reading normally blocks until a writer comes, so a Peek that simply
    // opened the path would hang the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& file : {damaged, fifo, folder / "absent.db"}) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_FALSE(SqlitePreferenceStore::Peek(file)) << "nothing, and no wait on a FIFO";
    }
    // Unlike opening a store, peeking leaves a damaged file in its place with its bytes unchanged.
    EXPECT_EQ(ReadBytes(damaged), "not a store at all");
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(SqlitePreferences, AProfileLockedElsewhereIsNotTakenForDamaged) {
    {
        SqlitePreferenceStore store(file_);
        store.SetInt("kept", 7);
    }
    if (std::system("sqlite3 -version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 command";
    // Another process holds the file in exclusive locking mode until told to let go (or for
    // 30 s at most, so a failed test leaves nothing running).
    const fs::path release = dir_ / "release";
    const fs::path locked = dir_ / "locked";
    // The shell takes the lock first and then makes the file "locked", so seeing that file means
    // the lock is held. Its wait loop ends when "release" appears or after 600 rounds of 0.05 s.
    // The trailing & puts it all in the background, so std::system returns at once.
    const std::string command =
        "(printf 'PRAGMA locking_mode=EXCLUSIVE;\\nBEGIN EXCLUSIVE;\\n"
        ".shell touch \"" +
        locked.string() +
        "\"\\n"
        ".shell i=0; while [ ! -e \"" +
        release.string() +
        "\" ] && [ $i -lt 600 ]; "
        "do sleep 0.05; i=$((i+1)); done\\n"
        "COMMIT;\\n' | sqlite3 '" +
        file_.string() + "' >/dev/null) &";
    // Lets the lock holder go on every way out, also when an assertion returns early.
    struct Release {
        fs::path file;
        ~Release() { WriteBytes(file, ""); }
    } releaseOnExit{release};
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Waits at most 200 times 50 ms, which is 10 s, for the other process to get its lock.
    for (int i = 0; i < 200 && !fs::exists(locked); ++i) usleep(50'000);
    ASSERT_TRUE(fs::exists(locked));

    // A lock says nothing about the content, so the store must report that it could not open and
    // leave the file where it is.
    EXPECT_THROW(SqlitePreferenceStore store(file_), std::runtime_error);
    EXPECT_TRUE(MovedAside().empty());

    WriteBytes(release, "");
    // The lock goes when the shell exits; the store waits for it up to its busy timeout.
    std::optional<SqlitePreferenceStore> store;
    for (int i = 0; i < 50 && !store; ++i) {
        try {
            // When the constructor throws, the optional stays empty and the loop tries again.
            store.emplace(file_);
        } catch (const std::runtime_error&) {}
    }
    ASSERT_TRUE(store.has_value());
    // The value from before the lock is still there, so neither the refused opening nor the
    // waiting replaced the file.
    EXPECT_EQ(store->GetInt("kept"), 7);
}

}  // namespace
}  // namespace engine
