// Draws the world's object tree: images, texts, particle puffs, in tree order, through the
// camera's viewport. No scene has drawing code of its own.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/canvas_output.h"
#include "engine/geometry.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/sprite_textures.h"
#include "engine/sdl/text_textures.h"

struct SDL_Renderer;

namespace engine {
class Image;
class Object;
class ParticleSystem;
class Text;
class World;
}  // namespace engine

namespace engine::sdl {

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, World& world);

    void Draw();

    // An output pixel's place on the canvas.
    Vec2 ToCanvas(Vec2 outputPoint) const;

private:
    // What an object's animators and its ancestors' do to it: a scale and translation of
    // canvas points, and an opacity.
    struct Look {
        float scale = 1.0f;
        Vec2 translate;
        float alpha = 1.0f;

        Rect Apply(const Rect& r) const {
            return {scale * r.x + translate.x, scale * r.y + translate.y, scale * r.w, scale * r.h};
        }
    };

    // Drawing goes through the tree twice: once to find the last picture that hides the whole
    // canvas (a curtain, a full-screen page), then to draw from it on. What it hides is never
    // drawn, nor its pictures made, and the frame is the same.
    enum class Pass { FindCover, Paint };

    void DrawObject(const Object& object, Look look);
    // Whether the image, as placed, could hide the whole canvas if its picture is opaque.
    bool CouldCover(const Image& image, const Rect& area, float alpha) const;
    // The first drawing that the last opaque cover among the candidates leaves visible.
    int FirstShownDrawing();
    void DrawImage(const Image& image, const Rect& area, float alpha, bool pressed);
    void DrawText(const Text& text, const Rect& area, float scale, float alpha);
    void DrawParticles(const ParticleSystem& particles, const Rect& area, float alpha);

    SDL_Renderer* renderer_;
    World& world_;
    FontLibrary fonts_;
    SpriteTextures sprites_;
    TextTextures texts_;
    CanvasOutput output_;  // as of the last frame drawn
    Rect canvasClip_;  // the canvas area in whole output pixels
    Pass pass_ = Pass::Paint;
    int drawing_ = 0;       // the drawings of this pass so far, in tree order
    int firstShown_ = 0;    // drawings before this one are hidden
    int insideMasks_ = 0;
    std::vector<std::pair<int, const Image*>> coverCandidates_;
};

}  // namespace engine::sdl
