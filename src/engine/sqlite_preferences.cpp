#include "engine/sqlite_preferences.h"

#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/move_aside.h"
#include "engine/regular_file.h"

namespace engine {
namespace {

// How each row says which kind of value it holds. The numbers are part of the file format.
enum class Kind : int { Int = 1, Float = 2, Text = 3 };

// Bumped whenever the table changes shape; a file with another number is not ours to read.
constexpr int kSchemaVersion = 1;

// `float_value` has no declared type on purpose: SQLite stores a REAL-typed column's
// whole-number values as integers, which turns -0.0 into 0. Without a type the double is kept
// exactly as bound. SQLite cannot hold a NaN at all (it becomes NULL), so a NaN float is kept
// as its bit pattern in `int_value` with `float_value` NULL.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY, "
    "kind INTEGER NOT NULL, "
    "int_value INTEGER, "
    "float_value, "
    "text_value TEXT)";

struct Column {
    std::string name;
    std::string type;
    bool notNull;
    bool primaryKey;
    bool operator==(const Column&) const = default;
};

// What `PRAGMA table_info(prefs)` reports for the table above, in order.
const std::vector<Column>& ExpectedColumns() {
    static const std::vector<Column> columns = {
        {"key", "TEXT", false, true},           {"kind", "INTEGER", true, false},
        {"int_value", "INTEGER", false, false}, {"float_value", "", false, false},
        {"text_value", "TEXT", false, false},
    };
    return columns;
}

// Synchronous FULL syncs the write-ahead log at every commit, so a write also survives the
// machine losing power, where NORMAL only survives the process being killed. Measured on the
// development machine a committed write costs about 0.16 ms with FULL (0.01 ms with NORMAL),
// and the game writes preferences a handful of times per move at most, so the safer mode is
// effectively free.
constexpr const char* kSynchronous = "PRAGMA synchronous=FULL";

// Long enough to ride out another instance's single-statement write, short enough that a
// profile held open elsewhere fails the start-up promptly instead of hanging it.
constexpr int kBusyTimeoutMs = 1000;

// Why a file could not be opened as a store. Only `Damaged` files are moved aside: a locked,
// unreadable or full disk says nothing about the file's contents, and moving a healthy
// profile away because of it would lose the player's settings.
enum class Failure { Damaged, Unusable };

struct OpenFailure {
    Failure failure;
    std::string reason;
};

// The statements run on opening are fixed and valid, so a plain SQLITE_ERROR from them comes
// from what the file holds: a format or schema this SQLite cannot read ("unsupported file
// format" for a header's schema format number past 4), which no retry will change.
bool IsDamageCode(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

// The open file and the statements every write goes through.
struct Connection {
    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* clear = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_finalize(clear);
        // The last connection to close checkpoints the log back into the file and removes it.
        if (handle) sqlite3_close(handle);
    }

    std::string Message() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }
};

}  // namespace

// The connection and its statements, kept out of the header so that only this file sees SQLite.
struct SqlitePreferenceStore::Database : Connection {};

namespace {

class StatementFinalizer {
public:
    explicit StatementFinalizer(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementFinalizer() { sqlite3_finalize(statement_); }
    StatementFinalizer(const StatementFinalizer&) = delete;
    StatementFinalizer& operator=(const StatementFinalizer&) = delete;

private:
    sqlite3_stmt* statement_;
};

OpenFailure FailureFrom(const Connection& db, int code, std::string_view doing) {
    std::string reason = std::string(doing) + ": " + db.Message();
    return {IsDamageCode(code) ? Failure::Damaged : Failure::Unusable, std::move(reason)};
}

// Runs `sql` and hands each row to `onRow`; returns a failure if SQLite reports one.
template <typename OnRow>
std::optional<OpenFailure> Query(const Connection& db, const char* sql, std::string_view doing,
                                 OnRow onRow) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db.handle, sql, -1, &statement, nullptr);
    StatementFinalizer finalizer(statement);
    if (code != SQLITE_OK) return FailureFrom(db, code, doing);
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
    if (code != SQLITE_DONE) return FailureFrom(db, code, doing);
    return std::nullopt;
}

std::optional<OpenFailure> Execute(const Connection& db, const char* sql, std::string_view doing) {
    return Query(db, sql, doing, [](sqlite3_stmt*) {});
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

// Checks the file holds our table, or nothing at all (a new file), before anything is written
// to it: a file that turns out not to be ours is moved aside exactly as it was found.
std::optional<OpenFailure> CheckContents(const Connection& db, bool& isNew) {
    std::vector<std::string> problems;
    // The full check, not the quick one: only it sees an index that lost rows of its table, a
    // file that reads well but makes every later write of those keys fail or go astray. A
    // store is a few pages, which the full check reads about as fast as the quick one.
    if (auto failure = Query(db, "PRAGMA integrity_check", "checking the file",
                             [&](sqlite3_stmt* row) { problems.push_back(ColumnText(row, 0)); })) {
        return failure;
    }
    if (problems.size() != 1 || problems[0] != "ok") {
        std::string reason = "integrity check failed:";
        for (std::size_t i = 0; i < problems.size() && i < 3; ++i) reason += " " + problems[i];
        return OpenFailure{Failure::Damaged, std::move(reason)};
    }

    int version = -1;
    int objects = -1;
    if (auto failure = Query(db, "PRAGMA user_version", "reading the schema version",
                             [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); })) {
        return failure;
    }
    if (auto failure = Query(db, "SELECT count(*) FROM sqlite_master", "reading the schema",
                             [&](sqlite3_stmt* row) { objects = sqlite3_column_int(row, 0); })) {
        return failure;
    }
    isNew = version == 0 && objects == 0;
    if (isNew) return std::nullopt;
    if (version == 0) return OpenFailure{Failure::Damaged, "the file holds some other database"};
    if (version != kSchemaVersion) {
        return OpenFailure{Failure::Damaged, "schema version " + std::to_string(version) +
                                                 ", expected " + std::to_string(kSchemaVersion)};
    }

    std::vector<Column> columns;
    if (auto failure = Query(db, "PRAGMA table_info(prefs)", "reading the table layout",
                             [&](sqlite3_stmt* row) {
                                 columns.push_back({ColumnText(row, 1), ColumnText(row, 2),
                                                    sqlite3_column_int(row, 3) != 0,
                                                    sqlite3_column_int(row, 5) != 0});
                             })) {
        return failure;
    }
    if (columns.empty()) return OpenFailure{Failure::Damaged, "the prefs table is missing"};
    if (columns != ExpectedColumns()) {
        return OpenFailure{Failure::Damaged, "the prefs table has another layout"};
    }
    return std::nullopt;
}

std::optional<OpenFailure> Prepare(Connection& db, const char* sql, sqlite3_stmt** statement) {
    const int code =
        sqlite3_prepare_v3(db.handle, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (code != SQLITE_OK) return FailureFrom(db, code, "preparing statements");
    return std::nullopt;
}

// Byte 18 of the header is the version of SQLite needed to write the file: 1 or 2 for every
// file SQLite writes today. A higher one makes SQLite read the file but refuse every write, so
// the player's progress would be lost from then on.
bool AsksForANewerWriter(const Connection& db, const std::filesystem::path& file) {
    if (sqlite3_db_readonly(db.handle, "main") != 1) return false;
    std::ifstream in(file, std::ios::binary);
    char version = 0;
    return in.seekg(18) && in.get(version) && static_cast<unsigned char>(version) > 2;
}

std::optional<OpenFailure> Configure(Connection& db, const std::filesystem::path& file) {
    bool isNew = false;
    if (auto failure = CheckContents(db, isNew)) return failure;
    if (AsksForANewerWriter(db, file)) {
        return OpenFailure{Failure::Damaged, "the header asks for a newer SQLite to write the file"};
    }

    std::string mode;
    if (auto failure = Query(db, "PRAGMA journal_mode=WAL", "switching to write-ahead logging",
                             [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); })) {
        return failure;
    }
    if (mode != "wal") {
        // Still durable with FULL synchronous, only slower; not worth refusing the profile.
        Log::Warning("preferences: " + file.string() + " stays in journal mode " + Quoted(mode) +
                     " because write-ahead logging is not available there");
    }
    if (auto failure = Execute(db, kSynchronous, "setting the sync mode")) return failure;

    if (isNew) {
        // One transaction, so a file never has the table without the version that vouches for it.
        // IF NOT EXISTS lets a second instance racing to create the same new file go through.
        if (auto failure = Execute(db, "BEGIN IMMEDIATE", "creating the table")) return failure;
        std::optional<OpenFailure> failure = Execute(db, kCreateTable, "creating the table");
        if (!failure) {
            const std::string setVersion = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
            failure = Execute(db, setVersion.c_str(), "creating the table");
        }
        if (!failure) failure = Execute(db, "COMMIT", "creating the table");
        if (failure) {
            sqlite3_exec(db.handle, "ROLLBACK", nullptr, nullptr, nullptr);
            return failure;
        }
    }

    if (auto failure =
            Prepare(db,
                    "INSERT INTO prefs(key, kind, int_value, float_value, text_value) "
                    "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(key) DO UPDATE SET "
                    "kind = excluded.kind, int_value = excluded.int_value, "
                    "float_value = excluded.float_value, text_value = excluded.text_value",
                    &db.upsert)) {
        return failure;
    }
    if (auto failure = Prepare(db, "DELETE FROM prefs WHERE key = ?1", &db.remove)) return failure;
    if (auto failure = Prepare(db, "DELETE FROM prefs", &db.clear)) return failure;
    return std::nullopt;
}

// Reads one row back into a value, or says why the row cannot be one of ours.
std::variant<PreferenceValue, std::string> DecodeRow(sqlite3_stmt* row) {
    const sqlite3_int64 kind =
        sqlite3_column_type(row, 1) == SQLITE_INTEGER ? sqlite3_column_int64(row, 1) : -1;
    switch (kind) {
        case static_cast<int>(Kind::Int): {
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER)
                return std::string("int row without an integer value");
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max()) {
                return "int value " + std::to_string(value) + " is outside the 32-bit range";
            }
            return PreferenceValue(static_cast<std::int32_t>(value));
        }
        case static_cast<int>(Kind::Float): {
            if (sqlite3_column_type(row, 3) == SQLITE_FLOAT) {
                const double value = sqlite3_column_double(row, 3);
                const float narrowed = static_cast<float>(value);
                // Every float widens to a double exactly, so anything else was not written here.
                if (static_cast<double>(narrowed) != value) {
                    return "float value " + std::to_string(value) + " is not a 32-bit float";
                }
                return PreferenceValue(narrowed);
            }
            if (sqlite3_column_type(row, 3) == SQLITE_NULL &&
                sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
                const sqlite3_int64 bits = sqlite3_column_int64(row, 2);
                if (bits >= 0 && bits <= std::numeric_limits<std::uint32_t>::max()) {
                    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
                    if (std::isnan(value)) return PreferenceValue(value);
                }
            }
            return std::string("float row without a float value");
        }
        case static_cast<int>(Kind::Text):
            if (sqlite3_column_type(row, 4) != SQLITE_TEXT)
                return std::string("text row without a text value");
            return PreferenceValue(ColumnText(row, 4));
        default:
            return "unknown kind " + Quoted(ColumnText(row, 1));
    }
}

std::optional<OpenFailure> Load(const Connection& db, const std::filesystem::path& file,
                                std::map<std::string, PreferenceValue, std::less<>>& values) {
    values.clear();
    return Query(
        db, "SELECT key, kind, int_value, float_value, text_value FROM prefs", "reading the values",
        [&](sqlite3_stmt* row) {
            if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
                Log::Warning("preferences: skipped a row without a text key in " + file.string());
                return;
            }
            std::string key = ColumnText(row, 0);
            auto decoded = DecodeRow(row);
            if (auto* reason = std::get_if<std::string>(&decoded)) {
                Log::Warning("preferences: skipped the damaged row for key " + Quoted(key) +
                             " in " + file.string() + ": " + *reason);
                return;
            }
            values.emplace(std::move(key), std::get<PreferenceValue>(std::move(decoded)));
        });
}

std::optional<OpenFailure> Open(Connection& db, const std::filesystem::path& file,
                                std::map<std::string, PreferenceValue, std::less<>>& values) {
    const int code = sqlite3_open_v2(file.c_str(), &db.handle,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return FailureFrom(db, code, "opening the file");
    sqlite3_extended_result_codes(db.handle, 1);
    sqlite3_busy_timeout(db.handle, kBusyTimeoutMs);
    // Until the file is known to be ours, closing must not copy a log into it or delete the
    // log: a damaged file is moved aside exactly as it was found, log included.
    sqlite3_db_config(db.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto failure = Configure(db, file)) return failure;
    if (auto failure = Load(db, file, values)) return failure;
    // The file is ours: closing may fold the log back into it again.
    sqlite3_db_config(db.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::nullopt;
}

// A file of the store's set that is there but no regular file.
std::optional<OpenFailure> OddFileAmong(const FileToMoveAside& files) {
    std::vector<std::filesystem::path> paths = {files.path};
    for (const std::string& companion : files.companions) paths.push_back(files.path.string() + companion);
    for (const std::filesystem::path& path : paths)
        if (auto what = NotARegularFile(path)) return OpenFailure{Failure::Damaged, path.string() + " is " + *what};
    return std::nullopt;
}

// A file name as an SQLite URI path: every byte but letters, digits and "/-._~" escaped.
std::string UriPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri;
}

}  // namespace

std::optional<MemoryPreferenceStore> SqlitePreferenceStore::Peek(const std::filesystem::path& file) {
    if (NotARegularFile(file)) return std::nullopt;
    // Immutable: no lock, no log file, no shared-memory file, nothing written beside it.
    Connection db;
    const std::string uri = "file:" + UriPath(file.string()) + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db.handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::map<std::string, PreferenceValue, std::less<>> values;
    if (Load(db, file, values)) return std::nullopt;
    MemoryPreferenceStore store;
    for (auto& [key, value] : values) store.Set(key, std::move(value));
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& file) : file_(file) {
    if (file_.empty()) throw ArgumentError("file");

    if (file_.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        if (error) {
            throw std::runtime_error("preferences: could not create the directory " +
                                     file_.parent_path().string() + ": " + error.message());
        }
    }

    auto db = std::make_unique<Database>();
    // SQLite would wait on a FIFO, fail on a folder and create the file a dangling link names.
    std::optional<OpenFailure> failure = OddFileAmong(FilesOf(file_));
    if (!failure) failure = Open(*db, file_, values_);
    if (failure && failure->failure == Failure::Damaged) {
        db.reset();  // closed before the move, so no handle keeps writing to the old file
        const std::filesystem::path target = file_.string() + MoveAside({FilesOf(file_)}, "damaged");
        Log::Error("preferences: " + file_.string() + " could not be read as a preference store (" +
                   failure->reason + "); moved it to " + target.string() +
                   " and started with empty preferences");
        db = std::make_unique<Database>();
        failure = Open(*db, file_, values_);
    }
    if (failure) {
        throw std::runtime_error("preferences: cannot open " + file_.string() + ": " +
                                 failure->reason);
    }
    db_ = std::move(db);
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

FileToMoveAside SqlitePreferenceStore::FilesOf(const std::filesystem::path& file) {
    // SQLite finds a database's log and index by appending these to its name.
    return {file, {"-wal", "-shm", "-journal"}};
}

std::optional<PreferenceValue> SqlitePreferenceStore::Get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

namespace {

// Whether a failed write says something about the disk or the file rather than the write
// itself, so that the same write may succeed later.
std::optional<WriteFailure> StorageFailure(const Connection& db, int code) {
    switch (code & 0xFF) {
        case SQLITE_FULL: return WriteFailure::DiskFull;
        // The system's own error says whether these came from a full disk.
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: return WriteFailureOf(sqlite3_system_errno(db.handle));
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CORRUPT: return WriteFailure::CannotWrite;
        default: return std::nullopt;
    }
}

// Steps a write statement to completion; on failure the statement is left ready for reuse and
// SQLite's message is thrown, as a WriteError when the disk or the file is at fault.
// Autocommit means SQLITE_DONE is the commit.
void RunWrite(const Connection& db, sqlite3_stmt* statement, const std::filesystem::path& file) {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return;
    }
    const std::string message = "preferences: could not write " + file.string() + ": " + db.Message();
    const std::optional<WriteFailure> failure = StorageFailure(db, code);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (failure) throw WriteError(message, *failure);
    throw std::runtime_error(message);
}

void BindOrThrow(const Connection& db, sqlite3_stmt* statement, int code,
                 const std::filesystem::path& file) {
    if (code == SQLITE_OK) return;
    const std::string message = db.Message();
    sqlite3_clear_bindings(statement);
    throw std::runtime_error("preferences: could not write " + file.string() + ": " + message);
}

int BindKey(sqlite3_stmt* statement, std::string_view key) {
    // An empty view may have no data pointer, and SQLite binds a null pointer as NULL, not "".
    const char* text = key.empty() ? "" : key.data();
    return sqlite3_bind_text64(statement, 1, text, key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

void SqlitePreferenceStore::Set(std::string_view key, PreferenceValue value) {
    sqlite3_stmt* statement = db_->upsert;
    BindOrThrow(*db_, statement, BindKey(statement, key), file_);
    struct Binder {
        sqlite3_stmt* statement;
        int operator()(std::int32_t held) const {
            const int code = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int));
            return code != SQLITE_OK ? code : sqlite3_bind_int(statement, 3, held);
        }
        int operator()(float held) const {
            int code = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float));
            if (code != SQLITE_OK) return code;
            if (std::isnan(held)) {
                return sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(held));
            }
            return sqlite3_bind_double(statement, 4, static_cast<double>(held));
        }
        int operator()(const std::string& held) const {
            const int code = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Text));
            return code != SQLITE_OK ? code
                                     : sqlite3_bind_text64(statement, 5, held.data(), held.size(),
                                                           SQLITE_STATIC, SQLITE_UTF8);
        }
    };
    BindOrThrow(*db_, statement, std::visit(Binder{statement}, value), file_);
    RunWrite(*db_, statement, file_);

    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    // Runs even for a key not in memory: a damaged row skipped at load goes too.
    BindOrThrow(*db_, db_->remove, BindKey(db_->remove, key), file_);
    RunWrite(*db_, db_->remove, file_);
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void SqlitePreferenceStore::DeleteAll() {
    RunWrite(*db_, db_->clear, file_);
    values_.clear();
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
