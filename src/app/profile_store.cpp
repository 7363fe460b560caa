#include "app/profile_store.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/move_aside.h"
#include "engine/pending_writes_store.h"
#include "engine/sqlite_preferences.h"
#include "foundation/cipher_key.h"
#include "foundation/cipher_key_check.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFileName = "preferences.sqlite";

std::string WhyForeign(const CipherKey& key, const fs::path& keyFile) {
    if (key.source == CipherKeySource::KeyFile) return "were written with another key than the one in " + keyFile.string();
    return "cannot be read without a well-formed key in " + keyFile.string();
}

// The stores that earlier runs set aside in the profile and that the key set on
// VariableManager reads, as a sentence to add to a message; empty when there are none.
std::string SetAsideCopiesTheKeyReads(const fs::path& profileDirectory, const std::string& whoseKey) {
    const std::string prefix = std::string(kStoreFileName) + ".set-aside-";
    std::vector<std::string> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(profileDirectory, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal"))
            continue;
        const auto copy = engine::SqlitePreferenceStore::Peek(entry.path());
        if (!copy) continue;
        const CipherKeyFit fit = FitOfCipherKey(*copy);
        if (fit == CipherKeyFit::Checked || fit == CipherKeyFit::Unchecked) copies.push_back(entry.path().string());
    }
    if (copies.empty()) return {};
    std::sort(copies.begin(), copies.end());
    std::string list;
    for (const std::string& copy : copies) list += (list.empty() ? "" : ", ") + copy;
    return ". " + whoseKey + " does read the set-aside " + (copies.size() == 1 ? "store " : "stores ") + list;
}

// The writes that the disk refuses are kept in memory and retried, so the game plays on.
std::unique_ptr<engine::PendingWritesStore> OpenStore(const fs::path& file, const StoreWrapper& wrap,
                                                      engine::SaveHealth& saves) {
    std::unique_ptr<engine::PreferenceStore> store = std::make_unique<engine::SqlitePreferenceStore>(file);
    if (wrap) store = wrap(std::move(store));
    return std::make_unique<engine::PendingWritesStore>(std::move(store), saves, file.string());
}

// Without its key file the next start cannot read what this run saves, so a key file that
// cannot be written yet (a full disk) is tried again until it is, and the store waits for it.
void SaveKeyFile(const fs::path& profileDirectory, const std::string& key, engine::SaveHealth& saves) {
    const std::string place = CipherKeyFile(profileDirectory).string();
    try {
        WriteCipherKeyFile(profileDirectory, key);
        saves.Written(place);
    } catch (const engine::WriteError& error) {
        saves.Failed(place, error.Failure(), error.what(),
                     [profileDirectory, key, &saves] { SaveKeyFile(profileDirectory, key, saves); });
    }
}

}  // namespace

std::unique_ptr<engine::PreferenceStore> OpenProfileStore(const fs::path& profileDirectory, engine::SaveHealth& saves,
                                                          const StoreWrapper& wrap) {
    CipherKey key = ReadCipherKey(profileDirectory);
    VariableManager::SetCipherKey(key.text);
    const fs::path storeFile = profileDirectory / kStoreFileName;
    const fs::path keyFile = CipherKeyFile(profileDirectory);
    std::unique_ptr<engine::PendingWritesStore> store = OpenStore(storeFile, wrap, saves);
    CipherKeyFit fit = FitOfCipherKey(*store);

    if (fit == CipherKeyFit::Foreign) {
        if (key.source == CipherKeySource::Setting) {
            throw std::runtime_error("the saved values of the profile " + profileDirectory.string() +
                                     " were not written with the key in SANDTOWN_KEY, so the profile was left as it "
                                     "was; set SANDTOWN_KEY to this profile's key, or unset it to use the profile's "
                                     "key file" +
                                     SetAsideCopiesTheKeyReads(profileDirectory, "The key in SANDTOWN_KEY"));
        }
        // Only a key file that is there can be wrong; without one, the key is elsewhere.
        if (key.source == CipherKeySource::Made) {
            throw std::runtime_error("the saved values of the profile " + profileDirectory.string() +
                                     " need their key, and there is no key file " + keyFile.string() +
                                     " and no SANDTOWN_KEY, so the profile was left as it was; set SANDTOWN_KEY to "
                                     "the profile's key, or put its key file back, or move the profile away to "
                                     "start afresh");
        }
        const std::string why = WhyForeign(key, keyFile);
        const std::string copies = key.source == CipherKeySource::KeyFile
                                       ? SetAsideCopiesTheKeyReads(profileDirectory, "The key in " + keyFile.string())
                                       : std::string();
        store.reset();  // closed before its files move
        const std::string suffix =
            engine::MoveAside({engine::SqlitePreferenceStore::FilesOf(storeFile), {keyFile, {}}}, "set-aside");
        engine::Log::Error("profile: the protected values in " + storeFile.string() + " " + why + "; moved the store to " +
                           storeFile.string() + suffix + " and the key file to " + keyFile.string() + suffix +
                           " (kept, to be put back with their key) and started a fresh profile" + copies);
        key = {NewCipherKey(), CipherKeySource::Made};
        VariableManager::SetCipherKey(key.text);
        store = OpenStore(storeFile, wrap, saves);
        fit = CipherKeyFit::Fresh;
    }

    if (key.source == CipherKeySource::Damaged) {
        const std::string suffix = engine::MoveAside({{keyFile, {}}}, "damaged");
        engine::Log::Error("profile: moved the damaged key file to " + keyFile.string() + suffix +
                           "; the store held nothing protected, so it is kept under a new key");
    }
    if (key.source == CipherKeySource::Damaged || key.source == CipherKeySource::Made) {
        // Values enciphered under a key that never reached its file could not be read again.
        store->WaitFor(keyFile.string());
        SaveKeyFile(profileDirectory, key.text, saves);
    }
    if (fit == CipherKeyFit::Unchecked) engine::Log::Info("profile: the saved values decipher; a key check value was added");
    if (fit != CipherKeyFit::Checked) WriteCipherKeyCheck(*store);
    return store;
}

}  // namespace sandtown
