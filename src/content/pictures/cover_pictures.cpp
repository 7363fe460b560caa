// The sand covers that hide the board, one per region, and the frame of the selected cover.
#include <array>
#include <string>

#include "content/pictures/families.h"
#include "content/pictures/ground.h"
#include "content/pictures/noise.h"
#include "content/pictures/palette.h"
#include "content/pictures/regions.h"

namespace sandtown::content::art {
namespace {

// Width in pixels of the raised rim, and also the inset of the face on which ripples and block
// joints are laid out.
constexpr float kBevel = 8.0f;

// Builds the soil and its bevel pixel by pixel, then paints the region's decoration on top. The
// chapter number goes into the noise seeds, so each cover has its own grain and looks the same on
// every run. Most decorations use absolute pixel positions and do not follow a change of kCell.
Canvas SandCover(int chapter) {
    const Region& region = RegionOf(chapter);
    Canvas c(kCell, kCell, region.soil);
    const float n = static_cast<float>(kCell);
    c.ForEachPixel([&](int x, int y, Color& out) {
        const float grain = Fbm(x / 18.0f, y / 18.0f, 40 + chapter, 3);
        Color col = Mix(Shade(region.soil, -0.06f), Shade(region.soilLight, -0.04f), grain);
        col = Scale(col, 0.95f + 0.1f * Hash(x, y, 9 + chapter));
        // The nearest edge decides the bevel: lit from the top left.
        const float px = x + 0.5f, py = y + 0.5f;
        // Distances are taken from the pixel centre, so an outermost pixel is 0.5 from its edge.
        const float left = px, top = py, right = n - px, bottom = n - py;
        const float nearest = std::min({left, top, right, bottom});
        if (nearest < kBevel) {
            // Ties go to the shaded side: the top right corner pixel is 0.5 from both top and
            // right and turns dark. Only the top left corner stays lit along its diagonal.
            const bool lit = (nearest == left || nearest == top) && !(nearest == bottom || nearest == right);
            col = lit ? Mix(col, region.soilLight, 0.75f) : Mix(col, region.soilDark, 0.8f);
            // Brightens the square where the top and left rims meet.
            if ((nearest == top && left < kBevel) || (nearest == left && top < kBevel)) col = Mix(col, pal::kWhite, 0.15f);
        }
        // Pixel distances run 0.5, 1.5, 2.5, so this test catches exactly one ring of pixels. It
        // comes after the bevel so that the dark rim covers both the lit and the shaded sides.
        if (nearest < 1.5f) col = Mix(col, Shade(region.soilDark, -0.3f), 0.8f);
        out = col;
    });
    const Box face{kBevel, kBevel, n - kBevel, n - kBevel};
    const Color dark = WithAlpha(region.soilDark, 0.55f), light = WithAlpha(region.soilLight, 0.8f);
    switch (chapter) {
        case 1:  // sprouts
            for (Vec2 at : {Vec2{34, 40}, Vec2{88, 30}, Vec2{60, 84}, Vec2{98, 96}}) {
                c.Line(at, at + Vec2{-4, -7}, 3.0f, region.accent);
                c.Line(at, at + Vec2{3, -9}, 3.0f, region.accent);
            }
            break;
        case 2:  // rock chips and a crack
            c.Stroke({{22, 70}, {40, 66}, {48, 76}, {66, 72}}, 2.5f, dark);
            for (Vec2 at : {Vec2{84, 40}, Vec2{40, 100}, Vec2{96, 92}}) {
                c.Polygon({at + Vec2{-6, 3}, at + Vec2{-2, -5}, at + Vec2{6, -3}, at + Vec2{5, 4}}, dark);
                c.Polygon({at + Vec2{-5, 1}, at + Vec2{-2, -4}, at + Vec2{4, -3}}, light);
            }
            break;
        case 3:  // wind ripples
            for (float y : {40.0f, 66.0f, 92.0f}) {
                std::vector<Vec2> wave;
                // Adding y to the angle shifts the phase of each ripple, so the three do not run
                // in parallel.
                for (float x = face.x0 + 6; x <= face.x1 - 6; x += 6) wave.push_back({x, y + 4.0f * std::sin(x / 14.0f + y)});
                c.Stroke(wave, 2.5f, dark);
                // The same points moved up three pixels give the light crest above its dark
                // trough.
                for (Vec2& p : wave) p.y -= 3.0f;
                c.Stroke(wave, 1.8f, light);
            }
            break;
        case 4:  // dry cracked earth
            c.Stroke({{20, 44}, {44, 52}, {58, 40}, {80, 48}, {108, 42}}, 2.4f, dark);
            // The cracks join because they repeat each other's points exactly, such as {44, 52}
            // here and {50, 80} below. Moving one point means moving its twin.
            c.Stroke({{44, 52}, {50, 80}, {36, 104}}, 2.4f, dark);
            c.Stroke({{80, 48}, {84, 76}, {108, 92}}, 2.4f, dark);
            c.Stroke({{50, 80}, {84, 76}}, 2.0f, dark);
            break;
        case 5:  // frost and a glint of ice
            c.Line({26, 58}, {58, 26}, 5.0f, WithAlpha(pal::kWhite, 0.45f));
            c.Line({34, 66}, {66, 34}, 2.5f, WithAlpha(pal::kWhite, 0.35f));
            for (Vec2 at : {Vec2{92, 44}, Vec2{44, 96}, Vec2{96, 100}}) {
                c.Line(at + Vec2{-5, 0}, at + Vec2{5, 0}, 2.0f, pal::kWhite);
                c.Line(at + Vec2{0, -5}, at + Vec2{0, 5}, 2.0f, pal::kWhite);
            }
            break;
        default:  // dressed stone blocks
            for (float y : {50.0f, 84.0f}) c.Line({face.x0, y}, {face.x1, y}, 2.5f, dark);
            // Each triple is the x, top and bottom of an upright joint. The ends match the courses
            // at 50 and 84, and the joints are staggered from row to row.
            for (auto [x, y0, y1] : {std::array<float, 3>{64, face.y0, 50}, std::array<float, 3>{40, 50, 84},
                                     std::array<float, 3>{92, 50, 84}, std::array<float, 3>{64, 84, face.y1}})
                c.Line({x, y0}, {x, y1}, 2.5f, dark);
            break;
    }
    return c;
}

Canvas SelectedFrame() {
    Canvas c(kCell, kCell);
    const Box frame = c.Bounds().Inset(5.0f);
    // A halo on both sides of a bright gold band.
    c.Cover(c.Bounds(), [&](Vec2 p) {
        // The absolute distance makes the halo fade equally inward and outward. At 7 pixels from
        // the line k is 0.5, which leaves a strength of 0.2; at 14 it is gone.
        const float d = std::abs(sdf::RoundBox(p, frame.Inset(5.0f), 14.0f));
        const float k = std::max(0.0f, 1.0f - d / 14.0f);
        return k * k * 0.8f;
    }, pal::kGoldLight);
    c.RoundRectStroke(frame, 16.0f, 10.0f, Paint::Linear({0, 0}, pal::kGoldLight, {kCell, kCell}, pal::kGold));
    c.RoundRectStroke(frame.Inset(3.0f), 13.0f, 3.0f, WithAlpha(pal::kWhite, 0.9f));
    c.RoundRectStroke(frame.Inset(-1.5f), 17.0f, 2.0f, WithAlpha(pal::kGoldDark, 0.9f));
    return c;
}

}  // namespace

void RegisterCoverPictures(engine::Resources& r) {
    // The lambda keeps its own copy of the number, so it does not depend on the loop variable. The
    // names run from Sand1 to Sand6, and 6 takes the default decoration.
    for (int chapter = 1; chapter <= 6; ++chapter)
        r.AddImage("Sand" + std::to_string(chapter), [chapter] { return SandCover(chapter).ToImage(); });
    r.AddImage("SandSelected", [] { return SelectedFrame().ToImage(); });
}

}  // namespace sandtown::content::art
