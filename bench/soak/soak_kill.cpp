// soak_kill: runs the soak on one profile, kills it with SIGKILL at a seeded random moment, and
// checks what it leaves: the cipher key file against the store, SQLite's integrity check of the
// store, then every key against the journal of acknowledged writes. Repeats on the same profile.
//   soak_kill --kills N --seed S [--longest-ms M] [--profile DIR] [--soak PATH]
// Ends with one line on stdout:
//   soak_kill: kills N before_store B key_failures K integrity_failures I lost L
// (B: kills that came before the soak had made its store, so only the key file was checked).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/sqlite_preferences.h"
#include "foundation/cipher_key.h"
#include "foundation/cipher_key_check.h"
#include "foundation/variable_manager.h"
#include "soak/tool_support.h"
#include "soak/write_journal.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFile = "preferences.sqlite";
constexpr const char* kJournalFile = "acknowledged-writes.journal";

struct Options {
    int kills = 0;
    std::uint32_t seed = 0;
    int longestMs = 2000;
    fs::path profile;  // empty: a fresh one, removed when every check passed
    fs::path soak;     // empty: the soak built beside this program
};

constexpr const char* kUsage = "soak_kill --kills N --seed S [--longest-ms M] [--profile DIR] [--soak PATH]";

Options Parse(int argc, char** argv) {
    Options options;
    soak::ReadOptions(argc, argv, kUsage, {"--kills", "--seed"}, [&](const std::string& flag, const char* value) {
        if (flag == "--kills")
            options.kills = static_cast<int>(soak::NumberArgument(kUsage, value, 1, 100000));
        else if (flag == "--seed")
            options.seed = static_cast<std::uint32_t>(soak::NumberArgument(kUsage, value, 0, 0xffffffffLL));
        else if (flag == "--longest-ms")
            options.longestMs = static_cast<int>(soak::NumberArgument(kUsage, value, 1, 3600000));
        else if (flag == "--profile")
            options.profile = value;
        else if (flag == "--soak")
            options.soak = value;
        else
            return false;
        return true;
    });
    return options;
}

// Starts the soak on the profile for more stages than it can play before the kill; its output
// goes to `log`, so the last run's can be read after a failure.
pid_t StartSoak(const fs::path& soak, const fs::path& profile, std::uint32_t seed, const fs::path& log) {
    const std::string seedText = std::to_string(seed);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start the soak");
    if (child == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out >= 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
        }
        ::execl(soak.c_str(), soak.c_str(), "--stages", "100000000", "--seed", seedText.c_str(), "--profile",
                profile.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// SQLite's own check of the file, on a connection of its own (it also replays the write-ahead log).
bool PassesIntegrityCheck(const fs::path& file, std::string& report) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        report = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK;
    std::vector<std::string> rows;
    while (ok && sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* row = sqlite3_column_text(statement, 0);
        rows.emplace_back(row ? reinterpret_cast<const char*>(row) : "(no text)");
    }
    sqlite3_finalize(statement);
    if (!ok) report = sqlite3_errmsg(db);
    sqlite3_close(db);
    ok = ok && rows.size() == 1 && rows[0] == "ok";
    for (const std::string& row : rows) report += row + "; ";
    return ok;
}

// What is wrong with the profile's cipher key after a kill; empty when nothing is. The game
// opens the store, then writes the key file, then the store's check value, so the key file may
// be missing only while the store holds nothing enciphered (or there is no store at all);
// otherwise it holds a well-formed key, and that key deciphers the store's check value.
std::string CipherKeyFault(const fs::path& profile, const engine::PreferenceStore* store) {
    if (!fs::exists(sandtown::CipherKeyFile(profile))) {
        if (!store) return "";
        // Whether anything is enciphered does not depend on the key tried.
        sandtown::VariableManager::SetCipherKey(sandtown::NewCipherKey());
        if (sandtown::FitOfCipherKey(*store) == sandtown::CipherKeyFit::Fresh) return "";
        return "the key file is missing beside a store with enciphered values";
    }
    const sandtown::CipherKey key = sandtown::ReadCipherKey(profile);
    if (key.source != sandtown::CipherKeySource::KeyFile) return "the key file holds no well-formed key";
    if (!store) return "";
    sandtown::VariableManager::SetCipherKey(key.text);
    switch (sandtown::FitOfCipherKey(*store)) {
        case sandtown::CipherKeyFit::Checked:
        case sandtown::CipherKeyFit::Fresh: return "";
        case sandtown::CipherKeyFit::Unchecked: return "the store has enciphered values but no check value";
        case sandtown::CipherKeyFit::Foreign: return "the key file's key does not decipher the store";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    const fs::path soak = options.soak.empty() ? fs::absolute(argv[0]).parent_path() / "soak" : options.soak;
    std::mt19937 random(options.seed);
    std::uniform_int_distribution<int> moment(0, options.longestMs);
    int beforeStore = 0;
    int keyFailures = 0;
    int integrityFailures = 0;
    long long lost = 0;
    try {
        soak::TemporaryDirectory work("soak-kill");
        const fs::path profile = options.profile.empty() ? work.Path() / "profile" : options.profile;
        const fs::path log = work.Path() / "last-soak.log";
        fs::create_directories(profile);
        // The soak reads the profile's own key file, which is what is checked here.
        ::unsetenv("SANDTOWN_KEY");
        // The store's own reports while it is checked; the soak's lines go to its log.
        engine::Log::SetSink([](const engine::LogLine& line) {
            if (line.level != engine::LogLevel::Info) std::fprintf(stderr, "soak_kill: store: %s\n", line.text.c_str());
        });
        for (int kill = 1; kill <= options.kills; ++kill) {
            const pid_t child = StartSoak(soak, profile, options.seed + static_cast<std::uint32_t>(kill), log);
            std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            if (!WIFSIGNALED(status)) {
                std::fprintf(stderr, "soak_kill: the soak ended by itself before kill %d; its output is in %s\n", kill,
                             log.c_str());
                work.Keep();
                return 1;
            }
            const fs::path store = profile / kStoreFile;
            if (!fs::exists(store)) {
                ++beforeStore;
                if (const std::string fault = CipherKeyFault(profile, nullptr); !fault.empty()) {
                    ++keyFailures;
                    std::fprintf(stderr, "soak_kill: kill %d: %s\n", kill, fault.c_str());
                    work.Keep();
                }
                continue;
            }
            std::string report;
            if (!PassesIntegrityCheck(store, report)) {
                ++integrityFailures;
                std::fprintf(stderr, "soak_kill: kill %d: integrity check failed: %s\n", kill, report.c_str());
                work.Keep();
                continue;
            }
            engine::SqlitePreferenceStore values(store);
            if (const std::string fault = CipherKeyFault(profile, &values); !fault.empty()) {
                ++keyFailures;
                std::fprintf(stderr, "soak_kill: kill %d: %s\n", kill, fault.c_str());
                work.Keep();
            }
            const fs::path journal = profile / kJournalFile;
            for (const std::string& key : soak::KeysNotAsJournaled(journal, values)) {
                ++lost;
                std::fprintf(stderr, "soak_kill: kill %d: %s does not hold its last acknowledged value\n", kill,
                             key.c_str());
                work.Keep();
            }
            // The next run's writes are checked from this store's state on.
            soak::RestartJournal(journal, values);
        }
        if (keyFailures || integrityFailures || lost)
            std::fprintf(stderr, "soak_kill: the profile is kept in %s\n", profile.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soak_kill: stopped: %s\n", error.what());
        return 1;
    }
    std::printf("soak_kill: kills %d before_store %d key_failures %d integrity_failures %d lost %lld\n", options.kills,
                beforeStore, keyFailures, integrityFailures, lost);
    return keyFailures == 0 && integrityFailures == 0 && lost == 0 ? 0 : 1;
}
