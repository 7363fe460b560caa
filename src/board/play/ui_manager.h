// The head-up display of a board: the four counters, the grade and its bar, the area line
// (the houses built, in a marathon), and the labels of the two action buttons.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class SandScript;
class VariableManager;

class UIManager : public engine::Component {
public:
    engine::Ref<VariableManager> variableManager;
    engine::Ref<SandScript> sandLayerManager;
    engine::Ref<engine::Object> SandObject;
    engine::Ref<engine::Text> ManaStreamDisplayer, HouseDisplayer, MonsterDisplayer, RangerCountDisplayer;
    engine::Ref<engine::Text> TownLevelDisplayer;
    engine::Ref<engine::Text> PhaseDisplayer;
    engine::Ref<engine::Image> QualityBar;
    engine::Ref<engine::Text> quality;
    engine::Ref<engine::Text> sendconstructors, sendrangers;
    // Shown instead of the button labels in Korean.
    std::vector<engine::Ref<engine::Object>> KoreanTextImg;

    void StartTextSetting();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace sandtown
