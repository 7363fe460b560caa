/*
 * Turns a text and a box in output pixels into lines, a block size and a corner to draw from.
 * PlaceText gives the box and the wanted size, LayOutText works down from that size until the text
 * fits, and BlockOrigin sets the finished block in the box. The nine alignments are split into a
 * horizontal and a vertical part; the horizontal one places both the lines in the block and the
 * block in the box.
 */
#include "engine/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/line_breaking.h"

namespace engine {
namespace {

enum class Horizontal { Left, Centre, Right };
enum class Vertical { Top, Middle, Bottom };

Horizontal HorizontalOf(Text::Align align) {
    switch (align) {
        case Text::Align::TopLeft:
        case Text::Align::Left:
        case Text::Align::BottomLeft: return Horizontal::Left;
        case Text::Align::TopRight:
        case Text::Align::Right:
        case Text::Align::BottomRight: return Horizontal::Right;
        default: return Horizontal::Centre;
    }
}

Vertical VerticalOf(Text::Align align) {
    switch (align) {
        case Text::Align::TopLeft:
        case Text::Align::Top:
        case Text::Align::TopRight: return Vertical::Top;
        case Text::Align::BottomLeft:
        case Text::Align::Bottom:
        case Text::Align::BottomRight: return Vertical::Bottom;
        default: return Vertical::Middle;
    }
}

struct Attempt {
    TextLayout layout;
    bool wordBroken = false;
};

Attempt LayOutAtSize(SizedTextFonts& fonts, const Text& text, int pixelSize, int boxWidth) {
    Attempt attempt;
    TextLayout& layout = attempt.layout;
    layout.pixelSize = pixelSize;
    auto measure = [&fonts](std::string_view piece) { return fonts.Width(piece); };
    // A box of zero or negative width still gets a limit of one pixel; 1 << 30 stands for no limit
    // when wrapping is off.
    layout.lines = BreakLines(text.text, text.wrap ? std::max(1, boxWidth) : 1 << 30, measure, &attempt.wordBroken);
    std::vector<int> widths;
    for (const std::string& line : layout.lines) {
        widths.push_back(fonts.Width(line));
        layout.width = std::max(layout.width, widths.back());
    }
    layout.line = fonts.LineBoxOf(layout.lines);
    layout.height = static_cast<int>(layout.lines.size()) * layout.line.skip;
    const Horizontal horizontal = HorizontalOf(text.alignment);
    // Lines are placed against the widest line, not the box: with widths 100 and 61, centring
    // starts the second at (100 - 61) / 2 = 19.
    for (const int width : widths)
        layout.lineLefts.push_back(horizontal == Horizontal::Left    ? 0
                                   : horizontal == Horizontal::Right ? layout.width - width
                                                                     : (layout.width - width) / 2);
    return attempt;
}

}  // namespace

TextLayout LayOutText(const Text& text, int pixelSize, int boxWidth, int boxHeight, const TextFontOpener& open) {
    if (text.text.empty() || pixelSize <= 0) return {};
    const int smallest = std::max(4, static_cast<int>(pixelSize * std::clamp(text.shrinkToFit, 0.1f, 1.0f)));
    // The asked size first, then smaller ones until the text fits its box without breaking a
    // word in two.
    for (int size = pixelSize;; size = std::max(smallest, size * 9 / 10)) {
        // Fonts are opened anew for each try. From 40 with a share of 0.5 the sizes are 40, 36,
        // 32, 28, 25, 22 and 20.
        const std::unique_ptr<SizedTextFonts> fonts = open(size);
        if (!fonts) return {};
        Attempt attempt = LayOutAtSize(*fonts, text, size, boxWidth);
        const TextLayout& layout = attempt.layout;
        const bool fits = layout.height <= boxHeight && layout.width <= std::max(boxWidth, 1) && !attempt.wordBroken;
        // The smallest size is taken even when it overflows, which also ends the loop.
        if (fits || size == smallest) return std::move(attempt.layout);
    }
}

TextPlace PlaceText(const Text& text, const Rect& area, float scale, const CanvasOutput& output) {
    TextPlace place;
    place.box = output.ToOutput(area);
    place.pixelSize = static_cast<int>(std::lround(text.fontSize * scale * output.area.w / kCanvas.w));
    return place;
}

Vec2 BlockOrigin(const Text& text, const Rect& box, int width, int height) {
    // A block larger than its box makes the gap negative, so a centred one spills over both sides
    // equally.
    float x = box.x + (box.w - width) / 2.0f;
    if (HorizontalOf(text.alignment) == Horizontal::Left) x = box.x;
    if (HorizontalOf(text.alignment) == Horizontal::Right) x = box.x + box.w - width;
    float y = box.y + (box.h - height) / 2.0f;
    if (VerticalOf(text.alignment) == Vertical::Top) y = box.y;
    if (VerticalOf(text.alignment) == Vertical::Bottom) y = box.y + box.h - height;
    return {std::round(x), std::round(y)};
}

}  // namespace engine
