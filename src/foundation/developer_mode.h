// Whether the developer controls are part of the scenes (the command line's --developer).
#pragma once

namespace sandtown {

struct DeveloperMode {
    static inline bool enabled = false;
};

}  // namespace sandtown
