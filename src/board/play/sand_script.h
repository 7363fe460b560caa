// The board script of a chapter scene: the cover blocks over the board, the selection of one
// hidden cover, and the build that reveals cells and lowers the board's counters.
#pragma once

#include <string>
#include <vector>

#include "board/generation/mana_manager.h"
#include "board/generation/sprite_tank.h"
#include "board/play/sand_mother.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "foundation/sound_manager.h"

namespace sandtown {

class MemoScreenManager;
class PlayerManager;

// How a chapter dresses its mana-stone covers.
enum class StoneCovers {
    SceneOwn,  // the covers keep the scene's pictures
    Single,    // piece 0 on every stone cover
    Quarters,  // 2 x 2 stones: the piece of the cell's place, 0 top-left to 3 bottom-right
};

// One implementation for every chapter; the chapter classes below only pick their row.
class SandScript : public engine::Component, public ISandMother {
public:
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<ManaManager> manaManager;
    engine::Ref<SpriteTank> spriteTank;
    engine::Ref<MemoScreenManager> memoScreenManager;  // may be missing: the board works without
    bool FirstClick = true;
    bool SecondClick = false;
    std::vector<engine::Ref<engine::Object>> Sands;  // the covers, by cell number
    engine::Ref<engine::Object> NowCheckedObj;
    std::vector<int> AroundMe;
    std::vector<int> AroundMePixel;

    int Width() const { return width_; }

    engine::Object* NowCheckedObjReturn() override { return NowCheckedObj.Get(); }
    bool FirstClickReturn() override { return FirstClick; }
    void FirstClickChange(bool truefalse) override { FirstClick = truefalse; }
    bool SecondClickReturn() override { return SecondClick; }
    void SecondClickChange(bool truefalse) override { SecondClick = truefalse; }
    void NowCheckedObjChange(engine::Object& obj) override { NowCheckedObj = &obj; }
    void NowCheckedObjRemove() override { NowCheckedObj = nullptr; }
    void MakeManaStone() override;
    void Construction(int constructionScale) override;
    std::string SearchRealNumberString() override;
    engine::Object* SearchRealNumberObj() override;
    int SearchRealNumber() override;
    void EachClickFonction() override;
    void EachClickFonction2() override;
    std::string SearchTagWithNumber(int pixelnum) override;
    engine::Object* ReturnSandObj(int pixelnum) override;

protected:
    SandScript(int width, StoneCovers stoneCovers) : width_(width), stoneCovers_(stoneCovers) {}
    void Start() override;

private:
    // The hidden house neighbours a build on cell n may reveal, in neighbour order.
    std::vector<int> HiddenHouseNeighbours(int n);
    void Reveal(int cell);

    int width_;
    StoneCovers stoneCovers_;
};

class Chapter1SandScript final : public SandScript {
public:
    Chapter1SandScript() : SandScript(10, StoneCovers::Quarters) {}
};
class Chapter2SandScript final : public SandScript {
public:
    Chapter2SandScript() : SandScript(12, StoneCovers::SceneOwn) {}
};
class Chapter3SandScript final : public SandScript {
public:
    Chapter3SandScript() : SandScript(12, StoneCovers::SceneOwn) {}
};
class Chapter4SandScript final : public SandScript {
public:
    Chapter4SandScript() : SandScript(12, StoneCovers::Quarters) {}
};
class Chapter5SandScript final : public SandScript {
public:
    Chapter5SandScript() : SandScript(15, StoneCovers::Single) {}
};
class Chapter6SandScript final : public SandScript {
public:
    Chapter6SandScript() : SandScript(16, StoneCovers::Quarters) {}
};

// The chapter's board script on `object`, for chapter 1 to 6; none for any other chapter.
SandScript* SandScriptOfChapter(engine::Object& object, int chapter);

}  // namespace sandtown
