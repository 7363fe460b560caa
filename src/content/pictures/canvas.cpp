/*
 * Rasterises shapes into a float pixel buffer and turns the result into an 8-bit image. The named
 * shapes build a distance function and bounds and hand them to Shape, or to Cover for glows, which
 * clip to the canvas and pass covered pixels to Put for blending. Stroke gathers its coverage
 * first and then uses Put as well, while Draw blends a whole layer by itself. The buffer holds
 * premultiplied colour; Get and Set convert to and from straight alpha. Put, Get and Set do not
 * check coordinates, so callers must stay inside the canvas.
 */
#include "content/pictures/canvas.h"

namespace sandtown::content::art {

Paint Paint::Linear(Vec2 from, Color a, Vec2 to, Color b) {
    Paint paint(a);
    paint.kind_ = Kind::Linear;
    paint.b_ = b;
    paint.p0_ = from;
    const Vec2 d = to - from;
    // Dividing by the squared length makes the dot product in At run from 0 to 1: from (0,0) to
    // (10,0) the axis is (0.1,0), and x = 5 gives 0.5. If both points coincide, the floor avoids a
    // division by zero, the axis is zero and the paint is plain colour a.
    const float len2 = std::max(Dot(d, d), 1e-6f);
    paint.axis_ = d * (1.0f / len2);
    return paint;
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    Paint paint(inner);
    paint.kind_ = Kind::Radial;
    paint.b_ = outer;
    paint.p0_ = centre;
    // A zero radius is raised to a tiny one, so practically everything off the centre gets the
    // outer colour.
    paint.invRadius_ = 1.0f / std::max(radius, 1e-6f);
    return paint;
}

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height * 4) {
    for (size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = fill.r * fill.a;
        px_[i + 1] = fill.g * fill.a;
        px_[i + 2] = fill.b * fill.a;
        px_[i + 3] = fill.a;
    }
}

// Takes a straight colour and blends it into a premultiplied pixel, so the source is multiplied by
// its effective alpha here. White at half coverage over opaque black gives 0.5 in each colour
// channel and alpha 0.5 + 1 * 0.5 = 1.
void Canvas::Put(int x, int y, Color s, float coverage, Blend blend) {
    float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
    const float sa = s.a * coverage;
    switch (blend) {
        case Blend::Normal:
            d[0] = s.r * sa + d[0] * (1.0f - sa);
            d[1] = s.g * sa + d[1] * (1.0f - sa);
            d[2] = s.b * sa + d[2] * (1.0f - sa);
            d[3] = sa + d[3] * (1.0f - sa);
            break;
        // Scaling the source by the existing alpha and leaving that alpha alone keeps shading
        // within what is already painted; a clear pixel stays clear.
        case Blend::Atop: {
            const float da = d[3];
            d[0] = s.r * sa * da + d[0] * (1.0f - sa);
            d[1] = s.g * sa * da + d[1] * (1.0f - sa);
            d[2] = s.b * sa * da + d[2] * (1.0f - sa);
            break;
        }
        // Colour is summed without dimming what lies below, so it can end up larger than the
        // alpha; Get allows for that.
        case Blend::Add:
            d[0] = std::min(1.0f, d[0] + s.r * sa);
            d[1] = std::min(1.0f, d[1] + s.g * sa);
            d[2] = std::min(1.0f, d[2] + s.b * sa);
            d[3] = sa + d[3] * (1.0f - sa);
            break;
        case Blend::Erase:
            // Colour and alpha shrink by the same factor, which keeps the pixel validly
            // premultiplied. Only the alpha of the paint counts here, not its colour.
            for (int i = 0; i < 4; ++i) d[i] *= 1.0f - sa;
            break;
    }
}

// This blends like any other shape, so translucent paint tints the canvas and does not replace it.
void Canvas::Fill(const Paint& paint) { Rect(Bounds(), paint); }

void Canvas::Rect(Box box, const Paint& paint, Blend blend) {
    Shape(box, [&](Vec2 p) { return sdf::Rect(p, box); }, paint, blend);
}

void Canvas::RoundRect(Box box, float radius, const Paint& paint, Blend blend) {
    Shape(box, [&](Vec2 p) { return sdf::RoundBox(p, box, radius); }, paint, blend);
}

void Canvas::RoundRectStroke(Box box, float radius, float width, const Paint& paint, Blend blend) {
    const Box inner = box.Inset(width);
    // Shrinking the radius by the width keeps the band even around corners: radius 10 and width 3
    // give 7 inside. A width above the radius gives square inner corners.
    const float innerRadius = std::max(0.0f, radius - width);
    Shape(
        box,
        [&](Vec2 p) { return sdf::Subtract(sdf::RoundBox(p, box, radius), sdf::RoundBox(p, inner, innerRadius)); },
        paint, blend);
}

void Canvas::Circle(Vec2 c, float r, const Paint& paint, Blend blend) {
    Shape(Around(c, r, r), [&](Vec2 p) { return sdf::Circle(p, c, r); }, paint, blend);
}

void Canvas::Ellipse(Vec2 c, float rx, float ry, const Paint& paint, Blend blend) {
    Shape(Around(c, rx, ry), [&](Vec2 p) { return sdf::Ellipse(p, c, rx, ry); }, paint, blend);
}

// The radius runs along the middle of the band, so radius 10 and width 4 cover distances 8 to 12
// from the centre.
void Canvas::Ring(Vec2 c, float r, float width, const Paint& paint, Blend blend) {
    const float half = width * 0.5f;
    Shape(Around(c, r + half, r + half), [&](Vec2 p) { return std::abs(Length(p - c) - r) - half; }, paint, blend);
}

void Canvas::Polygon(const std::vector<Vec2>& points, const Paint& paint, Blend blend) {
    if (points.size() < 3) return;
    Shape(BoundsOf(points), [&](Vec2 p) { return sdf::Polygon(p, points); }, paint, blend);
}

void Canvas::Line(Vec2 a, Vec2 b, float width, const Paint& paint, Blend blend) {
    const float r = width * 0.5f;
    // The bounds grow by half the width, since the round caps and the sides extend that far beyond
    // the end points.
    Shape(BoundsOf({a, b}, r), [&](Vec2 p) { return sdf::Capsule(p, a, b, r); }, paint, blend);
}

void Canvas::Stroke(const std::vector<Vec2>& points, float width, const Paint& paint, Blend blend, bool closed) {
    if (points.empty()) return;
    const float r = width * 0.5f;
    const size_t n = points.size();
    // Four points make three segments, or four when closed, where the modulo below leads the last
    // point back to the first. A single point becomes one segment from that point to itself.
    const size_t segments = n == 1 ? 1 : (closed ? n : n - 1);
    // Each segment only visits its own pixels; keeping the strongest coverage per pixel makes
    // the joins seamless even for translucent paint.
    const Box all = BoundsOf(points, r + 1.0f);
    const int x0 = std::max(0, static_cast<int>(std::floor(all.x0))), y0 = std::max(0, static_cast<int>(std::floor(all.y0)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(all.x1))), y1 = std::min(height_, static_cast<int>(std::ceil(all.y1)));
    // A stroke wholly off the canvas ends here, before a negative size could reach the buffer
    // below.
    if (x1 <= x0 || y1 <= y0) return;
    const int w = x1 - x0;
    std::vector<float> coverage(static_cast<size_t>(w) * (y1 - y0), 0.0f);
    for (size_t i = 0; i < segments; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % n];
        const Box box = BoundsOf({a, b}, r + 1.0f);
        // Clamping to the stroke's own window, not just to the canvas, keeps the buffer index
        // below in range.
        const int sx0 = std::max(x0, static_cast<int>(std::floor(box.x0))), sy0 = std::max(y0, static_cast<int>(std::floor(box.y0)));
        const int sx1 = std::min(x1, static_cast<int>(std::ceil(box.x1))), sy1 = std::min(y1, static_cast<int>(std::ceil(box.y1)));
        for (int y = sy0; y < sy1; ++y)
            for (int x = sx0; x < sx1; ++x) {
                // Coverage falls from 1 to 0 across one pixel around the edge: a centre 0.25
                // outside it gets 0.25, one exactly on it 0.5.
                const float c = std::clamp(0.5f - (sdf::Segment({x + 0.5f, y + 0.5f}, a, b) - r), 0.0f, 1.0f);
                float& cell = coverage[static_cast<size_t>(y - y0) * w + (x - x0)];
                cell = std::max(cell, c);
            }
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float c = coverage[static_cast<size_t>(y - y0) * w + (x - x0)];
            if (c > 0.0f) Put(x, y, paint.At({x + 0.5f, y + 0.5f}), c, blend);
        }
}

void Canvas::Glow(Vec2 c, float radius, Color color, Blend blend) {
    Cover(
        Around(c, radius, radius),
        [&](Vec2 p) {
            // The falloff is a smoothstep with a flat start and end: half way out gives 0.5, three
            // quarters out about 0.16. The radius must be above zero because it is a divisor.
            const float t = std::max(0.0f, 1.0f - Length(p - c) / radius);
            return t * t * (3.0f - 2.0f * t);
        },
        color, blend);
}

Color Canvas::Get(int x, int y) const {
    const float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
    // Returning early avoids dividing by a zero alpha. The clamp below matters after Add: adding
    // white at 0.5 to white at alpha 0.8 leaves colour 1.0 over alpha 0.9, which would read as
    // 1.11.
    if (d[3] <= 0.0f) return kClear;
    const float inv = 1.0f / d[3];
    return {std::min(1.0f, d[0] * inv), std::min(1.0f, d[1] * inv), std::min(1.0f, d[2] * inv), d[3]};
}

// Overwrites the pixel without blending. With alpha 0 the colour is lost, because it is stored
// multiplied by the alpha.
void Canvas::Set(int x, int y, Color c) {
    float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
    d[0] = c.r * c.a;
    d[1] = c.g * c.a;
    d[2] = c.b * c.a;
    d[3] = c.a;
}

// Whole coordinates mean pixel centres here, so x = 2.25 takes 0.75 of pixel 2 and 0.25 of pixel
// 3. Skipped neighbours still count with their weight as transparent, which softens the border of
// a scaled layer.
void Canvas::Sample(float x, float y, float out[4]) const {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    for (int i = 0; i < 4; ++i) out[i] = 0.0f;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int sx = ix + i, sy = iy + j;
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
            const float w = (i ? fx : 1.0f - fx) * (j ? fy : 1.0f - fy);
            const float* s = &px_[(static_cast<size_t>(sy) * width_ + sx) * 4];
            for (int k = 0; k < 4; ++k) out[k] += s[k] * w;
        }
}

// The scale must be above zero, since its inverse maps canvas pixels back to the layer.
void Canvas::Draw(const Canvas& layer, float dx, float dy, float opacity, float scale) {
    const int x0 = std::max(0, static_cast<int>(std::floor(dx)));
    const int y0 = std::max(0, static_cast<int>(std::floor(dy)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(dx + layer.width_ * scale)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(dy + layer.height_ * scale)));
    const float inv = 1.0f / scale;
    // At whole-pixel offsets and scale 1 the source pixels line up exactly, so they are read
    // directly without filtering.
    const bool aligned = scale == 1.0f && dx == std::floor(dx) && dy == std::floor(dy);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float s[4];
            if (aligned) {
                const float* src = &layer.px_[(static_cast<size_t>(y - static_cast<int>(dy)) * layer.width_ + (x - static_cast<int>(dx))) * 4];
                for (int k = 0; k < 4; ++k) s[k] = src[k];
            } else {
                // The half pixels convert between indexes and centres: with scale 2 and no offset,
                // x = 1 maps to 1.5 * 0.5 - 0.5 = 0.25 in the layer.
                layer.Sample((x + 0.5f - dx) * inv - 0.5f, (y + 0.5f - dy) * inv - 0.5f, s);
            }
            const float sa = s[3] * opacity;
            if (sa <= 0.0f) continue;
            float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
            // The layer is already premultiplied, so its colour takes the opacity alone;
            // multiplying by sa would apply its alpha twice.
            for (int k = 0; k < 3; ++k) d[k] = s[k] * opacity + d[k] * (1.0f - sa);
            d[3] = sa + d[3] * (1.0f - sa);
        }
}

Canvas Canvas::Crop(int x0, int y0, int w, int h) const {
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = x0 + x, sy = y0 + y;
            // The area may reach beyond the canvas; those pixels stay clear, as the new canvas
            // starts out.
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
            for (int k = 0; k < 4; ++k)
                out.px_[(static_cast<size_t>(y) * w + x) * 4 + k] = px_[(static_cast<size_t>(sy) * width_ + sx) * 4 + k];
        }
    return out;
}

engine::ImageData Canvas::ToImage(int sliceBorder) const {
    engine::ImageData image;
    image.width = width_;
    image.height = height_;
    image.sliceBorder = sliceBorder;
    image.rgba.resize(px_.size());
    // Adding a half before the cast rounds to nearest, so 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color c = Get(x, y);
            std::uint8_t* o = &image.rgba[(static_cast<size_t>(y) * width_ + x) * 4];
            // Alpha is written first because the colour bytes test the rounded value: an alpha
            // below about 0.002 rounds to 0 and clears the colour too.
            o[3] = byte(c.a);
            // A fully transparent pixel carries no colour.
            o[0] = o[3] ? byte(c.r) : 0;
            o[1] = o[3] ? byte(c.g) : 0;
            o[2] = o[3] ? byte(c.b) : 0;
        }
    return image;
}

}  // namespace sandtown::content::art
