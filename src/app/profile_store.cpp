#include "app/profile_store.h"

#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "engine/move_aside.h"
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
    if (fs::exists(keyFile)) return "cannot be read without a well-formed key in " + keyFile.string();
    return "cannot be read without their key file " + keyFile.string() + ", which is missing";
}

std::unique_ptr<engine::PreferenceStore> OpenStore(const fs::path& file, const StoreWrapper& wrap) {
    auto store = std::make_unique<engine::SqlitePreferenceStore>(file);
    if (!wrap) return store;
    return wrap(std::move(store));
}

}  // namespace

std::unique_ptr<engine::PreferenceStore> OpenProfileStore(const fs::path& profileDirectory, const StoreWrapper& wrap) {
    CipherKey key = ReadCipherKey(profileDirectory);
    VariableManager::SetCipherKey(key.text);
    const fs::path storeFile = profileDirectory / kStoreFileName;
    const fs::path keyFile = CipherKeyFile(profileDirectory);
    std::unique_ptr<engine::PreferenceStore> store = OpenStore(storeFile, wrap);
    CipherKeyFit fit = FitOfCipherKey(*store);

    if (fit == CipherKeyFit::Foreign) {
        if (key.source == CipherKeySource::Setting) {
            throw std::runtime_error("the saved values of the profile " + profileDirectory.string() +
                                     " were not written with the key in SANDTOWN_KEY, so the profile was left as it "
                                     "was; set SANDTOWN_KEY to this profile's key, or unset it to use the profile's "
                                     "key file");
        }
        const std::string why = WhyForeign(key, keyFile);
        const bool keyFileThere = fs::exists(keyFile);
        store.reset();  // closed before its files move
        const std::string suffix =
            engine::MoveAside({engine::SqlitePreferenceStore::FilesOf(storeFile), {keyFile, {}}}, "set-aside");
        engine::Log::Error("profile: the protected values in " + storeFile.string() + " " + why + "; moved the store to " +
                           storeFile.string() + suffix +
                           (keyFileThere ? " and the key file to " + keyFile.string() + suffix : std::string()) +
                           " (kept, to be put back with their key) and started a fresh profile");
        key = {NewCipherKey(), CipherKeySource::Made};
        VariableManager::SetCipherKey(key.text);
        store = OpenStore(storeFile, wrap);
        fit = CipherKeyFit::Fresh;
    }

    if (key.source == CipherKeySource::Made) {
        if (fs::exists(keyFile)) {
            const std::string suffix = engine::MoveAside({{keyFile, {}}}, "damaged");
            engine::Log::Error("profile: moved the damaged key file to " + keyFile.string() + suffix +
                               "; the store held nothing protected, so it is kept under a new key");
        }
        WriteCipherKeyFile(profileDirectory, key.text);
    }
    if (fit == CipherKeyFit::Unchecked) engine::Log::Info("profile: the saved values decipher; a key check value was added");
    if (fit != CipherKeyFit::Checked) WriteCipherKeyCheck(*store);
    return store;
}

}  // namespace sandtown
