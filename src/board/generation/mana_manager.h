// The board generator of a chapter scene: grows the mana streams from the chapter's stones,
// then lays out houses and monsters, all in its creation call.
#pragma once

#include <optional>
#include <vector>

#include "board/generation/chapter_board_table.h"
#include "board/generation/mana_mother.h"
#include "board/generation/sprite_tank.h"
#include "board/generation/stream_pieces.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace sandtown {

// One algorithm for every chapter; the chapter classes below only pick their table.
class ManaManager : public engine::Component, public IManaMother {
public:
    // Scene data, set by the scene builder.
    engine::Ref<SpriteTank> spriteTank;
    CellList Pixels;                       // the W x W board cells, index = cell number
    engine::Ref<engine::Object> SandGrid;  // made active before anything else

    // Per stream slot: its cells in growth order, as objects and as cell numbers.
    std::vector<CellList> Roots;
    std::vector<std::vector<int>> RootsNum;
    std::vector<int> StartingNumber;
    std::vector<int> length;
    std::vector<int> Pool1;
    std::vector<int> Pool2;
    std::vector<int> ManaStone;
    std::vector<int> Each;
    int ErrorCount = 0;
    int ErrorCount2 = 0;
    bool ErrorNow = false;

    const ChapterBoardTable& Table() const { return table_; }

    std::vector<int>& Pool2Return() override { return Pool2; }
    std::vector<int>& StartingNumberReturn() override { return StartingNumber; }
    void SetStartingNumber() override;
    void AllImageChange() override;
    void SetLengths() override;
    int RNumber() override;
    bool RPossiblity(int possiblity) override;
    void Pool2Setting() override;
    void OneByOne() override;
    void MakeItWork() override;
    void VER2Progress(int pixelnumber, CellList& RootObjList, std::vector<int>& RootIntList, int Length,
                      int WhichRoot) override;
    void ClearLists() override;
    void ImageChangeFonction(CellList& RootObjList, std::vector<int>& RootNumberList) override;
    void Tagging() override;
    engine::Sprite RandomHouse() override;
    void MakeHouseImage() override;
    void MakeMonster() override;

protected:
    explicit ManaManager(const ChapterBoardTable& table);
    // The start-up operation: the whole board, synchronously.
    void Awake() override;

private:
    enum class StepOutcome { Done, Retry };

    StepOutcome GrowthAttempt(int head, std::vector<int>& RootIntList, int Length, int WhichRoot);
    // The side on which a start cell touches its mana stone.
    std::optional<Side> StoneSide(int startCell) const;
    int StreamCount() const { return static_cast<int>(StartingNumber.size()); }
    int GrownSlots() const;
    bool InPool2(int cell) const;
    void RemoveFromPool2(int cell);

    const ChapterBoardTable& table_;
};

class Chapter1ManaManager final : public ManaManager {
public:
    Chapter1ManaManager() : ManaManager(BoardTableOfChapter(1)) {}
};
class Chapter2ManaManager final : public ManaManager {
public:
    Chapter2ManaManager() : ManaManager(BoardTableOfChapter(2)) {}
};
class Chapter3ManaManager final : public ManaManager {
public:
    Chapter3ManaManager() : ManaManager(BoardTableOfChapter(3)) {}
};
class Chapter4ManaManager final : public ManaManager {
public:
    Chapter4ManaManager() : ManaManager(BoardTableOfChapter(4)) {}
};
class Chapter5ManaManager final : public ManaManager {
public:
    Chapter5ManaManager() : ManaManager(BoardTableOfChapter(5)) {}
};
class Chapter6ManaManager final : public ManaManager {
public:
    Chapter6ManaManager() : ManaManager(BoardTableOfChapter(6)) {}
};

}  // namespace sandtown
