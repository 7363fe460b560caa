// What the driver says of a text's ink is what the renderer draws: the box around the glyphs'
// pixels in a real frame, for texts wrapped, shrunk and aligned every way, in Latin and
// Japanese fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/content.h"
#include "engine/canvas_output.h"
#include "engine/sdl/drawn_texts.h"
#include "engine/sdl/platform.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

// Builds a one-label page for each sample, captures it offscreen and measures the glyphs twice:
// PaintedArea scans the frame's pixels, and DrawnTexts::Of reports the ink for the same label and
// output. The page is plain white and the text black, so a pixel that isn't white belongs to a
// glyph. Both rectangles are in canvas units when compared. Each sample gets its own world and
// platform, so no sample sees another's scene.
struct Sample {
    const char* font;
    const char* text;
    engine::Rect rect;
    int size;
    engine::Text::Align align;
    bool wrap;
};

// The output pixels of `frame` that differ from the white page, as a canvas rectangle.
engine::Rect PaintedArea(const engine::ImageData& frame, const engine::CanvasOutput& output) {
    // The bounds start inside out, so the first painted pixel sets all four; right stays at -1 if
    // the whole frame is white.
    int left = frame.width, top = frame.height, right = -1, bottom = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
            if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    // The bounds name the first and last painted pixels, so the size needs the 1: columns 50 to
    // 489 are 440 pixels wide, and a single pixel is 1 wide, not 0.
    return output.ToCanvas(engine::Rect{static_cast<float>(left), static_cast<float>(top),
                                        static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)});
}

TEST(DrawnTexts, TheInkIsWhereTheRendererDrawsTheGlyphs) {
    using A = engine::Text::Align;
    const Sample samples[] = {
        {"English", "Send Constructors", {100, 300, 880, 200}, 60, A::Centre, true},
        {"English", "Stream Length : 6 ~ 10 and a few more words to wrap", {100, 300, 400, 300}, 48, A::TopLeft, true},
        {"LiberationSans SDF", "Longueur du courant : 6 ~ 10", {100, 300, 300, 70}, 32, A::Right, false},
        {"Japanese", "マナストーンを使用しレベルを上げます。消耗マナストーン：100", {100, 300, 680, 340}, 48, A::BottomRight, true},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.text);
        engine::World world;
        sandtown::content::RegisterGameFonts(world.GetResources());
        engine::Text* text = nullptr;
        // The builder runs when the scene is loaded, not here. It captures `text` and `sample` by
        // reference and leaves the label's component in `text` for the check after the capture.
        world.Scenes().Add("Page", [&](engine::World& w) {
            engine::Object& page = w.CreateObject("Page");
            page.rect = engine::kCanvas;
            page.AddComponent<engine::Image>().color = engine::Color::White();
            engine::Object& label = page.AddChild("Label");
            label.rect = sample.rect;
            text = &label.AddComponent<engine::Text>();
            text->font = w.GetResources().LoadFont(sample.font);
            text->text = sample.text;
            text->fontSize = sample.size;
            text->alignment = sample.align;
            text->wrap = sample.wrap;
            text->color = engine::Color::FromBytes(0, 0, 0);
        });
        world.LoadSceneNow("Page");
        std::string error;
        auto platform = engine::sdl::Platform::Create(world, {.offscreen = true}, error);
        ASSERT_NE(platform, nullptr) << error;
        const engine::ImageData frame = platform->Capture();
        // Made from the captured frame's own size, so that the measured pixels and the reported
        // ink go through the same mapping.
        const engine::CanvasOutput output = engine::CanvasOutput::Of(world, frame.width, frame.height);

        engine::sdl::DrawnTexts drawn;
        const engine::DrawnText said = drawn.Of(*text, output);
        // Fatal, because the checks below dereference the optional ink.
        ASSERT_TRUE(said.ink);
        EXPECT_FALSE(said.lines.empty());
        const engine::Rect painted = PaintedArea(frame, output);
        // Compared exactly, with no tolerance: ink that is one output pixel out on any side fails.
        EXPECT_EQ(said.ink->x, painted.x);
        EXPECT_EQ(said.ink->y, painted.y);
        EXPECT_EQ(said.ink->w, painted.w);
        EXPECT_EQ(said.ink->h, painted.h);
    }
}

}  // namespace
