// How a text element is laid out on an output: the pixel size it is drawn at, its lines after
// wrapping, and where each line and the whole block sit. The backend measures with its fonts
// and draws what this decides, and the scripted driver reports the same layout.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas_output.h"
#include "engine/geometry.h"
#include "engine/ui.h"

namespace engine {

// The height of one line and where its baseline sits, in pixels.
struct LineBox {
    int ascent = 0;
    int skip = 0;
};

// A text's fonts opened at one pixel size, as the backend measures them.
class SizedTextFonts {
public:
    virtual ~SizedTextFonts() = default;
    // The width of a piece of one line.
    virtual int Width(std::string_view piece) = 0;
    // A line box tall enough for every line of the text.
    virtual LineBox LineBoxOf(const std::vector<std::string>& lines) = 0;
};

// The text's fonts at a pixel size; null when no font at all can be opened.
using TextFontOpener = std::function<std::unique_ptr<SizedTextFonts>(int pixelSize)>;

struct TextLayout {
    int pixelSize = 0;
    std::vector<std::string> lines;
    std::vector<int> lineLefts;  // where each line starts in the block, by the alignment
    LineBox line;
    // The block: as wide as the widest line, as tall as its lines' boxes.
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
};

// Lays `text` out for a box of boxWidth x boxHeight pixels at `pixelSize`. A text too big for
// its box, or one that would have to cut a word, is tried at smaller sizes, down to its
// `shrinkToFit` share.
TextLayout LayOutText(const Text& text, int pixelSize, int boxWidth, int boxHeight, const TextFontOpener& open);

// Where a text element goes on an output.
struct TextPlace {
    Rect box;           // its rectangle, in whole output pixels
    int pixelSize = 0;  // the size it asks for there
};

// `area` is the element's rectangle on the canvas and `scale` what its ancestors scale it by.
TextPlace PlaceText(const Text& text, const Rect& area, float scale, const CanvasOutput& output);

// The block's top-left corner in `box`, by the text's alignment, on a whole pixel.
Vec2 BlockOrigin(const Text& text, const Rect& box, int width, int height);

// A text as it is drawn: its lines, and the rectangle that its glyphs cover on the canvas
// (none when nothing of it shows).
struct DrawnText {
    std::vector<std::string> lines;
    std::optional<Rect> ink;
};

}  // namespace engine
