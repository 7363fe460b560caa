// The disk under a preference store, in tests: while it is full every write fails as SQLite's
// does on a full disk, and nothing reaches the store; once it has room the writes go through.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/errors.h"
#include "engine/preferences.h"

namespace sandtown::testing {

struct FillableDisk {
    bool full = false;
    engine::WriteFailure failure = engine::WriteFailure::DiskFull;

    // A store whose writes go through this disk.
    std::unique_ptr<engine::PreferenceStore> Under(std::unique_ptr<engine::PreferenceStore> store);
};

class StoreOnDisk final : public engine::PreferenceStore {
public:
    StoreOnDisk(std::unique_ptr<engine::PreferenceStore> inner, FillableDisk& disk)
        : inner_(std::move(inner)), disk_(disk) {}

    std::optional<engine::PreferenceValue> Get(std::string_view key) const override { return inner_->Get(key); }
    void Set(std::string_view key, engine::PreferenceValue value) override {
        Check(key);
        inner_->Set(key, std::move(value));
    }
    void DeleteKey(std::string_view key) override {
        Check(key);
        inner_->DeleteKey(key);
    }
    void DeleteAll() override {
        Check("every key");
        inner_->DeleteAll();
    }
    std::vector<std::string> Keys() const override { return inner_->Keys(); }

private:
    void Check(std::string_view key) const {
        if (!disk_.full) return;
        const bool diskFull = disk_.failure == engine::WriteFailure::DiskFull;
        throw engine::WriteError("preferences: could not write " + std::string(key) + ": " +
                                     (diskFull ? "database or disk is full" : "attempt to write a readonly database"),
                                 disk_.failure);
    }

    std::unique_ptr<engine::PreferenceStore> inner_;
    FillableDisk& disk_;
};

inline std::unique_ptr<engine::PreferenceStore> FillableDisk::Under(std::unique_ptr<engine::PreferenceStore> store) {
    return std::make_unique<StoreOnDisk>(std::move(store), *this);
}

}  // namespace sandtown::testing
