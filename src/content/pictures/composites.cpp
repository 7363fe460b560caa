/*
 * Turns stored 8-bit images into float canvases, resamples them and paints them into boxes on a
 * page. GameCells fills its own resource set when constructed and converts a picture with
 * FromImage on each lookup. Place rounds the target box to whole pixels and calls Resized only
 * when the source has another size. Resized asks Taps for one weight table per axis, then applies
 * them in two passes, across and then down.
 */
#include "content/pictures/composites.h"

#include <vector>

#include "content/pictures/families.h"

namespace sandtown::content::art {

Canvas FromImage(const engine::ImageData& image) {
    Canvas c(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The row offset is widened to size_t before multiplying, so a large image cannot
            // overflow int. Each pixel is four bytes.
            const std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            c.Set(x, y, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
    return c;
}

namespace {

// One axis of a box filter: how much of each source pixel falls into each target pixel.
struct Tap {
    int index;
    float weight;
};

// The weights of each target pixel add up to one. Shrinking 128 to 48 gives a step of 2.667, so
// target 0 takes 0.375 of pixels 0 and 1 and 0.25 of pixel 2.
std::vector<std::vector<Tap>> Taps(int from, int to) {
    std::vector<std::vector<Tap>> taps(to);
    const float step = static_cast<float>(from) / to;
    for (int i = 0; i < to; ++i) {
        if (step <= 1.0f) {
            // Stretching: plain linear interpolation between the two nearest pixels.
            const float s = std::clamp((i + 0.5f) * step - 0.5f, 0.0f, from - 1.0f);
            const int k = std::min(static_cast<int>(s), from - 1);
            const float f = s - k;
            taps[i].push_back({k, 1.0f - f});
            if (k + 1 < from) taps[i].push_back({k + 1, f});
            continue;
        }
        const float a = i * step, b = (i + 1) * step;
        for (int k = static_cast<int>(a); k < std::min(from, static_cast<int>(std::ceil(b))); ++k) {
            const float w = std::min(b, k + 1.0f) - std::max(a, static_cast<float>(k));
            if (w > 0.0f) taps[i].push_back({k, w / step});
        }
    }
    return taps;
}

}  // namespace

Canvas Resized(const Canvas& source, int w, int h) {
    const int sw = source.Width(), sh = source.Height();
    // Premultiplied, so transparent pixels lend no colour to their neighbours.
    std::vector<float> src(static_cast<size_t>(sw) * sh * 4);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const Color c = source.Get(x, y);
            float* o = &src[(static_cast<size_t>(y) * sw + x) * 4];
            o[0] = c.r * c.a, o[1] = c.g * c.a, o[2] = c.b * c.a, o[3] = c.a;
        }
    const auto across = Taps(sw, w), down = Taps(sh, h);
    // The halfway image is already w wide but still sh tall.
    std::vector<float> rows(static_cast<size_t>(w) * sh * 4, 0.0f);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < w; ++x)
            for (const Tap& t : across[x])
                for (int k = 0; k < 4; ++k)
                    rows[(static_cast<size_t>(y) * w + x) * 4 + k] += src[(static_cast<size_t>(y) * sw + t.index) * 4 + k] * t.weight;
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float p[4] = {0, 0, 0, 0};
            for (const Tap& t : down[y])
                for (int k = 0; k < 4; ++k) p[k] += rows[(static_cast<size_t>(t.index) * w + x) * 4 + k] * t.weight;
            // Skipping a pixel without alpha also avoids dividing by zero below.
            if (p[3] <= 0.0f) continue;
            const float inv = 1.0f / p[3];
            out.Set(x, y, {std::min(1.0f, p[0] * inv), std::min(1.0f, p[1] * inv), std::min(1.0f, p[2] * inv), std::min(1.0f, p[3])});
        }
    return out;
}

void Place(Canvas& c, const Canvas& source, Box box, float opacity) {
    const int x0 = static_cast<int>(std::lround(box.x0)), y0 = static_cast<int>(std::lround(box.y0));
    // The size comes from the rounded edges, so boxes that share an edge meet exactly: 10.4 to
    // 20.6 becomes 10 to 21, 11 pixels wide. A box thinner than a pixel still gets one.
    const int w = std::max(1, static_cast<int>(std::lround(box.x1)) - x0), h = std::max(1, static_cast<int>(std::lround(box.y1)) - y0);
    if (w == source.Width() && h == source.Height()) c.Draw(source, static_cast<float>(x0), static_cast<float>(y0), opacity);
    else c.Draw(Resized(source, w, h), static_cast<float>(x0), static_cast<float>(y0), opacity);
}

GameCells::GameCells() {
    RegisterBoardPictures(resources_);
    RegisterStreamPictures(resources_);
    RegisterStonePictures(resources_);
    RegisterCoverPictures(resources_);
    RegisterIconPictures(resources_);
    RegisterBadgePictures(resources_);
    RegisterEffectPictures(resources_);
}

Canvas GameCells::operator()(std::string_view name) const {
    const engine::ImageData* image = resources_.FindImage(name);
    return image ? FromImage(*image) : Canvas(1, 1);
}

}  // namespace sandtown::content::art
