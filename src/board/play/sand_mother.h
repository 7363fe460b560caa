// The interface of the chapter board scripts: the selection, the build, the cell look-ups.
#pragma once

#include <string>

#include "engine/object.h"

namespace sandtown {

class ISandMother {
public:
    virtual ~ISandMother() = default;

    virtual engine::Object* NowCheckedObjReturn() = 0;
    virtual bool FirstClickReturn() = 0;
    virtual void FirstClickChange(bool truefalse) = 0;
    virtual bool SecondClickReturn() = 0;
    virtual void SecondClickChange(bool truefalse) = 0;
    virtual void NowCheckedObjChange(engine::Object& obj) = 0;
    virtual void NowCheckedObjRemove() = 0;
    virtual void MakeManaStone() = 0;
    // Builds on the selected cell with construction scale `constructionScale`.
    virtual void Construction(int constructionScale) = 0;
    // The tag of the board cell under the selection.
    virtual std::string SearchRealNumberString() = 0;
    virtual engine::Object* SearchRealNumberObj() = 0;
    // The cell number of the selection; -1 when nothing is selected.
    virtual int SearchRealNumber() = 0;
    // Releases the current selection (its highlight, with a sound, and both action buttons
    // shown); with nothing selected it does nothing.
    virtual void EachClickFonction() = 0;
    // Points the memo editor at the selection while memo mode is on.
    virtual void EachClickFonction2() = 0;
    virtual std::string SearchTagWithNumber(int pixelnum) = 0;
    virtual engine::Object* ReturnSandObj(int pixelnum) = 0;
};

}  // namespace sandtown
