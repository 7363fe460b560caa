#include "engine/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/sdl/font_library.h"

namespace engine::sdl {
namespace {

int WrapAlignOf(Text::Align align) {
    switch (align) {
        case Text::Align::TopLeft:
        case Text::Align::Left:
        case Text::Align::BottomLeft: return TTF_WRAPPED_ALIGN_LEFT;
        case Text::Align::TopRight:
        case Text::Align::Right:
        case Text::Align::BottomRight: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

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

TextTextures::Rendered TextTextures::Render(const Text& text, int pixelSize, int boxWidth, int boxHeight) {
    Rendered rendered;
    if (text.text.empty() || pixelSize <= 0) return rendered;
    const SDL_Color white{255, 255, 255, 255};
    const int smallest = std::max(4, static_cast<int>(pixelSize * std::clamp(text.shrinkToFit, 0.1f, 1.0f)));
    SDL_Surface* surface = nullptr;
    // Try the asked size first, then smaller ones until the text fits its box.
    for (int size = pixelSize;; size = std::max(smallest, size * 9 / 10)) {
        TTF_Font* font = fonts_.Get(text.font, size);
        if (!font) return rendered;
        TTF_SetFontWrappedAlign(font, WrapAlignOf(text.alignment));
        if (surface) SDL_FreeSurface(surface);
        const Uint32 wrap = text.wrap ? static_cast<Uint32>(std::max(1, boxWidth)) : 0;
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), white, wrap);
        if (!surface) return rendered;
        const bool fits = surface->h <= boxHeight && surface->w <= std::max(boxWidth, 1);
        if (fits || size == smallest) break;
    }
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    rendered.width = surface->w;
    rendered.height = surface->h;
    SDL_FreeSurface(surface);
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
