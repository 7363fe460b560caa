// Installed font faces opened lazily per pixel size, and which face draws which character.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/sdl/font_coverage.h"

struct _TTF_Font;

namespace engine::sdl {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FontCoverage& Coverage() { return coverage_; }
    // A face at a pixel size; the default font's face when this one cannot be opened (with
    // one log line per file). Null only when no font at all can be opened.
    _TTF_Font* Get(const FontFace& face, int pixelSize);

private:
    FontCoverage coverage_;
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> open_;  // by path, index, size
    std::set<FontFace> unopenable_;
    bool started_ = false;
};

}  // namespace engine::sdl
