// Badges of the awakening powers, crowns, the lock and the stage progress houses.
#include <string>

#include "content/pictures/buildings.h"
#include "content/pictures/families.h"
#include "content/pictures/regions.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

// Paints each picture on a 128 by 128 canvas from back to front, so the order of the calls decides
// what covers what. Shapes are distance functions, negative inside: subtracting a number grows a
// shape, adding one shrinks it, and Intersect cuts it. An ink edge is often the same shape painted
// twice, larger in ink and then smaller in colour. The registration at the end ties each painter
// to the name it is looked up by.
constexpr float kInk = 5.0f;

// A medal with a scalloped gold rim around a coloured face.
void Medal(Canvas& c, Color face) {
    const Vec2 m{64, 64};
    // The cosine runs 14 times round the circle, which makes 14 scallops with a radius between
    // 52.5 and 59.5. The gold pass shrinks this by kInk, to 47.5 and 54.5, and so leaves a 5 pixel
    // ink edge.
    auto rim = [&](Vec2 p, float grow) {
        const Vec2 d = p - m;
        const float r = 56.0f + 3.5f * std::cos(std::atan2(d.y, d.x) * 14.0f) + grow;
        return Length(d) - r;
    };
    // Taking 3 from y in the lookup moves the shape 3 pixels down, so the shadow shows below the
    // rim.
    c.Shape(c.Bounds(), [&](Vec2 p) { return rim(p - Vec2{0, 3}, 0); }, pal::kShadow);
    c.Shape(c.Bounds(), [&](Vec2 p) { return rim(p, 0); }, pal::kInk);
    c.Shape(c.Bounds(), [&](Vec2 p) { return rim(p, -kInk); },
            Paint::Linear({0, 8}, pal::kGoldLight, {0, 120}, pal::kGoldDark));
    InkedCircle(c, m, 40, Paint::Radial({52, 46}, 52, Shade(face, 0.25f), Shade(face, -0.2f)), 4);
    c.Ellipse({64, 38}, 24, 9, WithAlpha(pal::kWhite, 0.25f));
}

Canvas Badge(int power) {
    Canvas c(128, 128);
    const Vec2 m{64, 64};
    switch (power) {
        case 1: {  // fatigue halved: a drop, half of it drained
            Medal(c, pal::kGreen);
            const Vec2 d{64, 66};
            Inked(c, Around(d, 24, 30), [&](Vec2 p) { return DropDistance(p, d, 52); }, pal::kCream, 4);
            // p.x - 64 is negative left of the middle, so mana fills the left half and the right
            // half stays cream. The ink line at x = 64 then covers the seam.
            c.Shape(Around(d, 24, 30), [&](Vec2 p) { return sdf::Intersect(DropDistance(p, d, 52), p.x - 64); },
                    pal::kMana);
            c.Line({64, 42}, {64, 90}, 3, pal::kInk);
            break;
        }
        case 2:    // reveal mana tiles: an eye with a mana iris
        case 3: {  // reveal monsters: an eye with a monster iris and horns
            Medal(c, power == 2 ? pal::kManaDeep : pal::kPlum);
            if (power == 3) {
                for (float side : {-1.0f, 1.0f})
                    InkedPolygon(c, {{64 + side * 10, 46}, {64 + side * 26, 26}, {64 + side * 24, 50}}, pal::kGoldLight, 3.5f);
            }
            // The eye is the overlap of two circles of radius 44 whose centres lie 56 apart: it
            // runs from y = 92 - 44 = 48 to y = 36 + 44 = 80 and comes to a point at each side.
            const auto eye = [&](Vec2 p) {
                return sdf::Intersect(sdf::Circle(p, {64, 92}, 44), sdf::Circle(p, {64, 36}, 44));
            };
            Inked(c, Around(m, 36, 22), eye, pal::kWhite, 4);
            const Color iris = power == 2 ? pal::kMana : Rgb(0xe8453a);
            InkedCircle(c, m, 13, iris, 3);
            c.Circle(m, 5.5f, pal::kInk);
            c.Circle(m + Vec2{-4, -4}, 3, pal::kWhite);
            break;
        }
        default: {  // wizard chance: a wizard's hat under a lucky star
            Medal(c, pal::kRed);
            InkedPolygon(c, {{34, 88}, {94, 88}, {72, 58}, {80, 34}, {58, 50}}, Paint::Linear({40, 40}, Rgb(0x3f8be0), {90, 88}, pal::kManaDeep), 4, 1);
            InkedBox(c, {28, 84, 100, 94}, 5, pal::kManaDeep, 4);
            c.Rect({44, 76, 86, 84}, pal::kGold, Blend::Atop);
            InkedPolygon(c, StarPolygon({44, 40}, 12, 5, 5), pal::kGoldLight, 3);
            break;
        }
    }
    return c;
}

// Runs from the lower left over the three tips to the lower right. Crown sets its tip jewels by
// hand 2 pixels above these tips, so a moved tip needs its jewel moved too.
std::vector<Vec2> CrownOutline() {
    return {{18, 98}, {12, 38}, {40, 64}, {64, 24}, {88, 64}, {116, 38}, {110, 98}};
}

Canvas Crown(bool earned) {
    Canvas c(128, 128);
    const auto crown = CrownOutline();
    if (!earned) {
        // Not earned yet: a faint hollow crown.
        c.Shape(BoundsOf(crown, 6), [&](Vec2 p) { return sdf::Polygon(p, crown) - 2; }, WithAlpha(pal::kInk, 0.55f));
        // The ink shape reaches 2 pixels outside the outline and this one stops 3 inside it, which
        // leaves a 5 pixel edge. Both are translucent, so some ink shows through the grey.
        c.Shape(BoundsOf(crown), [&](Vec2 p) { return sdf::Polygon(p, crown) + 3; }, WithAlpha(pal::kGrey, 0.55f));
        c.Rect({14, 100, 114, 112}, WithAlpha(pal::kInk, 0.55f));
        return c;
    }
    c.Ellipse({64, 114}, 50, 8, pal::kShadow);
    InkedPolygon(c, crown, Paint::Linear({0, 24}, pal::kGoldLight, {0, 100}, pal::kGold), kInk, 2);
    // The band starts at y = 92 and hides the crown's lower edge at y = 98, so it has to come
    // after the crown.
    InkedBox(c, {16, 92, 112, 110}, 5, Paint::Linear({0, 92}, pal::kGold, {0, 110}, pal::kGoldDark), kInk);
    for (Vec2 at : {Vec2{12, 36}, Vec2{64, 22}, Vec2{116, 36}}) InkedCircle(c, at, 7, pal::kGoldLight, 4);
    InkedCircle(c, {64, 74}, 9, pal::kRed, 3.5f);
    InkedCircle(c, {38, 80}, 6, pal::kMana, 3);
    InkedCircle(c, {90, 80}, 6, pal::kMana, 3);
    c.Polygon({{24, 44}, {30, 50}, {30, 88}, {24, 88}}, WithAlpha(pal::kWhite, 0.45f));
    return c;
}

Canvas Lock() {
    Canvas c(128, 128);
    c.Ellipse({64, 118}, 38, 6, pal::kShadow);
    // The shackle, then the body over its feet.
    c.Shape({24, 6, 104, 70}, [](Vec2 p) { return sdf::Intersect(std::abs(sdf::Circle(p, {64, 44}, 26)) - 10, p.y - 62); },
            pal::kInk);
    // The absolute value turns the circle into a ring around radius 26. Half-width 10 in ink and
    // 5.5 in metal leave 4.5 pixels of ink on each side. Both are cut at y = 62, and the body,
    // which starts at y = 56, hides the cut.
    c.Shape({24, 6, 104, 70}, [](Vec2 p) { return sdf::Intersect(std::abs(sdf::Circle(p, {64, 44}, 26)) - 5.5f, p.y - 62); },
            Paint::Linear({40, 0}, Rgb(0xe4ddd2), {90, 0}, pal::kGreyDark));
    InkedBox(c, {22, 56, 106, 114}, 14, Paint::Linear({0, 56}, pal::kGoldLight, {0, 114}, pal::kGoldDark), kInk);
    c.RoundRect({30, 62, 98, 70}, 4, WithAlpha(pal::kWhite, 0.4f));
    c.Circle({64, 80}, 8, pal::kInk);
    c.Polygon({{59, 82}, {69, 82}, {67, 100}, {61, 100}}, pal::kInk);
    return c;
}

// Takes the shape from the table and only the roof and wall colours from the region; the rest of
// the style is BoardHouse's. Chapter 3 gets shape 4, and chapter 7 would wrap round to shape 0.
// The chapter must be 1 or more, as 0 would index the table at -1.
HouseStyle RegionHouse(int chapter) {
    static constexpr int kShape[] = {0, 1, 4, 2, 5, 3};
    HouseStyle s = BoardHouse(kShape[(chapter - 1) % 6]);
    s.roof = RegionOf(chapter).roof;
    s.wall = RegionOf(chapter).wall;
    return s;
}

Canvas StageHouse(int chapter, int stage) {
    Canvas c(128, 128);
    const Region& rg = RegionOf(chapter);
    // A little mound of the region's ground.
    c.Shape({4, 84, 124, 126}, [](Vec2 p) { return sdf::Intersect(sdf::Ellipse(p, {64, 112}, 58, 22), p.y - 120); },
            pal::kInk);
    // This ellipse is 4 pixels smaller each way and is cut 4 pixels higher than the ink one, so an
    // even edge remains. The accent after it is cut at y = 100 and colours only the top of the
    // mound.
    c.Shape({8, 88, 120, 122}, [](Vec2 p) { return sdf::Intersect(sdf::Ellipse(p, {64, 112}, 54, 18), p.y - 116); },
            Paint::Linear({0, 94}, rg.soilLight, {0, 118}, rg.soil));
    c.Shape({10, 90, 118, 104}, [](Vec2 p) { return sdf::Intersect(sdf::Ellipse(p, {64, 112}, 52, 16), p.y - 100); },
            rg.accent);
    // Stage 0 shows the foundation, 1 the half-built house, and any other number the finished one.
    const BuildStage built = stage == 0 ? BuildStage::Foundation : stage == 1 ? BuildStage::HalfBuilt : BuildStage::Finished;
    DrawHouse(c, {6, 4, 122, 112}, RegionHouse(chapter), built);
    return c;
}

}  // namespace

// The painters capture their numbers by value because they run after the loops have ended. The
// name carries the same numbers: "StageHouse3_1" is the half-built house of chapter 3.
void RegisterBadgePictures(engine::Resources& r) {
    for (int power = 1; power <= 4; ++power)
        r.AddImage("Badge" + std::to_string(power), [power] { return Badge(power).ToImage(); });
    r.AddImage("Crown", [] { return Crown(true).ToImage(); });
    r.AddImage("CrownEmpty", [] { return Crown(false).ToImage(); });
    r.AddImage("Lock", [] { return Lock().ToImage(); });
    for (int chapter = 1; chapter <= 6; ++chapter)
        for (int stage = 0; stage < 3; ++stage)
            r.AddImage("StageHouse" + std::to_string(chapter) + "_" + std::to_string(stage),
                       [chapter, stage] { return StageHouse(chapter, stage).ToImage(); });
}

}  // namespace sandtown::content::art
