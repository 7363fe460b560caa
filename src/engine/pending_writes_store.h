// A preference store in front of another, which keeps the writes that the other could not make
// (a full disk, a file that cannot be written) instead of failing them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/preferences.h"
#include "engine/save_health.h"

namespace engine {

// A write that fails with a WriteError is kept and read back from here at once, so the game
// plays on as if it had been saved, and the save health hears of it. The writes kept are made
// in their order, before any later write and at each retry, until the inner store takes them
// all. Any other failure of a write is the caller's, as without this store.
class PendingWritesStore final : public PreferenceStore {
public:
    // `place` names the inner store's file to the save health.
    PendingWritesStore(std::unique_ptr<PreferenceStore> inner, SaveHealth& health, std::string place);
    // Makes a last try; logs the keys whose writes are still kept, which are lost then.
    ~PendingWritesStore() override;

    PendingWritesStore(const PendingWritesStore&) = delete;
    PendingWritesStore& operator=(const PendingWritesStore&) = delete;

    std::optional<PreferenceValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PreferenceValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;

    // Makes no write while the writes of `place` fail: every write is kept in memory until it
    // lands. For the file without which what the store holds cannot be read back (the key
    // file of the values it enciphers), so that the store never holds what the next start
    // cannot read.
    void WaitFor(std::string place) { awaited_ = std::move(place); }

private:
    enum class Kind { Set, Delete, DeleteAll };
    struct Write {
        Kind kind;
        std::string key;
        PreferenceValue value;
    };

    // Makes the write at once if nothing is kept before it, else keeps it behind the others
    // and tries them all.
    void Make(Write write);
    void Apply(const Write& write);
    // Makes the writes kept, in order, until one fails again; none while waiting.
    void Flush();
    bool Waiting() const;
    void Keep(Write write);
    void Report(const WriteError& error);

    std::unique_ptr<PreferenceStore> inner_;
    SaveHealth& health_;
    std::string place_;
    std::vector<Write> kept_;
    std::string awaited_;
};

}  // namespace engine
