// A journal of the writes made to a preference store, kept beside it, and the check of a store
// against it after the process was killed. Each write is preceded by an intent line and, once
// the store's call has returned (it commits before returning), followed by an acknowledgement.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/preferences.h"

namespace soak {

class JournaledStore final : public engine::PreferenceStore {
public:
    // Appends to `journal`; throws std::runtime_error when it cannot be opened.
    JournaledStore(std::unique_ptr<engine::PreferenceStore> inner, const std::filesystem::path& journal);
    ~JournaledStore() override;

    std::optional<engine::PreferenceValue> Get(std::string_view key) const override { return inner_->Get(key); }
    void Set(std::string_view key, engine::PreferenceValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override { return inner_->Keys(); }

private:
    void Append(const std::string& line);

    std::unique_ptr<engine::PreferenceStore> inner_;
    int fd_ = -1;
};

// The keys whose value in `store` is neither the one of their last acknowledged write nor one
// of a write begun after it (a key written before the journal began may hold anything).
std::vector<std::string> KeysNotAsJournaled(const std::filesystem::path& journal, const engine::PreferenceStore& store);

// Starts the journal afresh from what `store` holds now, as if every key had just been written.
void RestartJournal(const std::filesystem::path& journal, const engine::PreferenceStore& store);

}  // namespace soak
