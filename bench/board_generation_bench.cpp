// Building a chapter's board at the largest stage set-up of the chapter: the generator alone,
// and the whole board scene around it (covers, memo layer, head-up display, panels).
#include <benchmark/benchmark.h>

#include <string>

#include "board/generation/mana_manager.h"
#include "engine/log.h"
#include "foundation/variable_manager.h"
#include "support/game_world.h"

namespace {

// Extra streams and monsters of the last stage of each chapter.
constexpr int kLargestSetUp[6][2] = {{4, 10}, {6, 14}, {6, 14}, {6, 15}, {7, 26}, {11, 36}};

void PrepareChapter(int chapter) {
    engine::Log::SetSink(nullptr);  // the generator logs every start cell; keep that out of the timing
    auto& variables = sandtown::VariableManager::LoadInstance();
    variables.SetNowChapter(chapter);
    variables.SetManaStreamNumber(kLargestSetUp[chapter - 1][0]);
    variables.SetMonsterNumber(kLargestSetUp[chapter - 1][1]);
}

void GenerateBoard(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    sandtown::testing::GameWorld game;
    PrepareChapter(chapter);
    game.world.LoadSceneNow("Chapter" + std::to_string(chapter) + "Scene");
    sandtown::ManaManager& board = *game.world.FindObjectOfType<sandtown::ManaManager>();
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& cell : board.Pixels) cell->SetTag("House");
        board.ClearLists();
        board.ErrorCount = board.ErrorCount2 = 0;
        state.ResumeTiming();
        board.SetLengths();
        board.SetStartingNumber();
        board.MakeItWork();
        board.AllImageChange();
        board.Tagging();
        board.MakeHouseImage();
        board.MakeMonster();
        engine::Log::Drain();
    }
}

void BuildChapterScene(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    sandtown::testing::GameWorld game;
    PrepareChapter(chapter);
    const std::string scene = "Chapter" + std::to_string(chapter) + "Scene";
    for (auto _ : state) {
        game.world.LoadSceneNow(scene);
        engine::Log::Drain();
    }
}

}  // namespace

BENCHMARK(GenerateBoard)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildChapterScene)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);
