// A text laid out with the installed fonts and drawn as one block of white glyphs on a clear
// surface, its lines placed as the layout says.
#pragma once

#include <string>
#include <tuple>

#include "engine/text_layout.h"
#include "engine/ui.h"

struct SDL_Surface;

namespace engine::sdl {

class FontLibrary;

// What a text's layout and block depend on besides the fonts.
using TextBlockKey = std::tuple<std::string, std::string, int, int, int, int, bool, float>;
TextBlockKey KeyOf(const Text& text, int pixelSize, int boxWidth, int boxHeight);

// The layout of `text` in a box of boxWidth x boxHeight pixels, measured with the fonts that
// draw it.
TextLayout LayOutWithFonts(FontLibrary& fonts, const Text& text, int pixelSize, int boxWidth, int boxHeight);

// The block of `layout`, as large as the layout says; null when there is nothing to draw.
// The caller frees it.
SDL_Surface* DrawTextBlock(FontLibrary& fonts, const Text& text, const TextLayout& layout);

}  // namespace engine::sdl
