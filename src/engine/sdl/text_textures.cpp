#include "engine/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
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
    Key key{fonts_.FileOf(text.font), text.text, pixelSize, boxWidth, boxHeight, static_cast<int>(text.alignment),
            text.wrap ? 1 : 0};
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

int WidthOf(TTF_Font* font, const std::string& text) {
    int width = 0, height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

struct Layout {
    std::vector<std::string> lines;
    int width = 0;
    int height = 0;
    bool wordBroken = false;
};

Layout LayOut(TTF_Font* font, const Text& text, int boxWidth) {
    Layout layout;
    auto measure = [font](std::string_view piece) { return WidthOf(font, std::string(piece)); };
    layout.lines = BreakLines(text.text, text.wrap ? std::max(1, boxWidth) : 1 << 30, measure, &layout.wordBroken);
    for (const std::string& line : layout.lines) layout.width = std::max(layout.width, WidthOf(font, line));
    layout.height = static_cast<int>(layout.lines.size()) * TTF_FontLineSkip(font);
    return layout;
}

}  // namespace

TextTextures::Rendered TextTextures::Render(const Text& text, int pixelSize, int boxWidth, int boxHeight) {
    Rendered rendered;
    if (text.text.empty() || pixelSize <= 0) return rendered;
    const int smallest = std::max(4, static_cast<int>(pixelSize * std::clamp(text.shrinkToFit, 0.1f, 1.0f)));
    // Try the asked size first, then smaller ones until the text fits its box without
    // breaking a word in two.
    TTF_Font* font = nullptr;
    Layout layout;
    for (int size = pixelSize;; size = std::max(smallest, size * 9 / 10)) {
        font = fonts_.Get(text.font, size);
        if (!font) return rendered;
        layout = LayOut(font, text, boxWidth);
        const bool fits = layout.height <= boxHeight && layout.width <= std::max(boxWidth, 1) && !layout.wordBroken;
        if (fits || size == smallest) break;
    }
    if (layout.width <= 0 || layout.height <= 0) return rendered;

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return rendered;
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    const int skip = TTF_FontLineSkip(font);
    const Horizontal horizontal = HorizontalOf(text.alignment);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), white);
        if (!line) continue;
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        const int x = horizontal == Horizontal::Left    ? 0
                      : horizontal == Horizontal::Right ? layout.width - line->w
                                                        : (layout.width - line->w) / 2;
        SDL_Rect at{x, static_cast<int>(i) * skip, line->w, line->h};
        SDL_BlitSurface(line, nullptr, block, &at);
        SDL_FreeSurface(line);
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
