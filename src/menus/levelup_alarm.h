// A notice on a menu screen that some character's experience is full.
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace sandtown {

class LevelupAlarm : public engine::Component {
public:
    engine::Ref<engine::Object> LvupAlarm;

    // Shows the notice iff the experience of any of the six characters, owned or not, is "100".
    void CheckIfLevUp();
    void EraseAlarm();

protected:
    void Start() override;
};

}  // namespace sandtown
