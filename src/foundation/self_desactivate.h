// Hides its own object two seconds after it starts.
#pragma once

#include "engine/component.h"

namespace sandtown {

class SelfDesactivate : public engine::Component {
protected:
    void Start() override;
};

}  // namespace sandtown
