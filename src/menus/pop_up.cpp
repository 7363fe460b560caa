/*
 * Toggles a popup through one flag, shows a grid and sets a label.
 */
#include "menus/pop_up.h"

namespace sandtown {

void PopUp::PauseClicker() {
    open_ = !open_;
    Pop->SetActive(open_);
}

void PopUp::SandGridActive() { SandGrid->SetActive(true); }

void PopUp::Letters(std::string_view a) { endingText->text = std::string(a); }

}  // namespace sandtown
