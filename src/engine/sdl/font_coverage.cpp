/*
 * Picks an installed face for each character through fontconfig and remembers the answers.
 * FamilyOf turns a font's pattern into a Family with its own face; Draws tries that face first,
 * then the family's remembered fallbacks, then a sorted list of installed fonts. Runs and Missing
 * walk a UTF-8 text and rely on Draws. Faces live in faces_, shared between families, and are
 * handed out as pointers, which stay valid because map entries do not move and none is erased
 * before the destructor.
 */
#include "engine/sdl/font_coverage.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/log.h"
#include "engine/utf8.h"

namespace engine::sdl {
namespace {

constexpr std::string_view kDefaultPattern = "sans-serif";

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Spaces of every width, and the control characters (line breaks, tabs): nothing to draw.
bool IsBlank(char32_t c) {
    return c <= 0x20 || c == 0x7F || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string CodeName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

}  // namespace

// The lists, requests and character sets are plain fontconfig pointers, so they are released by
// hand; each may be null after a failed or unneeded lookup.
FontCoverage::~FontCoverage() {
    for (auto& [pattern, family] : families_) {
        if (family.nearest) FcFontSetDestroy(family.nearest);
        if (family.wanted) FcPatternDestroy(family.wanted);
    }
    for (auto& [face, characters] : faces_)
        if (characters) FcCharSetDestroy(characters);
}

const FontCoverage::KnownFace* FontCoverage::Know(const FcPattern* font) {
    FontFace face;
    FcChar8* path = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch) face.path = reinterpret_cast<char*>(path);
    FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
    // A face met before keeps its entry, so its character set is taken only at the first meeting.
    // FcCharSetCopy gives the entry a reference of its own, which lets the set outlive the
    // pattern: FamilyOf destroys its match after this call.
    auto [it, added] = faces_.try_emplace(std::move(face), nullptr);
    FcCharSet* characters = nullptr;
    if (added && FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch)
        it->second = FcCharSetCopy(characters);
    return &*it;
}

FontCoverage::Family& FontCoverage::FamilyOf(const FontRef& font) {
    const std::string_view asked = font ? std::string_view(font->pattern) : kDefaultPattern;
    if (auto it = families_.find(asked); it != families_.end()) return it->second;
    const std::string pattern(asked);
    const std::string name = font ? font->resourceName : "default";
    // Reading fontconfig's set-up takes a while, so a first screen without texts never pays.
    FcInit();
    Family family;
    family.wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (family.wanted) {
        FcConfigSubstitute(nullptr, family.wanted, FcMatchPattern);
        FcDefaultSubstitute(family.wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, family.wanted, &result)) {
            family.own = Know(match);
            // fontconfig always answers with something; say so when it is not what was asked.
            const std::string wantedFamily = Lowered(pattern);
            bool familyFound = false;
            FcChar8* found = nullptr;
            // A font can carry several family names, so each is compared, without regard to case.
            for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &found) == FcResultMatch; ++n)
                familyFound = familyFound || Lowered(reinterpret_cast<char*>(found)) == wantedFamily;
            if (!familyFound && pattern != kDefaultPattern)
                Log::Warning("font \"" + name + "\" (" + pattern + ") is not installed; using " +
                             family.own->first.path);
            FcPatternDestroy(match);
        }
    }
    if (!family.own) {
        Log::Error("no font found for \"" + name + "\" (" + pattern + ")");
        // An entry with an empty path and no character set is used here, so that own is non-null
        // for the methods that follow it.
        family.own = &*faces_.try_emplace(FontFace{}, nullptr).first;
    }
    return families_.emplace(pattern, std::move(family)).first->second;
}

const FontFace& FontCoverage::FaceOf(const FontRef& font) { return FamilyOf(font).own->first; }

const FontCoverage::KnownFace* FontCoverage::Draws(Family& family, char32_t c) {
    if (family.own->second && FcCharSetHasChar(family.own->second, c)) return family.own;
    if (c < 0x20 || c == 0x7F) return nullptr;  // line breaks and tabs: no face draws them
    // The null goes in before the search, so a character that no font has is remembered too and
    // the list is walked once for it. Know adds to faces_ only, which leaves this iterator valid.
    auto [it, added] = family.fallbacks.try_emplace(c, nullptr);
    if (!added) return it->second;
    if (!family.nearest && family.wanted) {
        FcResult result = FcResultNoMatch;
        family.nearest = FcFontSort(nullptr, family.wanted, FcTrue, nullptr, &result);
    }
    for (int i = 0; family.nearest && i < family.nearest->nfont && !it->second; ++i) {
        const FcPattern* font = family.nearest->fonts[i];
        // Bitmap fonts come in a few sizes only; a text is drawn at any size.
        FcBool scalable = FcTrue;
        FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
        FcCharSet* characters = nullptr;
        if (scalable && FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
            FcCharSetHasChar(characters, c))
            it->second = Know(font);
    }
    // reported_ is shared by the families, so a character missing in two of them is logged once.
    // Blanks fail the test before the insert and stay out of the set.
    if (!it->second && !IsBlank(c) && reported_.insert(c).second)
        Log::Warning("no installed font has the character " + CodeName(c) + "; it shows as a box");
    return it->second;
}

// Cuts only where the face changes. For "ab", then a three-byte character the font lacks but
// another has, then "c", the cuts fall at bytes 2 and 5 and give three runs. The runs point into
// `text`, so the caller must keep its characters alive while it uses them.
std::vector<TextRun> FontCoverage::Runs(const FontRef& font, std::string_view text) {
    Family& family = FamilyOf(font);
    std::vector<TextRun> runs;
    const KnownFace* current = nullptr;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = Utf8CharacterAt(text, at);
        // A space stays in the run it is in, so a line is not cut at every word.
        const bool stays = current && IsBlank(c.code) && current->second && FcCharSetHasChar(current->second, c.code);
        if (!stays) {
            const KnownFace* face = Draws(family, c.code);
            // A line break, or a character without a face, goes to the own face, so no part of the
            // text is left out of the runs.
            if (!face) face = family.own;
            if (face != current) {
                if (current) runs.push_back({&current->first, text.substr(start, at - start)});
                current = face;
                start = at;
            }
        }
        at += c.size;
    }
    // The last run has no change of face after it to close it. An empty text never sets a face and
    // returns no runs.
    if (current) runs.push_back({&current->first, text.substr(start)});
    return runs;
}

std::string FontCoverage::Missing(const FontRef& font, std::string_view text) {
    Family& family = FamilyOf(font);
    std::string missing;
    std::set<char32_t> listed;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = Utf8CharacterAt(text, at);
        if (!IsBlank(c.code) && !Draws(family, c.code) && listed.insert(c.code).second)
            missing += text.substr(at, c.size);
        at += c.size;
    }
    return missing;
}

}  // namespace engine::sdl
