/*
 * Turns the selected cover into a build and lowers the board's counters. Covers in Sands and cells
 * in Pixels share one numbering, so the place of NowCheckedObj in Sands leads to its tag, its cell
 * and its memo. Construction finds that number, collects the hidden houses around it, opens some
 * or all of them and then the cell itself, and books the result in VariableManager and, in a
 * marathon, in MarathonHouse. A cover must be selected before a build, since the number is -1
 * without one.
 */
#include "board/play/sand_script.h"

#include <algorithm>

#include "board/play/each_sand_block.h"
#include "board/play/marathon_manager.h"
#include "board/play/memo_screen_manager.h"
#include "board/play/player_manager.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "foundation/saturating.h"
#include "foundation/sound_manager.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

EachSandBlock& CoverOf(engine::Object& cover) {
    auto* block = cover.GetComponent<EachSandBlock>();
    if (!block) throw engine::MissingReference("cover " + cover.Name() + " has no EachSandBlock");
    return *block;
}

}  // namespace

SandScript* SandScriptOfChapter(engine::Object& object, int chapter) {
    switch (chapter) {
        case 1: return object.GetComponent<Chapter1SandScript>();
        case 2: return object.GetComponent<Chapter2SandScript>();
        case 3: return object.GetComponent<Chapter3SandScript>();
        case 4: return object.GetComponent<Chapter4SandScript>();
        case 5: return object.GetComponent<Chapter5SandScript>();
        case 6: return object.GetComponent<Chapter6SandScript>();
        default: return nullptr;
    }
}

void SandScript::Start() {
    NowCheckedObj = nullptr;
    MakeManaStone();
}

// SetManastone marks the cover in every mode; the mode decides only the picture. ManaStone has to
// be filled before Start runs this, as an empty list marks nothing.
void SandScript::MakeManaStone() {
    for (int stone : manaManager->ManaStone) {
        engine::Object& cover = *Sands.at(stone);
        CoverOf(cover).SetManastone();
        if (stoneCovers_ == StoneCovers::SceneOwn) continue;
        // The 2 x 2 stones of every chapter start on an even row and column.
        const int piece = stoneCovers_ == StoneCovers::Single ? 0 : (stone / width_ % 2) * 2 + stone % width_ % 2;
        // On a board 10 wide, stone 35 lies on row 3, column 5, both odd, so the piece is 1 * 2 +
        // 1 = 3; stone 24 gives 0.
        if (auto* image = cover.GetComponent<engine::Image>()) image->sprite = spriteTank->ManaStone.at(piece);
    }
}

// Compares by identity, so a selected object that is not among the covers gives -1 too.
int SandScript::SearchRealNumber() {
    const engine::Object* selected = NowCheckedObj.Get();
    if (!selected) return -1;
    for (std::size_t n = 0; n < Sands.size(); ++n)
        if (Sands[n].Get() == selected) return static_cast<int>(n);
    return -1;
}

std::string SandScript::SearchRealNumberString() { return manaManager->Pixels.at(SearchRealNumber())->Tag(); }

engine::Object* SandScript::SearchRealNumberObj() { return manaManager->Pixels.at(SearchRealNumber()).Get(); }

std::string SandScript::SearchTagWithNumber(int pixelnum) { return manaManager->Pixels.at(pixelnum)->Tag(); }

engine::Object* SandScript::ReturnSandObj(int pixelnum) { return Sands.at(pixelnum).Get(); }

// NowCheckedObj stays set, so the cell look-ups still answer afterwards; clearing it takes
// NowCheckedObjRemove.
void SandScript::EachClickFonction() {
    engine::Object* selected = NowCheckedObj.Get();
    if (!selected) return;
    PlayEffect(17);
    EachSandBlock& block = CoverOf(*selected);
    block.animator->SetBool("Checked", false);
    block.Selected = false;
    playerManager->RangersButton->SetActive(true);
    playerManager->ConstructorsButton->SetActive(true);
}

void SandScript::EachClickFonction2() {
    MemoScreenManager* memo = memoScreenManager.Get();
    if (!memo || !memo->MemoMode) return;
    memo->NowSelected = memo->MemoPixels.at(SearchRealNumber());
    memo->UISettingFonction();
}

std::vector<int> SandScript::HiddenHouseNeighbours(int n) {
    const int w = width_;
    AroundMe = {-w - 1, -w, -w + 1, -1, +1, w - 1, w, w + 1};
    AroundMePixel.clear();
    auto drop = [this](std::initializer_list<int> offsets) {
        for (int offset : offsets) std::erase(AroundMe, offset);
    };
    // Neighbours are plain offsets, so an edge cell must lose those that leave the board or wrap
    // into another row. With w = 10 and n = 19 (row 1, column 9), the offsets -9, +1 and +11 go,
    // and cells 8, 9, 18, 28 and 29 stay. In a corner one offset is dropped twice, which
    // std::erase takes as nothing to do.
    const int row = n / w, column = n % w;
    if (row == w - 1) drop({w - 1, w, w + 1});
    else if (row == 0) drop({-w - 1, -w, -w + 1});
    if (column == w - 1) drop({-w + 1, +1, w + 1});
    else if (column == 0) drop({-w - 1, -1, w - 1});
    for (int offset : AroundMe) AroundMePixel.push_back(n + offset);
    std::erase_if(AroundMePixel, [this](int cell) { return SearchTagWithNumber(cell) != "House"; });
    // Dropping houses already known keeps them from being counted a second time.
    std::erase_if(AroundMePixel, [this](int cell) { return !CoverOf(*Sands.at(cell)).Unknown; });
    return AroundMePixel;
}

void SandScript::Reveal(int cell) {
    CoverOf(*Sands.at(cell)).MakeKnown();
    if (MemoScreenManager* memo = memoScreenManager.Get()) memo->ClearMemoCell(cell);
}

void SandScript::Construction(int constructionScale) {
    // A scale below 1 builds at least the cell itself, so every house build counts.
    const int k = std::max(constructionScale, 1);
    const int n = SearchRealNumber();
    const std::string tag = SearchRealNumberString();
    VariableManager& variables = VariableManager::LoadInstance();

    // A mana stream opens only its own cover and leaves the counters alone.
    if (tag == "ManaStream") {
        CoverOf(*Sands.at(n)).MakeKnown();
        engine::Object& cell = *manaManager->Pixels.at(n);
        cell.GetComponent<engine::Image>()->sprite = cell.GetComponent<EachPixel>()->RedVer;
        return;
    }
    if (tag != "House" && tag != "Monster") return;

    const std::vector<int> hidden = HiddenHouseNeighbours(n);
    const int c = static_cast<int>(hidden.size());
    // k includes the built cell, so at most k - 1 neighbours open; with no more than that hidden,
    // no draw is needed.
    const bool allTaken = c <= k - 1;
    if (allTaken) {
        for (int cell : hidden) Reveal(cell);
    } else {
        std::vector<int> order(c);
        for (int i = 0; i < c; ++i) order[i] = i;
        // Place i swaps with a random place from i on, so the first k - 1 entries are a random
        // pick without repeats. Range must leave c out, or order[c] would lie past the end.
        for (int i = 0; i < c; ++i) std::swap(order[i], order[engine::Random::Range(i, c)]);
        for (int i = 0; i < k - 1; ++i) Reveal(hidden[order[i]]);
    }
    CoverOf(*Sands.at(n)).MakeKnown();

    // A monster's own cell is no house and is not counted. With k = 3 and five hidden houses, a
    // house build counts 3 and a monster build 2; with one hidden house they count 2 and 1.
    const int built = tag == "House" ? (allTaken ? c + 1 : k) : (allTaken ? c : k - 1);
    variables.LeftHouse -= built;
    // Moving WizardOn from 1 to 2 gives the wizard picture to one house only, until something sets
    // it to 1 again.
    if (tag == "House" && VariableManager::WizardOn == 1) {
        VariableManager::WizardOn = 2;
        manaManager->Pixels.at(n)->GetComponent<engine::Image>()->sprite = spriteTank->Wizard;
    }
    if (MarathonManager::MarathonMode) MarathonManager::MarathonHouse = SaturatingAdd(MarathonManager::MarathonHouse, built);
    if (tag == "Monster") variables.LeftMonster -= 1;
}

}  // namespace sandtown
