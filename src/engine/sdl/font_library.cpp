#include "engine/sdl/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log.h"

namespace engine::sdl {

FontLibrary::FontLibrary() {
    // The text engine counts its starts and stops: each library has its own pair, so that
    // one library's end leaves another's fonts open.
    started_ = TTF_Init() == 0;
    if (!started_) Log::Error(std::string("the text engine did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

_TTF_Font* FontLibrary::Get(const FontFace& face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    if (!face.path.empty() && !unopenable_.contains(face)) {
        const auto key = std::make_tuple(face.path, face.index, pixelSize);
        if (auto it = open_.find(key); it != open_.end()) return it->second;
        if (TTF_Font* opened = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index))
            return open_.emplace(key, opened).first->second;
        Log::Error("cannot open font " + face.path + ": " + TTF_GetError());
        unopenable_.insert(face);
    }
    const FontFace& fallback = coverage_.FaceOf(nullptr);
    return fallback == face ? nullptr : Get(fallback, pixelSize);
}

}  // namespace engine::sdl
