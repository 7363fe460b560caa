#include "engine/sdl/font_library.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "engine/log.h"

namespace engine::sdl {
namespace {

constexpr const char* kDefaultPattern = "sans-serif";

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("the text engine did not start: ") + TTF_GetError());
    FcInit();
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    TTF_Quit();
}

const FontLibrary::FontFile& FontLibrary::Resolve(const std::string& pattern, const std::string& name) {
    if (auto it = files_.find(pattern); it != files_.end()) return it->second;
    FontFile file;
    if (FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
            FcChar8* path = nullptr;
            FcChar8* family = nullptr;
            int index = 0;
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file.path = reinterpret_cast<char*>(path);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) file.index = index;
            // fontconfig always answers with something; say so when it is not what was asked.
            const std::string wantedFamily = Lowered(pattern);
            bool familyFound = false;
            for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &family) == FcResultMatch; ++n)
                familyFound = familyFound || Lowered(reinterpret_cast<char*>(family)) == wantedFamily;
            if (!familyFound && pattern != kDefaultPattern)
                Log::Warning("font \"" + name + "\" (" + pattern + ") is not installed; using " + file.path);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
    }
    if (file.path.empty()) Log::Error("no font found for \"" + name + "\" (" + pattern + ")");
    return files_.emplace(pattern, file).first->second;
}

std::string FontLibrary::FileOf(const FontRef& font) {
    return font ? Resolve(font->pattern, font->resourceName).path : Resolve(kDefaultPattern, "default").path;
}

_TTF_Font* FontLibrary::Get(const FontRef& font, int pixelSize) {
    const FontFile& file = font ? Resolve(font->pattern, font->resourceName) : Resolve(kDefaultPattern, "default");
    if (file.path.empty()) return font ? Get(nullptr, pixelSize) : nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    const auto key = std::make_tuple(file.path, file.index, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* opened = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    if (!opened) {
        Log::Error("cannot open font " + file.path + ": " + TTF_GetError());
        return font ? Get(nullptr, pixelSize) : nullptr;
    }
    open_.emplace(key, opened);
    return opened;
}

}  // namespace engine::sdl
