// Which installed font draws each character of a text. A font keeps the characters it has;
// each one it lacks goes to the installed font that fontconfig ranks nearest to it among those
// that have it. Needs no window: the scripted driver asks it too. Every answer is kept, since a
// text is measured many times while it is laid out.
#pragma once

#include <compare>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui.h"

struct _FcCharSet;
struct _FcFontSet;
struct _FcPattern;

namespace engine::sdl {

// One face of an installed font file.
struct FontFace {
    std::string path;  // "" when no font at all is installed
    int index = 0;     // the face within a collection file
    auto operator<=>(const FontFace&) const = default;
};

// A stretch of a text that one face draws.
struct TextRun {
    const FontFace* face;
    std::string_view text;
};

class FontCoverage {
public:
    FontCoverage() = default;
    ~FontCoverage();
    FontCoverage(const FontCoverage&) = delete;
    FontCoverage& operator=(const FontCoverage&) = delete;

    // The face a font stands for; the default font's for none. A font that is not installed
    // gets one warning and the nearest installed face.
    const FontFace& FaceOf(const FontRef& font);
    // `text` cut into runs that one face each draws, in order. A character that no installed
    // face has stays with the font's own face, which draws it as a box.
    std::vector<TextRun> Runs(const FontRef& font, std::string_view text);
    // The characters of `text` that no installed font has, each once, in the order they come;
    // blanks and line breaks never count. Each such character is logged the first time.
    std::string Missing(const FontRef& font, std::string_view text);

private:
    using KnownFace = std::pair<const FontFace, _FcCharSet*>;  // a face and its characters
    struct Family {
        _FcPattern* wanted = nullptr;   // the request, as fontconfig completed it
        const KnownFace* own = nullptr;
        _FcFontSet* nearest = nullptr;  // installed fonts nearest first, sorted on first need
        std::unordered_map<char32_t, const KnownFace*> fallbacks;
    };

    Family& FamilyOf(const FontRef& font);
    // The face that draws `c` in the family: its own when it has the character. Null when none.
    const KnownFace* Draws(Family& family, char32_t c);
    const KnownFace* Know(const _FcPattern* font);

    std::map<std::string, Family, std::less<>> families_;  // by fontconfig pattern
    std::map<FontFace, _FcCharSet*> faces_;
    std::set<char32_t> reported_;             // characters that no face has, logged already
};

}  // namespace engine::sdl
