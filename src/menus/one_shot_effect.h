// An effect that plays each time its object is shown: it hides the object again once its
// animation is over, so the next showing starts the animation afresh.
#pragma once

#include "engine/component.h"

namespace sandtown {

class OneShotEffect : public engine::Component {
public:
    float seconds = 1.0f;  // how long the effect stays shown

protected:
    void Update() override;
};

}  // namespace sandtown
