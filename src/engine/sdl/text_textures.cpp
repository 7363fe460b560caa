#include "engine/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/line_breaking.h"
#include "engine/sdl/font_library.h"

namespace engine::sdl {
namespace {

// Keeps a frame's worth of texts and a little more; drops what has not been drawn lately.
constexpr std::uint64_t kFramesKept = 120;

}  // namespace

TextTextures::~TextTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
}

TextTextures::Rendered TextTextures::Get(const Text& text, int pixelSize, int boxWidth, int boxHeight) {
    Key key{text.font ? text.font->pattern : std::string(), text.text, pixelSize, boxWidth, boxHeight,
            static_cast<int>(text.alignment), text.wrap ? 1 : 0};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUse = frame_;
        return it->second.rendered;
    }
    Rendered rendered = Render(text, pixelSize, boxWidth, boxHeight);
    entries_.emplace(std::move(key), Entry{rendered, frame_});
    return rendered;
}

namespace {

enum class Horizontal { Left, Centre, Right };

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

// A text's faces opened at one pixel size: a piece of the text is measured and drawn as the
// runs that each face draws, side by side on one baseline.
class SizedFonts {
public:
    SizedFonts(FontLibrary& fonts, const FontRef& font, int pixelSize)
        : fonts_(fonts), font_(font), pixelSize_(pixelSize) {}

    struct Piece {
        TTF_Font* font;
        std::string text;
        int width;
    };
    std::vector<Piece> Pieces(std::string_view text) {
        std::vector<Piece> pieces;
        for (const TextRun& run : fonts_.Coverage().Runs(font_, text)) {
            TTF_Font* font = Opened(*run.face);
            if (!font) continue;
            Piece piece{font, std::string(run.text), 0};
            int height = 0;
            if (TTF_SizeUTF8(font, piece.text.c_str(), &piece.width, &height) != 0) piece.width = 0;
            pieces.push_back(std::move(piece));
        }
        return pieces;
    }
    int Width(std::string_view text) {
        int width = 0;
        for (const Piece& piece : Pieces(text)) width += piece.width;
        return width;
    }
    // Null when no font at all can be opened.
    TTF_Font* Own() { return Opened(fonts_.Coverage().FaceOf(font_)); }

private:
    TTF_Font* Opened(const FontFace& face) {
        auto [it, added] = opened_.try_emplace(&face, nullptr);
        if (added) it->second = fonts_.Get(face, pixelSize_);
        return it->second;
    }

    FontLibrary& fonts_;
    const FontRef& font_;
    int pixelSize_;
    std::map<const FontFace*, TTF_Font*> opened_;
};

// The height of a line, and where its baseline sits, for the faces a text uses: a line holds
// the tallest of them.
struct LineBox {
    int ascent = 0;
    int skip = 0;
};

LineBox LineBoxOf(SizedFonts& fonts, const std::vector<std::string>& lines) {
    TTF_Font* own = fonts.Own();
    LineBox box{TTF_FontAscent(own), TTF_FontLineSkip(own)};
    int descent = -TTF_FontDescent(own);
    for (const std::string& line : lines)
        for (const auto& piece : fonts.Pieces(line)) {
            box.ascent = std::max(box.ascent, TTF_FontAscent(piece.font));
            descent = std::max(descent, -TTF_FontDescent(piece.font));
            box.skip = std::max(box.skip, TTF_FontLineSkip(piece.font));
        }
    box.skip = std::max(box.skip, box.ascent + descent);
    return box;
}

struct Layout {
    std::vector<std::string> lines;
    LineBox line;
    int width = 0;
    int height = 0;
    bool wordBroken = false;
};

Layout LayOut(SizedFonts& fonts, const Text& text, int boxWidth) {
    Layout layout;
    auto measure = [&fonts](std::string_view piece) { return fonts.Width(piece); };
    layout.lines = BreakLines(text.text, text.wrap ? std::max(1, boxWidth) : 1 << 30, measure, &layout.wordBroken);
    for (const std::string& line : layout.lines) layout.width = std::max(layout.width, fonts.Width(line));
    layout.line = LineBoxOf(fonts, layout.lines);
    layout.height = static_cast<int>(layout.lines.size()) * layout.line.skip;
    return layout;
}

// Draws one line's runs side by side, their baselines level.
void DrawLine(SizedFonts& fonts, const std::string& line, const LineBox& box, int x, int top, SDL_Surface* block) {
    const SDL_Color white{255, 255, 255, 255};
    for (const auto& piece : fonts.Pieces(line)) {
        if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), white)) {
            SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, top + box.ascent - TTF_FontAscent(piece.font), drawn->w, drawn->h};
            SDL_BlitSurface(drawn, nullptr, block, &at);
            SDL_FreeSurface(drawn);
        }
        x += piece.width;
    }
}

}  // namespace

TextTextures::Rendered TextTextures::Render(const Text& text, int pixelSize, int boxWidth, int boxHeight) {
    Rendered rendered;
    if (text.text.empty() || pixelSize <= 0) return rendered;
    const int smallest = std::max(4, static_cast<int>(pixelSize * std::clamp(text.shrinkToFit, 0.1f, 1.0f)));
    // Try the asked size first, then smaller ones until the text fits its box without
    // breaking a word in two.
    std::optional<SizedFonts> fonts;
    Layout layout;
    for (int size = pixelSize;; size = std::max(smallest, size * 9 / 10)) {
        fonts.emplace(fonts_, text.font, size);
        if (!fonts->Own()) return rendered;
        layout = LayOut(*fonts, text, boxWidth);
        const bool fits = layout.height <= boxHeight && layout.width <= std::max(boxWidth, 1) && !layout.wordBroken;
        if (fits || size == smallest) break;
    }
    if (layout.width <= 0 || layout.height <= 0) return rendered;

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return rendered;
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    const Horizontal horizontal = HorizontalOf(text.alignment);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i];
        if (line.empty()) continue;
        const int width = fonts->Width(line);
        const int x = horizontal == Horizontal::Left    ? 0
                      : horizontal == Horizontal::Right ? layout.width - width
                                                        : (layout.width - width) / 2;
        DrawLine(*fonts, line, layout.line, x, static_cast<int>(i) * layout.line.skip, block);
    }
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, block);
    rendered.width = block->w;
    rendered.height = block->h;
    SDL_FreeSurface(block);
    if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    return rendered;
}

void TextTextures::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUse > kFramesKept) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
