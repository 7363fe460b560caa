/*
 * Flips the caller's flag first and then shows or hides from its new value, so the flag decides
 * what is visible.
 */
#include "foundation/toggle_panel.h"

#include "foundation/sound_manager.h"

namespace sandtown {

bool TogglePanel(bool& open, engine::Object& panel, int sound) {
    open = !open;
    PlayEffect(sound);
    panel.SetActive(open);
    return open;
}

bool ToggleHelpBubble(const std::vector<engine::Ref<engine::Object>>& bubbles, bool& open, int i) {
    open = !open;
    PlayEffect(14);
    // A null entry is skipped too; the flag has flipped and the sound has played by then.
    if (i >= 0 && i < static_cast<int>(bubbles.size()) && bubbles[i]) bubbles[i]->SetActive(open);
    return open;
}

}  // namespace sandtown
