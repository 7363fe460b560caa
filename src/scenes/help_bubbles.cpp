// Help bubble layers.
#include "scenes/help_bubbles.h"

#include <algorithm>
#include <string>

#include "board/play/little_popup_in_game.h"
#include "scenes/ui_builders.h"

namespace sandtown {

// Centres the bubble first, then pushes it back inside a 20 pixel margin. With a target at x = 0
// that is 100 wide and a width of 300, centred is 50 - 150 = -100, which becomes 20. The width
// must not exceed the canvas width less 40, or the bounds given to std::clamp would cross.
engine::Rect BubbleBelow(engine::Rect target, float width) {
    constexpr float kMargin = 20.0f, kGap = 10.0f, kHeight = 88.0f;
    const float centred = target.x + target.w / 2 - width / 2;
    return {std::clamp(centred, kMargin, engine::kCanvas.w - kMargin - width), target.y + target.h + kGap, width, kHeight};
}

// Bubbles are appended to help.Pop, so bubble i is Pop[i] only if the list was empty before. Each
// caption pointer is written through and must not be null.
void AddHelpBubbles(engine::Object& parent, const char* name, LittlePopupInGame& help,
                    const std::vector<BubblePlace>& places) {
    engine::Object& layer = parent.AddChild(name);
    layer.rect = engine::kCanvas;
    engine::Ref<LittlePopupInGame> closing = &help;
    // Any tap while a bubble is open closes it, and reaches nothing under it.
    engine::Button& catcher =
        layout::Tappable(layer, "PreventClicker", engine::kCanvas, "", [closing] { closing->PopOffClicker(); });
    // The image stays, because it is what takes the taps, but it is made invisible.
    catcher.Owner().RequireComponent<engine::Image>().color = engine::Color::Clear();
    help.preventClicker = &catcher.Owner();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const engine::Rect& rect = places[i].rect;
        engine::Object& bubble = layout::Picture(layer, "Bubble" + std::to_string(i), rect, "Popup").Owner();
        *places[i].caption =
            &layout::Label(bubble, "Text", {18, 10, rect.w - 36, rect.h - 20}, "", 28, layout::colour::kInk);
        help.Pop.push_back(&bubble);
    }
}

}  // namespace sandtown
