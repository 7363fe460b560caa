// A tiny raster canvas: shapes are given as signed distance functions (negative inside), so
// every edge is anti-aliased the same way and shapes combine with min/max.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "content/pictures/color.h"
#include "content/pictures/geometry.h"
#include "engine/resources.h"

namespace sandtown::content::art {

// Normal paints over; Atop paints only where the canvas already has coverage (shading inside a
// shape drawn before); Add brightens (glows); Erase cuts holes.
enum class Blend { Normal, Atop, Add, Erase };

// A solid colour or a two-stop gradient.
class Paint {
public:
    Paint(Color color) : a_(color), b_(color) {}  // NOLINT: a colour is a paint
    static Paint Linear(Vec2 from, Color a, Vec2 to, Color b);
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

    Color At(Vec2 p) const {
        if (kind_ == Kind::Solid) return a_;
        float t;
        if (kind_ == Kind::Linear) t = Dot(p - p0_, axis_);
        else t = Length(p - p0_) * invRadius_;
        return Mix(a_, b_, std::clamp(t, 0.0f, 1.0f));
    }

private:
    enum class Kind { Solid, Linear, Radial };
    Kind kind_ = Kind::Solid;
    Color a_, b_;
    Vec2 p0_{};
    Vec2 axis_{};  // from-to direction divided by its length, squared: t = dot(p - from, axis)
    float invRadius_ = 0.0f;
};

class Canvas {
public:
    Canvas(int width, int height, Color fill = kClear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Box Bounds() const { return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)}; }

    // Paints the shape whose signed distance (in pixels) `distance(Vec2)` gives, over the pixels
    // of `bounds`. `softness` widens the anti-aliased edge, for blurred shapes.
    template <class Distance>
    void Shape(Box bounds, Distance&& distance, const Paint& paint, Blend blend = Blend::Normal,
               float softness = 1.0f) {
        const float reach = 0.5f * softness;
        const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0 - reach)));
        const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0 - reach)));
        const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x1 + reach)));
        const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y1 + reach)));
        const float inv = 1.0f / softness;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float coverage = std::clamp(0.5f - distance(p) * inv, 0.0f, 1.0f);
                if (coverage > 0.0f) Put(x, y, paint.At(p), coverage, blend);
            }
        }
    }

    // The shape filled with `fill` inside an outline of `ink`, `width` pixels wide.
    template <class Distance>
    void Outlined(Box bounds, Distance&& distance, const Paint& fill, Color ink, float width,
                  Blend blend = Blend::Normal) {
        Shape(bounds.Inset(-width), [&](Vec2 p) { return distance(p) - width; }, ink, blend);
        Shape(bounds, distance, fill, blend);
    }

    // The same, with a coverage function (0..1) instead of a distance: for glows and masks.
    template <class Coverage>
    void Cover(Box bounds, Coverage&& coverage, const Paint& paint, Blend blend = Blend::Normal) {
        const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0)));
        const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0)));
        const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x1)));
        const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y1)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float c = std::clamp(coverage(p), 0.0f, 1.0f);
                if (c > 0.0f) Put(x, y, paint.At(p), c, blend);
            }
        }
    }

    // Paints colour(Vec2) over the pixels of `bounds`; its alpha is the coverage.
    template <class ColourAt>
    void Pixels(Box bounds, ColourAt&& colour, Blend blend = Blend::Normal) {
        const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0)));
        const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0)));
        const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x1)));
        const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y1)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Color c = colour(Vec2{x + 0.5f, y + 0.5f});
                if (c.a > 0.0f) Put(x, y, c, 1.0f, blend);
            }
        }
    }

    void Fill(const Paint& paint);
    void Rect(Box box, const Paint& paint, Blend blend = Blend::Normal);
    void RoundRect(Box box, float radius, const Paint& paint, Blend blend = Blend::Normal);
    // A rounded-rectangle outline of `width` pixels, inside the box.
    void RoundRectStroke(Box box, float radius, float width, const Paint& paint, Blend blend = Blend::Normal);
    void Circle(Vec2 centre, float radius, const Paint& paint, Blend blend = Blend::Normal);
    void Ellipse(Vec2 centre, float rx, float ry, const Paint& paint, Blend blend = Blend::Normal);
    void Ring(Vec2 centre, float radius, float width, const Paint& paint, Blend blend = Blend::Normal);
    void Polygon(const std::vector<Vec2>& points, const Paint& paint, Blend blend = Blend::Normal);
    // A thick line with round caps.
    void Line(Vec2 a, Vec2 b, float width, const Paint& paint, Blend blend = Blend::Normal);
    // Connected thick lines with round joins; `closed` joins the last point to the first.
    void Stroke(const std::vector<Vec2>& points, float width, const Paint& paint, Blend blend = Blend::Normal,
                bool closed = false);
    // A soft round light: full `color` at the centre fading to nothing at `radius`.
    void Glow(Vec2 centre, float radius, Color color, Blend blend = Blend::Normal);

    // Calls f(x, y, Color&) with each pixel in straight alpha, for textures and tone changes.
    template <class F>
    void ForEachPixel(F&& f) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                Color c = Get(x, y);
                f(x, y, c);
                Set(x, y, c);
            }
    }

    // Paints another canvas over this one, its top-left at (dx, dy), scaled by `scale`.
    void Draw(const Canvas& layer, float dx = 0.0f, float dy = 0.0f, float opacity = 1.0f, float scale = 1.0f);

    // A copy of the w x h pixels at (x, y).
    Canvas Crop(int x, int y, int w, int h) const;

    Color Get(int x, int y) const;
    void Set(int x, int y, Color straight);

    engine::ImageData ToImage(int sliceBorder = 0) const;

private:
    void Put(int x, int y, Color straight, float coverage, Blend blend);
    // Bilinear read in premultiplied alpha, transparent outside.
    void Sample(float x, float y, float out[4]) const;

    int width_, height_;
    std::vector<float> px_;  // premultiplied RGBA
};

}  // namespace sandtown::content::art
