// Any bytes as a profile's store, key file and SANDTOWN_KEY, opened as the game opens a
// profile. Whatever the outcome, nothing is lost: every value the store held is still in a
// store file of the profile, and the key file's bytes are still in a key file. When the key
// offered fits the store, the store stays in place with every value unchanged. A refusal
// changes nothing at all, and an opened store is read again with the key the profile keeps.
//
// The input: one byte of flags (1: a key file is there, 2: SANDTOWN_KEY is set), the length of
// the setting and its bytes, the length of the key file and its bytes, then the store file.
#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/profile_store.h"
#include "engine/preferences.h"
#include "engine/save_health.h"
#include "engine/sqlite_preferences.h"
#include "foundation/cipher_key.h"
#include "foundation/cipher_key_check.h"
#include "foundation/variable_manager.h"
#include "quiet_log.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, engine::PreferenceValue>;

constexpr std::string_view kCheckKey = "CipherKeyCheck";

// A folder of this process's own, gone when it ends; in memory where the system has it, since
// the store syncs every write.
class Folder {
public:
    Folder() {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "sandtown-fuzz-profile-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::string_view Take(std::string_view& input, std::size_t size) {
    const std::string_view taken = input.substr(0, size);
    input.remove_prefix(taken.size());
    return taken;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = Bytes(entry.path());
    return files;
}

bool IsCompanion(const std::string& name) {
    return name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
}

// The values of a store file as the game's own reader finds them, read from a copy (its log
// too) so that the file itself is left as it is; nothing when the reader sets the copy aside.
std::optional<Values> ValuesIn(const fs::path& file, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directory(scratch);
    const fs::path copy = scratch / "copy.sqlite";
    fs::copy_file(file, copy);
    if (fs::exists(file.string() + "-wal")) fs::copy_file(file.string() + "-wal", copy.string() + "-wal");
    const engine::SqlitePreferenceStore store(copy);
    for (const auto& entry : fs::directory_iterator(scratch))
        if (entry.path().filename().string().starts_with("copy.sqlite.damaged-")) return std::nullopt;
    Values values;
    for (const std::string& key : store.Keys()) values.emplace(key, *store.Get(key));
    return values;
}

// NaN floats are kept by their bits, so they are compared by them too.
bool Same(const engine::PreferenceValue& a, const engine::PreferenceValue& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x && y) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
    return a == b;
}

// Whether `later` holds every value of `earlier` unchanged; the check value may differ.
bool Keeps(const Values& later, const Values& earlier) {
    for (const auto& [key, value] : earlier) {
        if (key == kCheckKey) continue;
        const auto found = later.find(key);
        if (found == later.end() || !Same(found->second, value)) return false;
    }
    return true;
}

engine::MemoryPreferenceStore InMemory(const Values& values) {
    engine::MemoryPreferenceStore store;
    for (const auto& [key, value] : values) store.Set(key, value);
    return store;
}

bool Fits(const Values& values, std::string_view key) {
    sandtown::VariableManager::SetCipherKey(key);
    const sandtown::CipherKeyFit fit = sandtown::FitOfCipherKey(InMemory(values));
    return fit == sandtown::CipherKeyFit::Checked || fit == sandtown::CipherKeyFit::Unchecked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    const fs::path profile = folder.Path() / "profile";
    const fs::path scratch = folder.Path() / "scratch";
    fs::remove_all(profile);
    fs::create_directory(profile);
    LinesLogged();

    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view flags = Take(input, 1);
    const bool keyFileThere = !flags.empty() && (flags[0] & 1);
    const std::string_view settingLength = Take(input, 1);
    std::string setting(Take(input, settingLength.empty() ? 0 : static_cast<unsigned char>(settingLength[0])));
    setting.resize(std::min(setting.size(), setting.find('\0')));  // an environment value ends at a NUL
    const bool settingSet = !flags.empty() && (flags[0] & 2) && !setting.empty();  // empty is unset
    const std::string_view keyFileLength = Take(input, 1);
    const std::string keyFile(Take(input, keyFileLength.empty() ? 0 : static_cast<unsigned char>(keyFileLength[0])));
    const std::string storeBytes(input);

    const fs::path storeFile = profile / "preferences.sqlite";
    const fs::path keyFilePath = sandtown::CipherKeyFile(profile);
    if (!storeBytes.empty()) Write(storeFile, storeBytes);
    if (keyFileThere) Write(keyFilePath, keyFile);
    if (settingSet) {
        setenv("SANDTOWN_KEY", setting.c_str(), 1);
    } else {
        unsetenv("SANDTOWN_KEY");
    }

    // What the store held, and whether the key offered (the setting, else the key file) fits it.
    std::optional<Values> before = Values{};
    if (!storeBytes.empty()) before = ValuesIn(storeFile, scratch);
    std::string offered;
    if (settingSet) {
        offered = sandtown::KeyIn(setting);
    } else if (keyFileThere) {
        offered = sandtown::KeyIn(keyFile);
    }
    const bool fits = before && sandtown::IsWellFormedCipherKey(offered) && Fits(*before, offered);
    const std::map<std::string, std::string> filesBefore = Contents(profile);
    LinesLogged();

    engine::SaveHealth saves;
    bool refused = false;
    try {
        const auto store = sandtown::OpenProfileStore(profile, saves);
        // A profile whose disk refuses the writes is opened, and left as it was like a refused one.
        refused = saves.Failing().has_value();
    } catch (const std::runtime_error&) {
        refused = true;
    }
    LinesLogged();
    const std::map<std::string, std::string> filesAfter = Contents(profile);

    if (refused) {
        // Left as it was: the same files, the key file byte for byte, the store's values.
        if (filesAfter.size() != filesBefore.size()) std::abort();
        for (const auto& [name, bytes] : filesBefore)
            if (!filesAfter.contains(name)) std::abort();
        if (keyFileThere && Bytes(keyFilePath) != keyFile) std::abort();
        if (before && !before->empty()) {
            const auto now = ValuesIn(storeFile, scratch);
            if (!now || now->size() != before->size() || !Keeps(*now, *before)) std::abort();
        }
        return 0;
    }

    // The store in place reads with the key the profile keeps: the setting's, or the key file's.
    const std::optional<Values> current = ValuesIn(storeFile, scratch);
    if (!current) std::abort();
    const std::string kept = settingSet ? offered : std::string(sandtown::KeyIn(Bytes(keyFilePath)));
    sandtown::VariableManager::SetCipherKey(kept);
    if (sandtown::FitOfCipherKey(InMemory(*current)) != sandtown::CipherKeyFit::Checked) std::abort();

    if (fits) {
        // A key that fits keeps the profile in place, as it was but for its check value.
        if (!Keeps(*current, *before) || filesAfter.size() != filesBefore.size()) std::abort();
        if (keyFileThere && Bytes(keyFilePath) != keyFile) std::abort();
        return 0;
    }

    // Nothing lost: the values are in some store file of the profile, the bytes of a store that
    // does not read are kept whole, and so are the key file's.
    bool valuesKept = !before || before->empty();
    bool bytesKept = before || storeBytes.empty();
    bool keyFileKept = !keyFileThere;
    for (const auto& [name, bytes] : filesAfter) {
        if (name.starts_with("preferences.sqlite") && !IsCompanion(name) && !valuesKept) {
            const auto values = ValuesIn(profile / name, scratch);
            valuesKept = values && Keeps(*values, *before);
        }
        bytesKept = bytesKept || (name.starts_with("preferences.sqlite.damaged-") && bytes == storeBytes);
        keyFileKept = keyFileKept || (name.starts_with("cipher.key") && bytes == keyFile);
    }
    if (!valuesKept || !bytesKept || !keyFileKept) std::abort();
    return 0;
}
