// The preference store of a profile, kept in one SQLite file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/move_aside.h"
#include "engine/preferences.h"

namespace engine {

// Reads are served from memory; every write is committed to the file before it returns
// (write-ahead log), so a write survives the process being killed right after it. A write
// that fails throws, a WriteError when the disk or the file is at fault (full, read-only).
// A file that cannot be read as a preference store, or is no regular file (a FIFO, a folder,
// a link to nothing), is moved aside, never deleted, and the store starts empty; the log says
// where the old file went.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens or creates the store at `file`. Throws std::runtime_error only when no store can
    // be made at that place at all (for instance, the directory is not writable).
    explicit SqlitePreferenceStore(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;

    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<PreferenceValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PreferenceValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;

    const std::filesystem::path& File() const { return file_; }

    // The store's file with the companions SQLite keeps beside it, to be moved aside together
    // while no store has the file open.
    static FileToMoveAside FilesOf(const std::filesystem::path& file);

    // The values in a store file, read without changing anything (nothing written, nothing
    // made beside it, nothing moved aside); nothing when the file does not read as a store.
    static std::optional<MemoryPreferenceStore> Peek(const std::filesystem::path& file);

private:
    struct Database;

    std::filesystem::path file_;
    std::unique_ptr<Database> db_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace engine
