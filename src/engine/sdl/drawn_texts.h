// Texts as the renderer lays them out and draws them on an output, found without drawing a
// frame (and without a window): their lines and the rectangle that their glyphs cover.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas_output.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/text_block.h"
#include "engine/text_layout.h"
#include "engine/ui.h"

namespace engine::sdl {

class DrawnTexts {
public:
    // Where the text element's glyphs land on the canvas when the canvas is drawn on `output`,
    // as they stand (animations aside), cut by the masks above them. A text that is not
    // shown has no lines.
    DrawnText Of(const Text& text, const CanvasOutput& output);
    // Which installed font draws which character, as these texts are drawn.
    FontCoverage& Coverage() { return fonts_.Coverage(); }

private:
    struct Block {
        std::vector<std::string> lines;
        int width = 0;
        int height = 0;
        std::optional<Rect> ink;  // in the block's pixels
    };
    const Block& BlockOf(const Text& text, int pixelSize, int boxWidth, int boxHeight);

    FontLibrary fonts_;
    std::map<TextBlockKey, Block> blocks_;
};

}  // namespace engine::sdl
