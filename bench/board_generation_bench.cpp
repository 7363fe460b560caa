// Building a chapter board, scene and all, at the largest stage set-up of each chapter.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log.h"
#include "foundation/variable_manager.h"
#include "support/game_world.h"

namespace {

// Extra streams and monsters of the last stage of each chapter.
constexpr int kLargestSetUp[6][2] = {{4, 10}, {6, 14}, {6, 14}, {6, 15}, {7, 26}, {11, 36}};

void BuildChapterBoard(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    sandtown::testing::GameWorld game;
    engine::Log::SetSink(nullptr);  // the generator logs every start cell; keep that out of the timing
    auto& variables = sandtown::VariableManager::LoadInstance();
    variables.SetManaStreamNumber(kLargestSetUp[chapter - 1][0]);
    variables.SetMonsterNumber(kLargestSetUp[chapter - 1][1]);
    const std::string scene = "Chapter" + std::to_string(chapter) + "Scene";
    for (auto _ : state) {
        game.world.LoadSceneNow(scene);
        engine::Log::Drain();
    }
}

}  // namespace

BENCHMARK(BuildChapterBoard)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);
