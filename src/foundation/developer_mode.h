// Whether the developer controls are part of the scenes (the command line's --developer).
#pragma once

#include "foundation/run_state.h"

namespace sandtown {

struct DeveloperMode {
    static inline bool& enabled = runState.developerMode;
};

}  // namespace sandtown
