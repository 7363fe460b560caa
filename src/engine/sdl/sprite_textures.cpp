/*
 * Keeps one texture for each picture name, made on the first Get and held until the cache is
 * destroyed. Failures are kept too, as entries with a null texture, so they are neither retried
 * nor logged again.
 */
#include "engine/sdl/sprite_textures.h"

#include <SDL.h>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine::sdl {

SpriteTextures::~SpriteTextures() {
    for (auto& [name, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

const SpriteTextures::Entry& SpriteTextures::Get(const std::string& name) {
    if (auto it = entries_.find(name); it != entries_.end()) return it->second;
    Entry entry;
    if (const ImageData* image = resources_.FindImage(name); image && image->width > 0 && image->height > 0) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width,
                                          image->height);
        if (entry.texture) {
            // Rows are taken as tightly packed, 4 bytes a pixel, so rgba must hold width * height
            // * 4 bytes.
            SDL_UpdateTexture(entry.texture, nullptr, image->rgba.data(), image->width * 4);
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            entry.width = image->width;
            entry.height = image->height;
            entry.sliceBorder = image->sliceBorder;
            entry.opaque = true;
            // Alpha is every fourth byte, from byte 3. The scan must come before ReleaseImage,
            // after which the pixels are not touched again.
            for (std::size_t alpha = 3; alpha < image->rgba.size() && entry.opaque; alpha += 4)
                entry.opaque = image->rgba[alpha] == 255;
            resources_.ReleaseImage(name);
        } else {
            Log::Error("cannot make a texture for picture \"" + name + "\": " + SDL_GetError());
        }
    } else {
        Log::Warning("no picture named \"" + name + "\"");
    }
    // Map entries do not move when others are added, so the returned reference stays valid across
    // later calls.
    return entries_.emplace(name, entry).first->second;
}

}  // namespace engine::sdl
