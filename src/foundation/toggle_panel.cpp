#include "foundation/toggle_panel.h"

#include "foundation/sound_manager.h"

namespace sandtown {

bool TogglePanel(bool& open, engine::Object& panel, int sound) {
    open = !open;
    PlayEffect(sound);
    panel.SetActive(open);
    return open;
}

}  // namespace sandtown
