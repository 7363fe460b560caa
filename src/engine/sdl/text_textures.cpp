/*
 * Caches rendered texts by everything their look depends on besides the fonts and the tint. Get
 * marks an entry with the current frame number, and EndFrame advances that number and destroys
 * textures left unused for too long, so it must run once per frame, after the drawing.
 */
#include "engine/sdl/text_textures.h"

#include <SDL.h>

#include "engine/sdl/text_block.h"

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
    TextBlockKey key = KeyOf(text, pixelSize, boxWidth, boxHeight);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUse = frame_;
        return it->second.rendered;
    }
    Rendered rendered = Render(text, pixelSize, boxWidth, boxHeight);
    // Texts that gave no texture are stored too, so an empty or failed one is not laid out again
    // each frame.
    entries_.emplace(std::move(key), Entry{rendered, frame_});
    return rendered;
}

TextTextures::Rendered TextTextures::Render(const Text& text, int pixelSize, int boxWidth, int boxHeight) {
    Rendered rendered;
    const TextLayout layout = LayOutWithFonts(fonts_, text, pixelSize, boxWidth, boxHeight);
    SDL_Surface* block = DrawTextBlock(fonts_, text, layout);
    if (!block) return rendered;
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
        // A text last drawn in frame 10 is kept while the counter is at most 130 and dropped at
        // 131.
        if (frame_ - it->second.lastUse > kFramesKept) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            // erase returns the next entry, so the loop advances by itself only when nothing was
            // removed.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
