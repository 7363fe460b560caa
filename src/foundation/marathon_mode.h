// Whether a marathon runs: from its entry until the start page is next shown, across scene
// loads. This is MarathonManager::MarathonMode, kept below the board because the stage start
// and the grade of VariableManager read it too.
#pragma once

namespace sandtown {

inline bool marathonMode = false;

}  // namespace sandtown
