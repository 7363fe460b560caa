// The stage start of VariableManager: binding the board and counting what it holds.
#include <algorithm>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/world.h"
#include "foundation/cash_manager.h"
#include "foundation/number_text.h"
#include "foundation/run_state.h"
#include "foundation/saturating.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

// Build indices of the scenes without a board: the logo, the start page, the stats screen,
// the chapter and stage choices, and the shop.
bool IsMenuScene(int buildIndex) {
    for (int menu : {0, 1, 2, 3, 4, 11})
        if (buildIndex == menu) return true;
    return false;
}

const StageBoard& Board(const StageBoard* board) {
    if (!board) throw engine::MissingReference("VariableManager has a board object but no stageBoard");
    return *board;
}

}  // namespace

void VariableManager::ResetStageCounters() {
    NowPhaseNumber = 1;
    BrokenManaCount = 0;
    MonsterCount = 0;
    WizardOn = 0;
}

// The stage choice writes the chapter and starts the counters before it loads a board, and
// every later area (or marathon phase) reloads the board of that same chapter. A board
// reached any other way (opened by name, as a developer does) would bind no generator for a
// chapter other than the stored one, or start at area 0 in a run without a stage choice. This
// runs in the creation call of the scene's first component, before the covers' creation calls
// read the chapter.
void VariableManager::Awake() {
    if (SceneChapter == 0) return;
    if (NowChapter() != SceneChapter) {
        engine::Log::Info("a board of chapter " + FormatInt(SceneChapter) + " opened while chapter " +
                          FormatInt(NowChapter()) + " was stored: it plays as chapter " + FormatInt(SceneChapter) +
                          " from area 1");
        SetNowChapter(SceneChapter);
        ResetStageCounters();
    } else if (NowPhaseNumber < 1) {
        NowPhaseNumber = 1;
    }
}

void VariableManager::Start() {
    if (IsMenuScene(GetWorld().ActiveSceneIndex()) && !runState.marathonMode) return;
    ChangeReferenceOfManaManager();
    // A marathon can reach a scene without a board (a manager made on demand there); there
    // is nothing to count then.
    if (!manaManager) return;
    CountAllStart();
    GameOver = false;
}

void VariableManager::ChangeReferenceOfManaManager() {
    if (!ManaObject) return;
    if (auto generator = Board(stageBoard).GeneratorOfChapter(*ManaObject, NowChapter())) manaManager = *generator;
}

void VariableManager::CountAllStart() {
    const StageBoard::Counts board = Board(stageBoard).Count(manaManager);
    LeftHouse = board.freeCells;
    ManaPoint = board.streams;
    // The generator places no more monsters than there are free cells.
    const int monsters = std::clamp(MonsterNumber(), 0, LeftHouse);
    LeftHouse -= monsters;
    LeftMonster = monsters;
    LeftRangeCount = RangerCount();
    if (runState.marathonMode) return;

    // The chosen boosts spend one item each at every area of the stage, never below none.
    const StageBoard::ItemBoosts boosts = Board(stageBoard).ChosenItemBoosts();
    CashManager& items = CashManager::LoadInstance();
    if (boosts.capitalism) items.SetItem3(std::max(SaturatingSubtract(items.Item3(), 1), 0));
    if (boosts.rangersAssemble) items.SetItem1(std::max(SaturatingSubtract(items.Item1(), 1), 0));
}

int VariableManager::TownLevel() const {
    static constexpr int kNormal[11] = {1, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6};
    static constexpr int kMarathon[11] = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const int broken = BrokenManaCount;
    const bool inTable = broken >= 0 && broken <= 10;
    if (runState.marathonMode) return inTable ? kMarathon[broken] : 0;
    return inTable ? kNormal[broken] : 6;
}

}  // namespace sandtown
