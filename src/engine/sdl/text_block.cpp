/*
 * Measures and draws texts whose characters may need several font faces. SizedFonts splits a
 * string into runs by face; the layout measures through it and DrawLine draws from the same runs,
 * so measured and drawn widths agree. A caller lays the text out first and then passes that layout
 * to DrawTextBlock.
 */
#include "engine/sdl/text_block.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/font_library.h"

namespace engine::sdl {
namespace {

// A text's faces opened at one pixel size: a piece of the text is measured and drawn as the
// runs that each face draws, side by side on one baseline.
class SizedFonts : public SizedTextFonts {
public:
    SizedFonts(FontLibrary& fonts, FontRef font, int pixelSize)
        : fonts_(fonts), font_(std::move(font)), pixelSize_(pixelSize) {}

    struct Piece {
        TTF_Font* font;
        std::string text;
        int width;
    };
    std::vector<Piece> Pieces(std::string_view text) {
        std::vector<Piece> pieces;
        for (const TextRun& run : fonts_.Coverage().Runs(font_, text)) {
            TTF_Font* font = Opened(*run.face);
            // A run whose face cannot be opened is left out, both of the width and of the drawing.
            if (!font) continue;
            Piece piece{font, std::string(run.text), 0};
            int height = 0;
            if (TTF_SizeUTF8(font, piece.text.c_str(), &piece.width, &height) != 0) piece.width = 0;
            pieces.push_back(std::move(piece));
        }
        return pieces;
    }
    int Width(std::string_view text) override {
        int width = 0;
        for (const Piece& piece : Pieces(text)) width += piece.width;
        return width;
    }
    // A line holds the tallest of the faces its text uses.
    LineBox LineBoxOf(const std::vector<std::string>& lines) override {
        // Needs the text's own face to open, which LayOutWithFonts checks before handing the fonts
        // over.
        TTF_Font* own = Own();
        LineBox box{TTF_FontAscent(own), TTF_FontLineSkip(own)};
        // SDL_ttf gives the descent as a negative number, hence the sign change.
        int descent = -TTF_FontDescent(own);
        for (const std::string& line : lines)
            for (const auto& piece : Pieces(line)) {
                box.ascent = std::max(box.ascent, TTF_FontAscent(piece.font));
                descent = std::max(descent, -TTF_FontDescent(piece.font));
                box.skip = std::max(box.skip, TTF_FontLineSkip(piece.font));
            }
        // With ascents 20 and 24, descents 5 and 8 and skips 26 and 28, the box gets ascent 24 and
        // skip 32, so one face's depth cannot run into another's height on the next line.
        box.skip = std::max(box.skip, box.ascent + descent);
        return box;
    }
    // Null when no font at all can be opened.
    TTF_Font* Own() { return Opened(fonts_.Coverage().FaceOf(font_)); }

private:
    TTF_Font* Opened(const FontFace& face) {
        // A null result is remembered as well, so a face that fails is asked for once per
        // SizedFonts.
        auto [it, added] = opened_.try_emplace(&face, nullptr);
        if (added) it->second = fonts_.Get(face, pixelSize_);
        return it->second;
    }

    FontLibrary& fonts_;
    FontRef font_;
    int pixelSize_;
    std::map<const FontFace*, TTF_Font*> opened_;
};

// Draws one line's runs side by side, their baselines level.
void DrawLine(SizedFonts& fonts, const std::string& line, const LineBox& box, int x, int top, SDL_Surface* block) {
    const SDL_Color white{255, 255, 255, 255};
    for (const auto& piece : fonts.Pieces(line)) {
        if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), white)) {
            // Copies the glyph pixels with their alpha as they are, instead of blending them into
            // the block.
            SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
            // In a line with ascent 24, a face with ascent 20 starts 4 pixels lower, which puts
            // both baselines level.
            SDL_Rect at{x, top + box.ascent - TTF_FontAscent(piece.font), drawn->w, drawn->h};
            SDL_BlitSurface(drawn, nullptr, block, &at);
            SDL_FreeSurface(drawn);
        }
        x += piece.width;
    }
}

}  // namespace

// Colour is left out, as the glyphs are white and tinted later. Any new property that changes the
// layout must be added here, or a stale block would be reused.
TextBlockKey KeyOf(const Text& text, int pixelSize, int boxWidth, int boxHeight) {
    return {text.font ? text.font->pattern : std::string(), text.text, pixelSize, boxWidth, boxHeight,
            static_cast<int>(text.alignment), text.wrap, text.shrinkToFit};
}

TextLayout LayOutWithFonts(FontLibrary& fonts, const Text& text, int pixelSize, int boxWidth, int boxHeight) {
    // The layout may ask for several sizes, each with its own set of fonts; null tells it that a
    // size has none.
    return LayOutText(text, pixelSize, boxWidth, boxHeight, [&](int size) -> std::unique_ptr<SizedTextFonts> {
        auto sized = std::make_unique<SizedFonts>(fonts, text.font, size);
        if (!sized->Own()) return nullptr;
        return sized;
    });
}

SDL_Surface* DrawTextBlock(FontLibrary& fonts, const Text& text, const TextLayout& layout) {
    if (layout.Empty()) return nullptr;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return nullptr;
    // Clear pixels are white too, so no dark colour mixes in at the glyph edges.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    // Takes the size from the layout, which need not be the one first asked for.
    SizedFonts sized(fonts, text.font, layout.pixelSize);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // An empty line draws nothing but keeps its height, since the tops are counted by index.
        if (layout.lines[i].empty()) continue;
        DrawLine(sized, layout.lines[i], layout.line, layout.lineLefts[i], static_cast<int>(i) * layout.line.skip, block);
    }
    return block;
}

}  // namespace engine::sdl
