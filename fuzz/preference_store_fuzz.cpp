// Any bytes as a profile's store file: opening never fails. A file the store reads keeps what
// was in it and what is written to it across a reopen; a file it cannot read is moved aside
// byte for byte, with a log line, and the store starts empty.
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/sqlite_preferences.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, engine::PreferenceValue, std::less<>>;

// A folder of this process's own, gone when it ends.
class PrivateFolder {
public:
    PrivateFolder() {
        // In memory where the system has it: the store syncs every write to disk, which would
        // make the disk, not the store, the measure of a run.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "sandtown-fuzz-store-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~PrivateFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }
    void Empty() const {
        for (const auto& entry : fs::directory_iterator(path_)) fs::remove_all(entry.path());
    }

private:
    fs::path path_;
};

// NaN floats are kept by their bits, so they are compared by them too.
bool Same(const engine::PreferenceValue& a, const engine::PreferenceValue& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x && y) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
    return a == b;
}

Values AllValues(const engine::PreferenceStore& store) {
    Values values;
    for (const std::string& key : store.Keys()) {
        const auto value = store.Get(key);
        if (!value) std::abort();  // a listed key must read
        values.emplace(key, *value);
    }
    return values;
}

bool SameValues(const Values& a, const Values& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && Same(x.second, y.second);
           });
}

// The store files moved aside so far, without the companions that follow them.
std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.starts_with("preferences.sqlite.damaged-") && !companion) moved.push_back(entry.path());
    }
    return moved;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool LoggedTheMove(const fs::path& moved) {
    for (const engine::LogLine& line : engine::Log::Drain())
        if (line.level == engine::LogLevel::Error && line.text.find(moved.string()) != std::string::npos) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetSink([](const engine::LogLine&) {}), true);
    (void)quiet;
    static const PrivateFolder folder;
    folder.Empty();
    engine::Log::Drain();
    const fs::path file = folder.Path() / "preferences.sqlite";
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << input;

    Values expected;
    {
        engine::SqlitePreferenceStore store(file);
        expected = AllValues(store);
        const std::vector<fs::path> moved = MovedAside(folder.Path());
        if (moved.size() > 1) std::abort();
        if (moved.size() == 1 && (Contents(moved[0]) != input || !LoggedTheMove(moved[0]) || !expected.empty()))
            std::abort();
        const engine::PreferenceValue written[] = {std::int32_t{-7}, 0.25f, std::string("written \xE2\x9C\x93")};
        for (int i = 0; i < 3; ++i) {
            const std::string key = "fuzz.written" + std::to_string(i);
            store.Set(key, written[i]);
            const auto back = store.Get(key);
            if (!back || !Same(*back, written[i])) std::abort();
            expected.insert_or_assign(key, written[i]);
        }
        if (!SameValues(AllValues(store), expected)) std::abort();
    }
    engine::Log::Drain();

    // What the store wrote is its own: it opens again as it was left, moving nothing aside.
    const std::size_t movedBefore = MovedAside(folder.Path()).size();
    const engine::SqlitePreferenceStore again(file);
    if (MovedAside(folder.Path()).size() != movedBefore || !SameValues(AllValues(again), expected)) std::abort();
    return 0;
}
