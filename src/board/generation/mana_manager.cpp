/*
 * Grows the mana streams of a board at random and dresses its cells. Awake runs the steps in turn:
 * it draws target lengths and starting cells, grows the streams, then hands out sprites and tags.
 * During growth Pool2 holds the cells still free, Each holds the next cell of each stream, and
 * Roots and RootsNum record the same streams as objects and as cell numbers. Cells are numbered
 * row by row, so a step of the board's width moves one row. What growth leaves in Pool2 becomes
 * houses, some of which turn into monsters.
 */
#include "board/generation/mana_manager.h"

#include <algorithm>
#include <string>

#include "board/generation/stream_pieces.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

// Growth attempts per step, and the limits of the retry and restart rules.
constexpr int kDrawsPerAttempt = 20;
constexpr int kShortestStream = 6;
constexpr int kRetriesBeforeRestart = 11;
constexpr int kMostRestarts = 1000;

// 0 .. count-1, shuffled by swapping each entry i with one drawn from [i, count).
std::vector<int> Shuffle(int count) {
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = i;
    for (int i = 0; i < count; ++i) std::swap(order[i], order[engine::Random::Range(i, count)]);
    return order;
}

engine::Image& PictureOf(engine::Object& cell) {
    auto* image = cell.GetComponent<engine::Image>();
    if (!image) throw engine::MissingReference("board cell " + cell.Name() + " has no image");
    return *image;
}

}  // namespace

ManaManager::ManaManager(const ChapterBoardTable& table)
    : Roots(table.streamSlots), RootsNum(table.streamSlots), table_(table) {}

// Pictures and tags need the grown lists, and houses come before monsters or they would paint over
// them. Moving a step that draws random numbers changes which board a given random sequence
// yields.
void ManaManager::Awake() {
    SandGrid->SetActive(true);
    SetLengths();
    SetStartingNumber();
    MakeItWork();
    AllImageChange();
    Tagging();
    MakeHouseImage();
    MakeMonster();
}

void ManaManager::SetLengths() {
    length.assign(table_.streamSlots, 0);
    // Range leaves out its upper end, hence the + 1: a maxLength of 9 gives 6 to 9.
    for (int& target : length) target = engine::Random::Range(kShortestStream, table_.maxLength + 1);
}

void ManaManager::SetStartingNumber() {
    const int requested = VariableManager::LoadInstance().ManaStreamNumber();
    const int extras = std::clamp(requested, 0, table_.MaxExtraStreams());
    if (extras != requested)
        engine::Log::Warning("ManaStreamNumber " + std::to_string(requested) + " is outside 0 to " +
                             std::to_string(table_.MaxExtraStreams()) + " for this board; growing " +
                             std::to_string(extras) + " extra streams");

    const int groups = table_.BaseStreams();
    StartingNumber.assign(groups + extras, 0);
    std::vector<std::vector<int>> order;
    for (const auto& candidates : table_.startCandidates) order.push_back(Shuffle(static_cast<int>(candidates.size())));
    for (int g = 0; g < groups; ++g) StartingNumber[g] = table_.startCandidates[g][order[g][0]];

    // The bag is shuffled even when there are no extras: its draws belong to every board.
    const std::vector<int> bag = Shuffle(table_.extraStreamBag);
    // Entry 0 of each shuffled group went to its base stream, so extras go on from 1 and no start
    // is used twice. With 3 tokens per group, token 7 belongs to group 2, whose first extra takes
    // order[2][1].
    std::vector<int> used(groups, 1);
    for (int i = 0; i < extras; ++i) {
        const int g = bag[i] / table_.tokensPerGroup;
        StartingNumber[groups + i] = table_.startCandidates[g][order[g][used[g]++]];
    }
    for (int i = 0; i < StreamCount(); ++i)
        engine::Log::Info(std::to_string(i) + " 번째의 시작지점: " + std::to_string(StartingNumber[i]));
}

int ManaManager::RNumber() { return engine::Random::Range(0, 100); }

bool ManaManager::RPossiblity(int possiblity) { return RNumber() < possiblity; }

// Rebuilt for each growth phase. Stones and all starts leave the pool before any stream grows, so
// no stream can run over another's start.
void ManaManager::Pool2Setting() {
    const int cells = table_.Cells();
    Pool2.resize(cells);
    for (int cell = 0; cell < cells; ++cell) Pool2[cell] = cell;
    ManaStone = table_.stoneCells;
    for (int stone : ManaStone) RemoveFromPool2(stone);
    for (int start : StartingNumber) RemoveFromPool2(start);
}

void ManaManager::OneByOne() { Each = StartingNumber; }

void ManaManager::MakeItWork() {
    // A full restart abandons the running growth phase and begins a new one; the loop stands
    // in for the nested call, so a board of many restarts needs no deep stack.
    do {
        // A new phase keeps StartingNumber and length, including targets that were shortened
        // earlier; only the draws differ.
        ErrorNow = false;
        Pool2Setting();
        OneByOne();
        // Streams grow in turn, at most one cell per pass, so none takes its full length before
        // the others have moved. No target is longer than maxLength, so that many passes are
        // enough.
        for (int pass = 0; pass < table_.maxLength && !ErrorNow; ++pass)
            for (int j = 0; j < StreamCount() && !ErrorNow; ++j)
                if (j < table_.streamSlots) VER2Progress(Each[j], Roots[j], RootsNum[j], length[j], j);
    } while (ErrorNow);
}

void ManaManager::VER2Progress(int pixelnumber, CellList& RootObjList, std::vector<int>& RootIntList, int Length,
                               int WhichRoot) {
    if (static_cast<int>(RootIntList.size()) >= Length) return;
    // The head is the start or was reserved in an earlier pass. It is recorded outside the loop,
    // so a retry repeats only the search for the next cell.
    RootObjList.push_back(Pixels[pixelnumber]);
    RootIntList.push_back(pixelnumber);
    while (GrowthAttempt(pixelnumber, RootIntList, Length, WhichRoot) == StepOutcome::Retry) {
    }
}

ManaManager::StepOutcome ManaManager::GrowthAttempt(int head, std::vector<int>& RootIntList, int Length,
                                                    int WhichRoot) {
    const int width = table_.width;
    const int count = static_cast<int>(RootIntList.size());

    Pool1 = {+1, -1, +width, -width};
    RemoveFromPool2(head);
    auto forbid = [this](int step) { Pool1.erase(std::find(Pool1.begin(), Pool1.end(), step)); };
    // Without these checks a step could wrap to another row: on a board 10 wide, 59 + 1 is 60, the
    // first cell of the next row. Each step is struck at most once, as forbid needs, because erase
    // must not be given end().
    if (head / width == width - 1) forbid(+width);
    else if (head / width == 0) forbid(-width);
    if (head % width == width - 1) forbid(+1);
    else if (head % width == 0) forbid(-1);

    // The draws may hit the same taken neighbour again, so 20 misses count as a dead end without
    // proving that no cell is free.
    for (int draw = 0; draw < kDrawsPerAttempt; ++draw) {
        const int next = head + Pool1[engine::Random::Range(0, static_cast<int>(Pool1.size()))];
        if (!InPool2(next)) continue;
        RemoveFromPool2(next);
        // A complete stream still looks one cell ahead; that cell stays free for others.
        if (count == Length) Pool2.push_back(next);
        Each[WhichRoot] = next;
        return StepOutcome::Done;
    }

    // A stuck stream with at least 6 cells is accepted: with target 9 and 7 cells, its target
    // becomes 7 and later passes skip it. A full stream whose look-ahead fails also ends here,
    // since no target is below 6.
    if (count >= kShortestStream) {
        engine::Log::Info(std::to_string(WhichRoot) + " 번째 뿌리의 길이:" + std::to_string(Length) + "=" +
                          std::to_string(Length) + " / 리스트의 길이: " + std::to_string(count));
        length[WhichRoot] = count;
        return StepOutcome::Done;
    }
    engine::Log::Info("오류-이번뿌리재시작!!!!!");
    ++ErrorCount;
    // ErrorCount runs on across streams and restarts. Counted from zero, dead ends 1 to 10 retry
    // from the same head, and from the 11th on each one restarts the board, until ErrorCount2
    // passes 1000.
    if (ErrorCount2 > kMostRestarts) {
        // Give up: the stream keeps its head and tries again from it on the next pass.
        engine::Log::Info("ㅈㅈ염");
        return StepOutcome::Done;
    }
    if (ErrorCount < kRetriesBeforeRestart) return StepOutcome::Retry;
    engine::Log::Info("에러카운터10이상-초기화함수 ㄱㄱ");
    ErrorNow = true;
    ClearLists();
    ++ErrorCount2;
    return StepOutcome::Done;
}

void ManaManager::ClearLists() {
    // Only the inner lists are emptied, because VER2Progress still holds references to two of them
    // during a restart.
    for (auto& cells : Roots) cells.clear();
    for (auto& numbers : RootsNum) numbers.clear();
}

int ManaManager::GrownSlots() const { return std::min(StreamCount(), table_.streamSlots); }

void ManaManager::AllImageChange() {
    for (int j = 0; j < GrownSlots(); ++j) ImageChangeFonction(Roots[j], RootsNum[j]);
}

void ManaManager::ImageChangeFonction(CellList& RootObjList, std::vector<int>& RootNumberList) {
    const int width = table_.width;
    const int count = static_cast<int>(RootNumberList.size());
    for (int k = 0; k < count; ++k) {
        const int cell = RootNumberList[k];
        // The piece follows from the sides where the stream comes in and goes out. The first cell
        // has none before it, so it is joined to the stone instead; the last has no next side.
        const std::optional<Side> previous =
            k > 0 ? SideTowards(cell, RootNumberList[k - 1], width) : StoneSide(cell);
        const std::optional<Side> next =
            k + 1 < count ? SideTowards(cell, RootNumberList[k + 1], width) : std::nullopt;
        const std::optional<StreamPiece> piece = PieceFor(k, count, previous, next);
        if (!piece) continue;  // only next to a repeated cell, after a give-up

        const SpriteTank& tank = *spriteTank;
        const auto& blue = piece->set == PieceSet::Top ? tank.BlueTop : piece->set == PieceSet::Mid ? tank.BlueMid : tank.BlueBot;
        const auto& red = piece->set == PieceSet::Top ? tank.RedTop : piece->set == PieceSet::Mid ? tank.RedMid : tank.RedBot;
        engine::Object& object = *RootObjList[k];
        PictureOf(object).sprite = blue.at(piece->index);
        auto* pixel = object.GetComponent<EachPixel>();
        if (!pixel) throw engine::MissingReference("board cell " + object.Name() + " has no EachPixel");
        pixel->RedVer = red.at(piece->index);
    }
}

std::optional<Side> ManaManager::StoneSide(int startCell) const {
    // The first stone cell that adjoins wins: in chapter 1, start 34 is matched with stone 44, one
    // row below.
    for (int stone : table_.stoneCells)
        if (auto side = SideTowards(startCell, stone, table_.width)) return side;
    return std::nullopt;
}

void ManaManager::Tagging() {
    for (int j = 0; j < GrownSlots(); ++j)
        for (auto& cell : Roots[j]) cell->SetTag("ManaStream");
}

engine::Sprite ManaManager::RandomHouse() { return spriteTank->House.at(engine::Random::Range(0, 8)); }

void ManaManager::MakeHouseImage() {
    for (int cell : Pool2) PictureOf(*Pixels[cell]).sprite = RandomHouse();
}

void ManaManager::MakeMonster() {
    const int requested = VariableManager::LoadInstance().MonsterNumber();
    const int monsters = std::clamp(requested, 0, static_cast<int>(Pool2.size()));
    if (monsters != requested)
        engine::Log::Warning("MonsterNumber " + std::to_string(requested) + " is outside 0 to " +
                             std::to_string(Pool2.size()) + " free cells; placing " + std::to_string(monsters));
    // The loop ends because monsters is at most the number of free cells: tagged cells are passed
    // over until an untagged one is drawn. With no free cells the count is 0 and nothing is drawn.
    for (int placed = 0; placed < monsters;) {
        engine::Object& cell = *Pixels[Pool2[engine::Random::Range(0, static_cast<int>(Pool2.size()))]];
        if (cell.CompareTag("Monster")) continue;
        cell.SetTag("Monster");
        PictureOf(cell).sprite = spriteTank->Monster;
        ++placed;
    }
}

bool ManaManager::InPool2(int cell) const { return std::find(Pool2.begin(), Pool2.end(), cell) != Pool2.end(); }

void ManaManager::RemoveFromPool2(int cell) {
    // A cell that is not in the pool is ignored; GrowthAttempt relies on this when it removes a
    // head that was reserved before.
    if (auto it = std::find(Pool2.begin(), Pool2.end(), cell); it != Pool2.end()) Pool2.erase(it);
}

}  // namespace sandtown
