/*
 * Turns the world's active objects into SDL draw calls for one frame and leaves presenting it to
 * the caller. Draw fixes the canvas-to-output mapping and the clip first, since everything after
 * it measures against them, then walks the sorted roots through DrawObject in both passes. The
 * walk hands each child its parent's accumulated Look by value, while the pass, the drawing
 * counter and the mask depth live in members shared by the whole recursion. Pictures and texts
 * come from the two texture caches, which fill as drawings ask for them.
 */
#include "engine/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/text_layout.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine::sdl {
namespace {

// How long a clicked button keeps its pressed look.
constexpr double kPressedSeconds = 0.12;

// Maps 0..1 to 0..255, rounding to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut
// to 255. Values outside the range are clamped first, so the cast cannot wrap.
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_FRect ToFRect(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// A small stable hash, so each puff of a burst keeps its own direction from frame to frame.
float Hash01(std::uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7feb352dU;
    seed ^= seed >> 15;
    seed *= 0x846ca68bU;
    seed ^= seed >> 16;
    // Keeps the low 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>(seed & 0xFFFFFF) / static_cast<float>(0x1000000);
}

}  // namespace

// The SDL renderer is borrowed and must outlive this object, whose caches destroy their textures
// through it. texts_ keeps a reference to fonts_, so fonts_ has to stay declared before it in the
// class.
Renderer::Renderer(SDL_Renderer* renderer, World& world)
    : renderer_(renderer), world_(world), sprites_(renderer, world.GetResources()), texts_(renderer, fonts_) {}

// Uses the mapping of the last Draw, so a point is read against the frame the player actually
// sees; before the first Draw it is the default mapping.
Vec2 Renderer::ToCanvas(Vec2 outputPoint) const { return output_.ToCanvas(outputPoint); }

void Renderer::Draw() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    output_ = CanvasOutput::Of(world_, width, height);
    const Rect& canvasArea = output_.area;

    // The clear covers the whole output, so whatever lies outside the canvas area gets this
    // colour. The clip set next keeps the drawings out of it.
    SDL_SetRenderDrawColor(renderer_, 24, 20, 18, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect clip{static_cast<int>(std::lround(canvasArea.x)), static_cast<int>(std::lround(canvasArea.y)),
                        static_cast<int>(std::lround(canvasArea.w)), static_cast<int>(std::lround(canvasArea.h))};
    SDL_RenderSetClipRect(renderer_, &clip);

    // Kept in the same rounded pixels SDL clips to, because CouldCover must ask whether a picture
    // fills exactly the pixels that can show.
    canvasClip_ = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                   static_cast<float>(clip.h)};

    std::vector<const Object*> roots;
    for (const auto& root : world_.Roots()) roots.push_back(root.get());
    // Higher orders are drawn later and so end up on top. The sort is stable, so roots of equal
    // order keep the world's order and do not swap from frame to frame.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Object* a, const Object* b) { return a->sortingOrder < b->sortingOrder; });
    // The candidates are plain pointers into the tree, valid only while it stays unchanged, so
    // they are collected anew for each frame.
    coverCandidates_.clear();
    for (const Pass pass : {Pass::FindCover, Pass::Paint}) {
        pass_ = pass;
        drawing_ = 0;
        // Runs at the start of the second round, when the first has collected all candidates. With
        // candidates at drawings 3 and 7, an opaque 7 makes painting skip 0 to 6; if only 3 is
        // opaque, it skips 0 to 2.
        firstShown_ = pass == Pass::Paint ? FirstShownDrawing() : 0;
        for (const Object* root : roots) DrawObject(*root, Look{});
    }

    // Lifts the clip so that it does not linger on the shared SDL renderer. The texts age only
    // after painting, once this frame's uses are recorded.
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
}

// Draws an object's own components, then its children over them. Both passes must take the same
// path through here, or the drawing numbers of one would not match the other; nothing may
// therefore change the world or its time between them.
void Renderer::DrawObject(const Object& object, Look look) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const Rect layout = object.WorldRect();
    for (const auto& component : object.Components()) {
        const auto* animator = dynamic_cast<const Animator*>(component.get());
        if (!animator || !animator->Enabled()) continue;
        const AnimatedLook animated = animator->LookAt(world_.Time());
        // Leaves out the children as well, whatever the object's remaining animators say.
        if (animated.hidden) return;
        // Scale around the object's centre, then offset; composed onto what is above.
        const Vec2 centre = layout.Centre();
        const float s = animated.scale;
        // The (1 - s) * centre term keeps the centre in place. From an untouched look with s = 0.5
        // and centre.x = 100, translate.x becomes 50, and 100 maps to 0.5 * 100 + 50 = 100. The
        // step is multiplied by look.scale as it stood before this animator, so the scale must be
        // updated after the translation.
        look.translate = {look.translate.x + look.scale * ((1.0f - s) * centre.x + animated.offset.x),
                          look.translate.y + look.scale * ((1.0f - s) * centre.y + animated.offset.y)};
        look.scale *= s;
        look.alpha *= animated.alpha;
    }
    // Opacity only multiplies on the way down, so nothing below could show either.
    if (look.alpha <= 0.0f) return;

    const Rect area = look.Apply(layout);
    const Object* pressedObject = world_.PressedObject();
    bool pressed = pressedObject == &object;
    // A negative lastClickTime never counts as a click. A click at 5.00 keeps the look until just
    // before 5.12, even if the pointer was released sooner.
    if (const auto* button = object.GetComponent<Button>(); button && button->lastClickTime >= 0.0)
        pressed = pressed || world_.Time() - button->lastClickTime < kPressedSeconds;

    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        const auto* image = dynamic_cast<const Image*>(component.get());
        const auto* text = image ? nullptr : dynamic_cast<const Text*>(component.get());
        const auto* particles = image || text ? nullptr : dynamic_cast<const ParticleSystem*>(component.get());
        if (!image && !text && !particles) continue;
        // Counted before the pass is looked at, so that a component has the same number in both
        // passes. Disabled components and those of other kinds take no number in either.
        const int drawing = drawing_++;
        if (pass_ == Pass::FindCover) {
            if (image && CouldCover(*image, area, look.alpha)) coverCandidates_.emplace_back(drawing, image);
            continue;
        }
        if (drawing < firstShown_) continue;
        if (image) DrawImage(*image, area, look.alpha, pressed);
        // A scaled parent scales its texts too, as it does their rectangles.
        else if (text) DrawText(*text, area, look.scale * object.WorldScale(), look.alpha);
        else DrawParticles(*particles, area, look.alpha);
    }
    // The object's own drawings above were not cut by its mask; only the children are.
    if (object.GetComponent<RectMask>()) {
        // A mask (a scroll view's window, say) shows its children only inside its own rectangle.
        SDL_Rect outer;
        // The clip in force may already be an enclosing mask's, so the new one is the overlap of
        // the two. It is put back after the children, so that later siblings are not cut.
        SDL_RenderGetClipRect(renderer_, &outer);
        const Rect window = output_.ToOutput(area);
        const SDL_Rect own{static_cast<int>(std::lround(window.x)), static_cast<int>(std::lround(window.y)),
                           static_cast<int>(std::lround(window.w)), static_cast<int>(std::lround(window.h))};
        SDL_Rect inner;
        // With no overlap none of the children can show. The clip has not been changed yet, so
        // there is nothing to restore.
        if (!SDL_IntersectRect(&outer, &own, &inner)) return;
        SDL_RenderSetClipRect(renderer_, &inner);
        // A counter rather than a flag, because masks nest: leaving an inner one must still count
        // as inside the outer.
        ++insideMasks_;
        for (const auto& child : object.Children()) DrawObject(*child, look);
        --insideMasks_;
        SDL_RenderSetClipRect(renderer_, &outer);
        return;
    }
    for (const auto& child : object.Children()) DrawObject(*child, look);
}

// Needs no texture, so the first pass loads no pictures. Inside a mask the clip may be smaller
// than the canvas, and a partly filled or see-through image leaves things visible, so these are
// ruled out. An edge that falls a fraction of a pixel short also fails the test, which only costs
// some extra drawing.
bool Renderer::CouldCover(const Image& image, const Rect& area, float alpha) const {
    if (insideMasks_ > 0 || image.sprite.Empty() || image.fill != Image::Fill::None) return false;
    if (Channel(image.color.a * alpha) < 255) return false;
    const Rect out = output_.ToOutput(area);
    return out.x <= canvasClip_.x && out.y <= canvasClip_.y && out.x + out.w >= canvasClip_.x + canvasClip_.w &&
           out.y + out.h >= canvasClip_.y + canvasClip_.h;
}

int Renderer::FirstShownDrawing() {
    // From the top down, so that only pictures that are drawn anyway are made and uploaded.
    for (auto candidate = coverCandidates_.rbegin(); candidate != coverCandidates_.rend(); ++candidate) {
        // Get may upload the picture, and only here is it known whether its pixels are opaque. The
        // search stops at the first that qualifies, so candidates beneath it are not loaded for
        // this.
        const SpriteTextures::Entry& sprite = sprites_.Get(candidate->second->sprite.name);
        if (sprite.texture && sprite.opaque && sprite.sliceBorder == 0) return candidate->first;
    }
    // Without a cover, painting starts at drawing 0 and skips nothing.
    return 0;
}

// Draws in one of four ways: a plain rectangle when no sprite is named, a fan for a radial fill,
// one stretched copy, or nine slices. A sprite without a texture draws nothing.
void Renderer::DrawImage(const Image& image, const Rect& area, float alpha, bool pressed) {
    const float shade = pressed ? 0.78f : 1.0f;
    const Color& c = image.color;
    const float a = c.a * alpha;
    if (a <= 0.0f || area.w <= 0.0f || area.h <= 0.0f) return;
    Rect out = output_.ToOutput(area);

    if (image.sprite.Empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Channel(c.r * shade), Channel(c.g * shade), Channel(c.b * shade), Channel(a));
        const SDL_FRect rect = ToFRect(out);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    const SpriteTextures::Entry& sprite = sprites_.Get(image.sprite.name);
    if (!sprite.texture) return;
    SDL_SetTextureColorMod(sprite.texture, Channel(c.r * shade), Channel(c.g * shade), Channel(c.b * shade));
    SDL_SetTextureAlphaMod(sprite.texture, Channel(a));

    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.fill == Image::Fill::Radial) {
        // A clockwise sweep from the top, drawn as a fan of triangles.
        if (fill <= 0.0f) return;
        // A full circle takes 48 triangles and half of one takes 24; tiny fills still get 3.
        const int segments = std::max(3, static_cast<int>(std::ceil(fill * 48.0f)));
        const SDL_Color tint{255, 255, 255, 255};
        std::vector<SDL_Vertex> vertices;
        // The same u and v place the point in the rectangle and in the picture, so the picture is
        // uncovered without shifting. Angle 0 gives (0.5, 0), the top middle, and a quarter turn
        // gives (1, 0.5), the right edge. The rim is the ellipse inside the rectangle, so the
        // corners stay undrawn.
        auto rim = [&](float angle) {
            const float u = 0.5f + 0.5f * std::sin(angle);
            const float v = 0.5f - 0.5f * std::cos(angle);
            return SDL_Vertex{{out.x + u * out.w, out.y + v * out.h}, tint, {u, v}};
        };
        const SDL_Vertex centre{{out.x + out.w / 2.0f, out.y + out.h / 2.0f}, tint, {0.5f, 0.5f}};
        const float sweep = fill * 2.0f * static_cast<float>(M_PI);
        for (int i = 0; i < segments; ++i) {
            vertices.push_back(centre);
            vertices.push_back(rim(sweep * i / segments));
            vertices.push_back(rim(sweep * (i + 1) / segments));
        }
        SDL_RenderGeometry(renderer_, sprite.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        return;
    }

    // Source and target are cut by the same share, so a partial fill crops the picture and does
    // not squeeze it.
    SDL_Rect source{0, 0, sprite.width, sprite.height};
    if (image.fill == Image::Fill::Horizontal) {
        source.w = static_cast<int>(std::lround(sprite.width * fill));
        out.w *= fill;
    } else if (image.fill == Image::Fill::Vertical) {
        // Keeps the bottom part: at a fill of 0.25, a picture 80 high gives its rows 60 to 79, and
        // the target's top moves down by three quarters of its height.
        const int kept = static_cast<int>(std::lround(sprite.height * fill));
        source.y = sprite.height - kept;
        source.h = kept;
        out.y += out.h * (1.0f - fill);
        out.h *= fill;
    }
    if (source.w <= 0 || source.h <= 0 || out.w <= 0.0f || out.h <= 0.0f) return;

    // A sliced picture that is partly filled is also drawn as one stretched copy.
    if (sprite.sliceBorder <= 0 || image.fill != Image::Fill::None) {
        const SDL_FRect destination = ToFRect(out);
        SDL_RenderCopyF(renderer_, sprite.texture, &source, &destination);
        return;
    }
    // Nine slices: corners keep their size (as drawn at the canvas scale), edges stretch.
    const int b = sprite.sliceBorder;
    const float scale = output_.Scale();
    // Limits the corners to half the target so that opposite ones never overlap. A border of 10 at
    // scale 2 wants 20 pixels; in a target 30 wide it gets 15, and the middle column, now empty,
    // is skipped below.
    const float d = std::min({b * scale, out.w / 2.0f, out.h / 2.0f});
    const int sx[4] = {0, b, sprite.width - b, sprite.width};
    const int sy[4] = {0, b, sprite.height - b, sprite.height};
    const float dx[4] = {out.x, out.x + d, out.x + out.w - d, out.x + out.w};
    const float dy[4] = {out.y, out.y + d, out.y + out.h - d, out.y + out.h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect piece{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const SDL_FRect target{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            if (piece.w > 0 && piece.h > 0 && target.w > 0.0f && target.h > 0.0f)
                SDL_RenderCopyF(renderer_, sprite.texture, &piece, &target);
        }
    }
}

// The block is copied at its own size, without stretching; scaling goes into the pixel size
// PlaceText picks. Colour and opacity are applied to the texture, so a fading text reuses one
// rendering, while each new pixel size or rounded box needs another.
void Renderer::DrawText(const Text& text, const Rect& area, float scale, float alpha) {
    const Color& c = text.color;
    const float a = c.a * alpha;
    if (text.text.empty() || a <= 0.0f) return;
    const TextPlace place = PlaceText(text, area, scale, output_);
    const TextTextures::Rendered rendered = texts_.Get(text, place.pixelSize, static_cast<int>(std::lround(place.box.w)),
                                                       static_cast<int>(std::lround(place.box.h)));
    if (!rendered.texture) return;
    SDL_SetTextureColorMod(rendered.texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(rendered.texture, Channel(a));
    const Vec2 origin = BlockOrigin(text, place.box, rendered.width, rendered.height);
    const SDL_FRect destination{origin.x, origin.y, static_cast<float>(rendered.width),
                                static_cast<float>(rendered.height)};
    SDL_RenderCopyF(renderer_, rendered.texture, nullptr, &destination);
}

void Renderer::DrawParticles(const ParticleSystem& particles, const Rect& area, float alpha) {
    if (!particles.IsPlaying()) return;
    const float age = static_cast<float>(world_.Time() - particles.PlayStartTime());
    // A burst draws nothing before its start or past its lifetime. The last test also keeps a
    // lifetime of zero from reaching the division below.
    if (age < 0.0f || age > particles.lifetime || particles.lifetime <= 0.0f) return;
    const SpriteTextures::Entry& puff = sprites_.Get("Puff");
    const float life = age / particles.lifetime;
    const Vec2 centre = area.Centre();
    const float reach = std::max(area.w, area.h) * 0.9f;
    // Fixed for the whole burst, so the puffs need no stored state: each frame works out their
    // places again from the age alone. The address and start time set apart different systems and
    // successive bursts.
    const auto seed = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&particles) >> 4) ^
                      static_cast<std::uint32_t>(particles.PlayStartTime() * 1000.0);
    for (int i = 0; i < particles.particleCount; ++i) {
        // Each puff takes three seeds in a row, for direction, speed and colour; a fourth random
        // value would need the step of 3 widened.
        const float angle = Hash01(seed + i * 3u) * 2.0f * static_cast<float>(M_PI);
        const float speed = 0.35f + 0.65f * Hash01(seed + i * 3u + 1u);
        const float mix = Hash01(seed + i * 3u + 2u);
        // Out fast, then slowing; growing and fading as it goes.
        const float travel = reach * speed * (1.0f - (1.0f - life) * (1.0f - life));
        const float size = std::max(area.w, area.h) * (0.18f + 0.22f * life) * (0.7f + 0.6f * speed);
        const Rect puffRect{centre.x + std::cos(angle) * travel - size / 2, centre.y + std::sin(angle) * travel - size / 2,
                            size, size};
        const Color& low = particles.startColorMin;
        const Color& high = particles.startColorMax;
        const Color tint{low.r + (high.r - low.r) * mix, low.g + (high.g - low.g) * mix, low.b + (high.b - low.b) * mix,
                         (low.a + (high.a - low.a) * mix) * alpha * (1.0f - life)};
        if (tint.a <= 0.0f) continue;
        const SDL_FRect destination = ToFRect(output_.ToOutput(puffRect));
        // Without the picture, puffs are drawn as plain squares of the same size and tint.
        if (puff.texture) {
            SDL_SetTextureColorMod(puff.texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
            SDL_SetTextureAlphaMod(puff.texture, Channel(tint.a));
            SDL_RenderCopyF(renderer_, puff.texture, nullptr, &destination);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a));
            SDL_RenderFillRectF(renderer_, &destination);
        }
    }
}

}  // namespace engine::sdl
