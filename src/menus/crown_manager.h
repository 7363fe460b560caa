// The crown records on the stage screen: a crown for a grade-1 clear and a house that grows
// with the good clears of each village.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

// The two pictures of one stage slot.
class EachStageCrown : public engine::Component {
public:
    engine::Ref<engine::Image> thisCrown;
    engine::Ref<engine::Image> thisHouse;
};

class CrownManager : public engine::Component {
public:
    engine::Sprite Empty, Crown;
    std::array<std::array<engine::Sprite, 3>, 6> chpHouses;               // chp1Houses to chp6Houses
    std::array<std::array<engine::Ref<EachStageCrown>, 8>, 6> cpt;        // cpt1 to cpt6
    std::array<std::array<engine::Ref<engine::Image>, 8>, 6> ChpCrown;    // Chp1Crown to Chp6Crown
    std::array<std::array<engine::Ref<engine::Image>, 8>, 6> Chpstgs;     // Chp1stgs to Chp6stgs

protected:
    void Start() override;
};

}  // namespace sandtown
