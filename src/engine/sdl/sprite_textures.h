// Textures of the named pictures, uploaded the first time each is drawn.
#pragma once

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Resources;
}

namespace engine::sdl {

class SpriteTextures {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int sliceBorder = 0;
        bool opaque = false;  // every pixel has full alpha
    };

    SpriteTextures(SDL_Renderer* renderer, const Resources& resources) : renderer_(renderer), resources_(resources) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Null texture for a name no picture has (logged once per name).
    const Entry& Get(const std::string& name);

private:
    SDL_Renderer* renderer_;
    const Resources& resources_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine::sdl
