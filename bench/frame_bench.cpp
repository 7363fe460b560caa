// One frame of a chapter scene on the headless engine: the logic of every component, no drawing.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log.h"
#include "foundation/scene_manage.h"
#include "foundation/variable_manager.h"
#include "support/game_world.h"

namespace {

// Chapter 6 runs with 11 streams and 36 monsters, and any other chapter with 6 and 14. These
// settings go in before the scene is loaded.
void ChapterSceneFrame(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    sandtown::testing::GameWorld game;
    engine::Log::SetSink(nullptr);
    auto& variables = sandtown::VariableManager::LoadInstance();
    variables.SetNowChapter(chapter);
    variables.SetManaStreamNumber(chapter == 6 ? 11 : 6);
    variables.SetMonsterNumber(chapter == 6 ? 36 : 14);
    variables.SetMaxPhaseNumber(3);
    sandtown::VariableManager::NowPhaseNumber = 1;
    game.world.LoadSceneNow("Chapter" + std::to_string(chapter) + "Scene");
    // One second of game time passes outside the timed loop, so the scene's first frames are not
    // measured.
    game.frames.RunSeconds(1.0);
    // The scene is not reloaded between iterations, so each one times the next sixtieth of a
    // second of the same running game.
    for (auto _ : state) game.world.Step(1.0f / 60.0f);
    engine::Log::Drain();
}

}  // namespace

BENCHMARK(ChapterSceneFrame)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);
