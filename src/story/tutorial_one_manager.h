// The first tutorial's step machine: its last line arms the button over the dialog box, which
// leads straight into the second tutorial.
#pragma once

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class TutoSceneChange;

class TutorialOneManager : public engine::Component {
public:
    static constexpr int kLastLineStep = 23;
    static constexpr int kToSecondTutorial = 34;

    engine::Ref<TutoSceneChange> tutoSceneChange;
    engine::Ref<engine::Object> buttonOnDialog;
    engine::Ref<engine::Button> button;  // buttonOnDialog's, taken at start
    engine::Ref<engine::Object> DialogObj;
    engine::Vec2 deletepos;  // where the dialog box hides, set at start

    // The dialogue's line hook calls this with the step of the line that became current.
    void Tutorial1Go(int progress);
    // The armed dialog button's handler.
    void SetButtonAndChange(int whichaction);

protected:
    void Start() override;
};

}  // namespace sandtown
