// Rendered texts, laid out as engine/text_layout decides and kept while they are drawn.
#pragma once

#include <cstdint>
#include <map>

#include "engine/sdl/text_block.h"
#include "engine/ui.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class FontLibrary;

class TextTextures {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextTextures(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // White text (the caller tints it) laid out for a box of boxWidth x boxHeight pixels.
    Rendered Get(const Text& text, int pixelSize, int boxWidth, int boxHeight);

    // Forgets texts not drawn since the last call; called once per drawn frame.
    void EndFrame();

private:
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUse = 0;
    };
    Rendered Render(const Text& text, int pixelSize, int boxWidth, int boxHeight);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<TextBlockKey, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
