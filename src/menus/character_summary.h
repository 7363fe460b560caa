// The equipped character as the chapter and stage screens show it: picture, name, scale,
// rangers, fatigue, level, experience bar and awakening badge.
#pragma once

#include <array>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

struct CharacterSummary {
    engine::Ref<engine::Image> NowCharacterImage;
    std::vector<engine::Sprite> characterImageList;  // by character number
    engine::Ref<engine::Text> CharacterNameDisplayer;
    engine::Ref<engine::Text> ConstructionScaleDisplayer;
    engine::Ref<engine::Text> RangerCountDisplayer;
    engine::Ref<engine::Text> FatigueDisplayer;
    engine::Ref<engine::Text> chrLev;
    engine::Ref<engine::Object> BadgeObj;
    std::array<engine::Sprite, 4> badgeSprites;  // powers 1 to 4
    engine::Ref<engine::Image> ExpBar;

    // Fills every part from the equipped character's record and the saved scale and rangers.
    void Show() const;
};

}  // namespace sandtown
