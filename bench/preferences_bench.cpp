// The preference store of a profile: a committed write, and a read served from memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/sqlite_preferences.h"

namespace {

// The process id in the name keeps two runs at the same time apart. Within one run both benchmarks
// get the same path, so each removes the directory when it is done and the next starts on an empty
// store.
std::filesystem::path StoreFile() {
    const auto dir = std::filesystem::temp_directory_path() / ("sandtown-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / "preferences.sqlite";
}

void CommittedWrite(benchmark::State& state) {
    const auto file = StoreFile();
    {
        // The inner block ends the store's life before its directory is removed.
        engine::SqlitePreferenceStore store(file);
        int value = 0;
        // The value rises on every pass (1, 2, 3), so no write repeats the one before.
        for (auto _ : state) store.SetInt("Manastone", ++value);
    }
    std::filesystem::remove_all(file.parent_path());
}

void Read(benchmark::State& state) {
    const auto file = StoreFile();
    {
        engine::SqlitePreferenceStore store(file);
        store.SetString("Data0", "a protected record of some forty characters in Base64");
        for (auto _ : state) benchmark::DoNotOptimize(store.GetString("Data0"));
    }
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace

BENCHMARK(CommittedWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(Read)->Unit(benchmark::kNanosecond);
