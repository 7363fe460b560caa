/*
 * Works out where the dialog box hides and gives the button over it a single action.
 */
#include "story/tutorial_dialog_box.h"

#include <utility>

namespace sandtown::tutorial_dialog_box {

engine::Vec2 HiddenPosition(const engine::Object& box) { return {box.localPosition.x, kHiddenY}; }

void Arm(engine::Object& buttonOnDialog, engine::Button& button, std::function<void()> action) {
    buttonOnDialog.SetActive(true);
    // Without this, a tap would also run the actions of earlier steps.
    button.RemoveAllListeners();
    button.AddListener(std::move(action));
}

}  // namespace sandtown::tutorial_dialog_box
