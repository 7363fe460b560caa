/*
 * Finds the lines and the inked rectangle of a text element by laying it out and drawing it into a
 * memory surface. Of checks that the text shows, places it on the output, takes the measured block
 * from BlockOf, moves its ink to the block's origin, cuts it by the masks above and turns it into
 * canvas units. Blocks are cached by key and hold their ink relative to the block itself, so the
 * position is added afterwards.
 */
#include "engine/sdl/drawn_texts.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/object.h"

namespace engine::sdl {
namespace {

// Enough for every text of a few screens; a long run that asks about ever new texts (counters
// that change) starts again rather than growing.
constexpr std::size_t kBlocksKept = 4096;

// The smallest rectangle of the block's pixels that are not fully clear.
std::optional<Rect> InkOf(SDL_Surface* block) {
    // The bounds start inside out, so the first inked pixel sets all four, and right stays -1 when
    // there is none. Both ends are inclusive: ink from column 3 to column 7 is 7 - 3 + 1 = 5 wide.
    int left = block->w, top = block->h, right = -1, bottom = -1;
    SDL_LockSurface(block);
    for (int y = 0; y < block->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(block->pixels) + static_cast<std::ptrdiff_t>(y) * block->pitch;
        for (int x = 0; x < block->w; ++x) {
            if (row[4 * x + 3] == 0) continue;  // RGBA32: alpha is the fourth byte
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    SDL_UnlockSurface(block);
    if (right < 0) return std::nullopt;
    return Rect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                static_cast<float>(bottom - top + 1)};
}

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that only touch share no area and give none, so a returned rectangle has a
    // positive size.
    if (right <= left || bottom <= top) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace

const DrawnTexts::Block& DrawnTexts::BlockOf(const Text& text, int pixelSize, int boxWidth, int boxHeight) {
    TextBlockKey key = KeyOf(text, pixelSize, boxWidth, boxHeight);
    if (auto it = blocks_.find(key); it != blocks_.end()) return it->second;
    // Clearing ends the life of references returned earlier, so a caller must be done with one
    // block before it asks for the next.
    if (blocks_.size() >= kBlocksKept) blocks_.clear();
    const TextLayout layout = LayOutWithFonts(fonts_, text, pixelSize, boxWidth, boxHeight);
    Block block{layout.lines, layout.width, layout.height, std::nullopt};
    if (SDL_Surface* drawn = DrawTextBlock(fonts_, text, layout)) {
        block.ink = InkOf(drawn);
        SDL_FreeSurface(drawn);
    }
    return blocks_.emplace(std::move(key), std::move(block)).first->second;
}

DrawnText DrawnTexts::Of(const Text& text, const CanvasOutput& output) {
    const Object& object = text.Owner();
    if (!text.Enabled() || !object.ActiveInHierarchy() || text.text.empty() || text.color.a <= 0.0f) return {};
    const TextPlace place = PlaceText(text, object.WorldRect(), object.WorldScale(), output);
    const Block& block = BlockOf(text, place.pixelSize, static_cast<int>(std::lround(place.box.w)),
                                 static_cast<int>(std::lround(place.box.h)));
    DrawnText drawn{block.lines, std::nullopt};
    // Blank text, or a block that could not be drawn, keeps its lines but has no rectangle.
    if (!block.ink) return drawn;
    const Vec2 origin = BlockOrigin(text, place.box, block.width, block.height);
    std::optional<Rect> ink = Rect{origin.x + block.ink->x, origin.y + block.ink->y, block.ink->w, block.ink->h};
    // A mask shows its children only inside its own rectangle.
    for (const Object* above = object.Parent(); above && ink; above = above->Parent())
        if (above->GetComponent<RectMask>()) ink = Intersection(*ink, output.ToOutput(above->WorldRect()));
    if (ink) drawn.ink = output.ToCanvas(*ink);
    return drawn;
}

}  // namespace engine::sdl
