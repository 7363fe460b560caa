// Popup windows.
#include "scenes/popup_windows.h"

#include "scenes/ui_builders.h"

namespace sandtown {

using namespace layout;

// Only the layer is switched off; the window stays active inside it, so activating the window's
// parent brings up both.
Object& PopupWindow(Object& canvas, const char* name, engine::Rect window) {
    Object& layer = Picture(canvas, name, engine::kCanvas, "PanelDark").Owner();
    layer.GetComponent<engine::Image>()->raycastTarget = true;
    layer.SetActive(false);
    return Picture(layer, "Window", window, "Popup").Owner();
}

AwakeningPopup AddAwakeningPopup(Object& canvas) {
    Object& window = PopupWindow(canvas, "SuperPowerPop", {140, 480, 800, 960});
    // Shares its centre with the badge, (400, 320) in the window: 100 + 300 and 220 + 180 across,
    // 20 + 300 and 140 + 180 down. Move the two together.
    Picture(window, "Burst", {100, 20, 600, 600}, "AwakenEffect");
    AwakeningPopup popup{window.Parent(), nullptr, nullptr, nullptr};
    popup.badge = &Picture(window, "Picture", {220, 140, 360, 360}, "Badge1");
    popup.power = &Label(window, "Text", {60, 600, 680, 140}, "", 60, layout::colour::kInk);
    popup.close = &layout::Tappable(window, "CloseButton", {290, 770, 220, 140}, "ButtonRed");
    Picture(popup.close->Owner(), "Icon", {60, 20, 100, 100}, "IconClose");
    return popup;
}

}  // namespace sandtown
