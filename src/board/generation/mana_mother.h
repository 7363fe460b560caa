// The interface of the chapter board generators.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

using CellList = std::vector<engine::Ref<engine::Object>>;

class IManaMother {
public:
    virtual ~IManaMother() = default;

    // The free cells after generation: houses, the monsters among them. The list itself.
    virtual std::vector<int>& Pool2Return() = 0;
    // One start cell per stream: base streams first, then the extras. The array itself.
    virtual std::vector<int>& StartingNumberReturn() = 0;
    virtual void SetStartingNumber() = 0;
    virtual void AllImageChange() = 0;
    virtual void SetLengths() = 0;
    virtual int RNumber() = 0;
    virtual bool RPossiblity(int possiblity) = 0;
    virtual void Pool2Setting() = 0;
    virtual void OneByOne() = 0;
    virtual void MakeItWork() = 0;
    virtual void VER2Progress(int pixelnumber, CellList& RootObjList, std::vector<int>& RootIntList, int Length,
                              int WhichRoot) = 0;
    virtual void ClearLists() = 0;
    virtual void ImageChangeFonction(CellList& RootObjList, std::vector<int>& RootNumberList) = 0;
    virtual void Tagging() = 0;
    virtual engine::Sprite RandomHouse() = 0;
    virtual void MakeHouseImage() = 0;
    virtual void MakeMonster() = 0;
};

}  // namespace sandtown
