/*
 * Scales a size down, never up, to the free room and centres it, in integers throughout.
 */
#include "engine/sdl/window_fit.h"

#include <algorithm>

namespace engine::sdl {

ScreenArea FitWindow(const ScreenArea& usable, const WindowFrame& frame, int largestWidth, int largestHeight) {
    // A frame wider than the usable area leaves a room of 1, never zero or less.
    const int roomWidth = std::max(1, usable.w - frame.left - frame.right);
    const int roomHeight = std::max(1, usable.h - frame.top - frame.bottom);
    // The tallest height whose width, rounded to the nearest, still fits the room.
    const long long heightForWidth = static_cast<long long>(roomWidth) * largestHeight / largestWidth;
    const int height =
        static_cast<int>(std::max(1LL, std::min<long long>({largestHeight, roomHeight, heightForWidth})));
    // Adding half the divisor rounds to the nearest: a 1920x1080 shape in a 1000x900 room gets
    // height 562, then width 999.
    const int width = static_cast<int>(
        std::max(1LL, (2LL * height * largestWidth + largestHeight) / (2LL * largestHeight)));
    return {usable.x + frame.left + (roomWidth - width) / 2, usable.y + frame.top + (roomHeight - height) / 2, width,
            height};
}

}  // namespace engine::sdl
