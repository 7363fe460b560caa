// Fonts by resource, resolved through fontconfig to installed files and opened lazily per size.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/ui.h"

struct _TTF_Font;

namespace engine::sdl {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at a pixel size; the engine's default font for none or a font that is not
    // installed (with one log line per missing font). Null only when no font at all exists.
    _TTF_Font* Get(const FontRef& font, int pixelSize);
    // The file a font resolves to ("" when none).
    std::string FileOf(const FontRef& font);

private:
    struct FontFile {
        std::string path;
        int index = 0;
    };
    const FontFile& Resolve(const std::string& pattern, const std::string& name);

    std::map<std::string, FontFile> files_;                       // by pattern
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> open_;  // by path, index, size
};

}  // namespace engine::sdl
