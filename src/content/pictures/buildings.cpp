/*
 * Paints a small house into a box on the canvas, with sizes taken as fractions of that box so one
 * style works at many scales. BoardHouse picks a preset of colours, shapes and extras, and
 * DrawHouse turns such a preset into canvas calls. Order matters, since later paint covers earlier
 * paint: shadow, chimney, walls, door, windows, roof, then awning and flowers. The two unfinished
 * stages use the same ground line and wall width but return early, so a house keeps its footprint
 * while it is built. Y grows downward, so heights are subtracted from the ground line.
 */
#include "content/pictures/buildings.h"

#include "content/pictures/palette.h"

namespace sandtown::content::art {
namespace {

void OutlinedPolygon(Canvas& c, const std::vector<Vec2>& pts, const Paint& fill, float ink) {
    c.Outlined(BoundsOf(pts), [&](Vec2 p) { return sdf::Polygon(p, pts); }, fill, pal::kInk, ink);
}

// The outline is added outside the box, so the painted result is wider by ink on every side and
// neighbouring parts must leave room for it.
void OutlinedBox(Canvas& c, Box b, float radius, const Paint& fill, float ink) {
    c.Outlined(b, [&](Vec2 p) { return sdf::RoundBox(p, b, radius); }, fill, pal::kInk, ink);
}

// A round window needs a square box, because half the width is used as the corner radius. The bars
// end on the box edge and their round caps reach 0.4 ink further, which disappears into the
// ink-wide outline.
void Window(Canvas& c, Box b, float ink, bool round) {
    const float r = round ? b.W() * 0.5f : b.W() * 0.12f;
    OutlinedBox(c, b, r, Paint::Linear({b.x0, b.y0}, pal::kGoldLight, {b.x1, b.y1}, pal::kGold), ink);
    const Vec2 m = b.Centre();
    c.Line({m.x, b.y0}, {m.x, b.y1}, ink * 0.8f, pal::kInk);
    if (!round) c.Line({b.x0, m.y}, {b.x1, m.y}, ink * 0.8f, pal::kInk);
}

}  // namespace

HouseStyle BoardHouse(int index) {
    HouseStyle s;
    // Indexes wrap, so 9 gives the same house as 1. A negative index that is not a multiple of
    // eight has a negative remainder and lands in the default case.
    switch (index % 8) {
        case 0:
            // The braced assignment replaces the whole struct and puts unnamed fields back to
            // their defaults, so it has to come before the single field settings in each case.
            s = {pal::kCream, pal::kRoofRed, pal::kWood};
            s.chimney = true;
            break;
        case 1:
            s = {pal::kSandLight, pal::kRoofBlue, pal::kWoodDark};
            // This shows only because the roof shape stays at its default, Gable; the other roofs
            // do not look at the flag.
            s.roundWindow = true;
            s.doorAt = -0.45f;
            s.windows = 1;
            break;
        case 2:
            s = {Rgb(0xc98e5c), pal::kRoofGreen, pal::kWoodDark};
            s.wallPattern = Wall::Logs;
            s.flowers = true;
            s.doorAt = 0.4f;
            s.windows = 1;
            break;
        case 3:
            s = {pal::kStone, Rgb(0xa4403a), pal::kWood};
            s.roofShape = RoofShape::Hip;
            s.wallPattern = Wall::Stones;
            s.height = 0.46f;
            s.width = 0.58f;
            break;
        case 4:
            s = {pal::kCream, pal::kGold, pal::kRoofBlue};
            s.roofShape = RoofShape::Dome;
            s.width = 0.54f;
            s.height = 0.36f;
            s.windows = 2;
            break;
        case 5:
            s = {Rgb(0xf1d7ae), pal::kRoofBlue, pal::kRoofRed};
            s.roofShape = RoofShape::Cone;
            s.width = 0.40f;
            s.height = 0.50f;
            s.windows = 1;
            break;
        case 6:
            s = {pal::kCream, Rgb(0xd9a94e), pal::kGreen};
            s.roofShape = RoofShape::Thatch;
            s.width = 0.70f;
            s.height = 0.34f;
            s.flowers = true;
            s.doorAt = -0.3f;
            break;
        default:
            s = {Rgb(0xf4c6a8), Rgb(0xb5533c), pal::kWoodDark};
            s.roofShape = RoofShape::Flat;
            s.wallPattern = Wall::Bricks;
            s.awning = true;
            s.height = 0.44f;
            s.width = 0.64f;
            break;
    }
    return s;
}

void DrawHouse(Canvas& c, Box area, const HouseStyle& s, BuildStage stage) {
    const float W = area.W(), H = area.H();
    // The floor keeps outlines visible on small pictures: below a width of about 47 pixels, 0.032
    // W would be thinner than 1.5.
    const float ink = std::max(1.5f, W * 0.032f);
    const float cx = area.Centre().x;
    // The gap under the ground line holds the shadow. In a 100 by 100 area the shadow ends 0.96 +
    // 7 = 7.96 pixels below the ground line, just inside the 8 left here.
    const float base = area.y1 - H * 0.08f;
    // This is half the wall width, and the walls come out 1.12 times s.width wide. The default
    // 0.62 gives 0.347 W here and 0.694 W in all, leaving about 0.153 W on either side for the
    // eaves.
    const float hw = W * s.width * 0.56f;
    const float wallTop = base - H * s.height;
    const Box walls{cx - hw, wallTop, cx + hw, base};

    c.Ellipse({cx, base + ink * 0.3f}, hw + W * 0.1f, H * 0.07f, pal::kShadow);

    if (stage == BuildStage::Foundation) {
        // A stone footing, a few stacked planks and pegs with string.
        OutlinedBox(c, {walls.x0, base - H * 0.08f, walls.x1, base}, ink, pal::kStone, ink);
        // Three joints at the quarter points split the footing into four blocks.
        for (int i = 1; i < 4; ++i) {
            const float x = walls.x0 + walls.W() * i / 4.0f;
            c.Line({x, base - H * 0.08f}, {x, base}, ink * 0.6f, pal::kStoneDark);
        }
        for (float side : {-1.0f, 1.0f}) {
            const float x = cx + side * (hw - ink);
            c.Line({x, base - H * 0.08f}, {x, base - H * 0.30f}, ink * 1.4f, pal::kWoodDark);
        }
        // The string ends at the same x as the two pegs and sits 0.03 H below their tops, so it
        // looks tied on.
        c.Line({walls.x0 + ink, base - H * 0.27f}, {walls.x1 - ink, base - H * 0.27f}, ink * 0.5f, pal::kCream);
        OutlinedBox(c, {cx - hw * 0.5f, base - H * 0.16f, cx + hw * 0.3f, base - H * 0.11f}, ink * 0.5f, pal::kWood,
                    ink * 0.7f);
        return;
    }

    // Half-built walls get 0.6 of the finished height, so 0.42 H becomes 0.252 H. wallTop keeps
    // the finished height, and the scaffold below is measured from it.
    const bool half = stage == BuildStage::HalfBuilt;
    // Half-built walls stand at half height with a scaffold pole and no roof yet.
    const Box shownWalls = half ? Box{walls.x0, base - H * s.height * 0.6f, walls.x1, base} : walls;

    // The chimney goes down before the roof, which then hides its foot and leaves the top sticking
    // out above the slope. Half-built houses skip it because they have no roof to cover that foot.
    if (s.chimney && !half) {
        const Box ch{cx + hw * 0.35f, wallTop - H * 0.30f, cx + hw * 0.62f, wallTop};
        OutlinedBox(c, ch, ink * 0.5f, pal::kStoneDark, ink);
    }

    OutlinedBox(c, shownWalls, ink * 0.6f, s.wall, ink);
    // Wall texture, kept inside the walls.
    const Box inner = shownWalls.Inset(ink * 0.5f);
    // Deriving the line colour from the wall keeps the texture visible but quiet on any wall
    // colour. The inset of half an ink above leaves room for the round line caps, which reach at
    // most 0.25 ink past their ends.
    const Color line = WithAlpha(Shade(s.wall, -0.25f), 0.7f);
    switch (s.wallPattern) {
        case Wall::Logs:
            for (float y = inner.y0 + H * 0.07f; y < inner.y1; y += H * 0.07f)
                c.Line({inner.x0, y}, {inner.x1, y}, ink * 0.5f, line);
            break;
        case Wall::Stones:
        case Wall::Bricks: {
            // One row height sets the whole pattern, as blocks are two rows wide.
            const float rowH = H * (s.wallPattern == Wall::Stones ? 0.08f : 0.055f);
            int row = 0;
            for (float y = inner.y0 + rowH; y < inner.y1; y += rowH, ++row) {
                c.Line({inner.x0, y}, {inner.x1, y}, ink * 0.4f, line);
                // Odd rows start one row height earlier, which shifts their joints by half a
                // block. With H = 100, bricks have rows of 5.5, so row 0 has joints at 11 and 22
                // and row 1 at 5.5 and 16.5.
                for (float x = inner.x0 + (row % 2 ? rowH : rowH * 2.0f); x < inner.x1; x += rowH * 2.0f)
                    c.Line({x, y - rowH}, {x, y}, ink * 0.4f, line);
            }
            break;
        }
        case Wall::Plain:
            c.Rect({inner.x0, inner.y1 - H * 0.05f, inner.x1, inner.y1}, WithAlpha(Shade(s.wall, -0.15f), 0.8f));
            break;
    }

    // The door, always from the ground.
    const float dw = W * 0.15f, dh = H * (half ? 0.2f : 0.24f);
    // doorAt moves the door's centre over the range that keeps it on the wall, so at -1 or 1 its
    // edge stops one ink short of the corner. With W = 100 and the default width that range is 24
    // pixels each way, and -0.45 puts the centre 10.8 left of the middle.
    const float dx = cx + s.doorAt * (hw - dw * 0.5f - ink) - dw * 0.5f;
    {
        const Box door{dx, base - dh, dx + dw, base};
        // The distance is that of a box reaching dw below the ground, while the bounds stop at the
        // door. The lower rounded corners are cut off, which leaves an arched top and a flat foot.
        c.Outlined(
            door, [&](Vec2 p) { return sdf::RoundBox(p, {door.x0, door.y0, door.x1, door.y1 + dw}, dw * 0.5f); },
            Paint::Linear({door.x0, door.y0}, Shade(s.door, 0.15f), {door.x0, door.y1}, Shade(s.door, -0.2f)), pal::kInk,
            ink);
        c.Rect({door.x0 - ink, door.y1 - ink * 0.2f, door.x1 + ink, door.y1 + ink}, pal::kInk);
        c.Circle({door.x1 - dw * 0.25f, door.y0 + dh * 0.58f}, ink * 0.45f, pal::kGoldLight);
    }

    if (!half) {
        // Windows either side of the door, where the door leaves room.
        const float ws = W * 0.12f;
        const float wy = wallTop + H * s.height * 0.25f;
        std::vector<float> spots;
        // A single window goes to the side away from the door, and a centred door counts as left,
        // so the window goes right. For two windows in the default style at W = 100, the gap to
        // the door is 6.6 pixels, just enough for both 3.2 outlines.
        if (s.windows == 1) spots = {s.doorAt <= 0.0f ? 0.5f : -0.5f};
        else spots = {-0.58f, 0.58f};
        // A cone roof overrides both choices above with one middle window, whatever windows and
        // doorAt say.
        if (s.roofShape == RoofShape::Cone) spots = {0.0f};
        for (float at : spots) {
            const float x = cx + at * hw;
            if (s.roofShape == RoofShape::Cone) Window(c, {x - ws * 0.5f, wy - H * 0.02f, x + ws * 0.5f, wy + ws * 1.2f}, ink, false);
            else Window(c, {x - ws * 0.5f, wy, x + ws * 0.5f, wy + ws}, ink, false);
        }
    }

    if (half) {
        // Scaffolding and a stack of bricks.
        for (float side : {-1.0f, 1.0f}) {
            const float x = cx + side * (hw + ink * 0.4f);
            c.Line({x, base}, {x, wallTop - H * 0.08f}, ink * 1.1f, pal::kWood);
        }
        c.Line({cx - hw - ink, wallTop + H * 0.02f}, {cx + hw + ink, wallTop + H * 0.02f}, ink * 1.1f, pal::kWood);
        c.Line({cx - hw, base - H * 0.02f}, {cx + hw * 0.2f, wallTop + H * 0.02f}, ink * 0.8f, pal::kWoodDark);
        // The bricks rest on the crossbeam, so their height must move together with it.
        OutlinedBox(c, {cx + hw * 0.25f, wallTop - H * 0.05f, cx + hw * 0.75f, wallTop - H * 0.0f}, ink * 0.3f, pal::kRoofRed,
                    ink * 0.6f);
        // Leaving here also skips the awning and the flowers, which belong to finished houses.
        return;
    }

    // The roof.
    const float over = W * 0.07f;
    // The gradient covers the 0.3 H above the walls. Paint clamps outside that span, so the tip of
    // the taller cone simply keeps the lightest shade.
    const Paint roofPaint = Paint::Linear({cx, wallTop - H * 0.3f}, Shade(s.roof, 0.18f), {cx, wallTop}, Shade(s.roof, -0.12f));
    switch (s.roofShape) {
        case RoofShape::Gable: {
            const float apex = wallTop - H * 0.30f;
            OutlinedPolygon(c, {{cx - hw - over, wallTop + H * 0.02f}, {cx, apex}, {cx + hw + over, wallTop + H * 0.02f}},
                            roofPaint, ink);
            if (s.roundWindow) Window(c, Around({cx, wallTop - H * 0.09f}, W * 0.055f, W * 0.055f), ink * 0.8f, true);
            else c.Line({cx - hw * 0.45f, wallTop - H * 0.08f}, {cx + hw * 0.45f, wallTop - H * 0.08f}, ink * 0.5f,
                        WithAlpha(Shade(s.roof, -0.3f), 0.6f));
            break;
        }
        case RoofShape::Hip:
            OutlinedPolygon(c,
                            {{cx - hw - over, wallTop + H * 0.02f},
                             {cx - hw * 0.45f, wallTop - H * 0.24f},
                             {cx + hw * 0.45f, wallTop - H * 0.24f},
                             {cx + hw + over, wallTop + H * 0.02f}},
                            roofPaint, ink);
            break;
        case RoofShape::Dome: {
            const Vec2 m{cx, wallTop + H * 0.01f};
            const float r = hw + over * 0.4f;
            c.Outlined(
                Around(m, r, r),
                [&](Vec2 p) { return sdf::Intersect(sdf::Ellipse(p, m, r, r * 0.8f), p.y - m.y); }, roofPaint, pal::kInk,
                ink);
            // The ball's centre is written out in both the bounds and the distance, and the two
            // must be changed together.
            c.Outlined(Around({cx, m.y - r * 0.8f - H * 0.03f}, W * 0.03f, W * 0.03f),
                       [&](Vec2 p) { return sdf::Circle(p, {cx, m.y - r * 0.8f - H * 0.03f}, W * 0.025f); },
                       pal::kGoldLight, pal::kInk, ink * 0.8f);
            break;
        }
        case RoofShape::Cone:
            OutlinedPolygon(c, {{cx - hw - over, wallTop + H * 0.02f}, {cx, wallTop - H * 0.36f}, {cx + hw + over, wallTop + H * 0.02f}},
                            roofPaint, ink);
            c.Line({cx, wallTop - H * 0.36f}, {cx, wallTop - H * 0.44f}, ink * 0.7f, pal::kInk);
            c.Polygon({{cx, wallTop - H * 0.44f}, {cx + W * 0.08f, wallTop - H * 0.41f}, {cx, wallTop - H * 0.38f}}, pal::kRed);
            break;
        case RoofShape::Thatch: {
            const float top = wallTop - H * 0.26f;
            // The order of the points matters below: 1 and 2 are the ridge ends, 0 and 3 the
            // eaves.
            std::vector<Vec2> pts{{cx - hw - over, wallTop + H * 0.04f}, {cx - hw * 0.35f, top}, {cx + hw * 0.35f, top},
                                  {cx + hw + over, wallTop + H * 0.04f}};
            c.Outlined(BoundsOf(pts), [&](Vec2 p) { return sdf::Polygon(p, pts) - W * 0.02f; }, roofPaint, pal::kInk, ink);
            for (int i = 1; i < 6; ++i) {
                // Dividing by 6 for i from 1 to 5 spreads five straws evenly and leaves out the
                // sloping edges themselves. The lines then stop 15 percent short of the ridge and
                // the eaves.
                const float t = i / 6.0f;
                const Vec2 a = Lerp(pts[1], pts[2], t);
                const Vec2 b = Lerp(pts[0], pts[3], t);
                c.Line(Lerp(a, b, 0.15f), Lerp(a, b, 0.85f), ink * 0.4f, WithAlpha(Shade(s.roof, -0.35f), 0.6f));
            }
            break;
        }
        case RoofShape::Flat:
            OutlinedBox(c, {cx - hw - over * 0.5f, wallTop - H * 0.07f, cx + hw + over * 0.5f, wallTop + H * 0.02f}, ink * 0.5f,
                        roofPaint, ink);
            break;
    }

    // Coming after the windows lets the awning hang in front of them. On the flat-roofed board
    // house it covers 0.08 H to 0.17 H below the wall top, over windows that begin at 0.11 H and
    // clear of the door at 0.20 H.
    if (s.awning) {
        // A striped shop awning over the door.
        const float y0 = wallTop + H * 0.08f, y1 = y0 + H * 0.09f;
        const float x0 = walls.x0 - over * 0.3f, x1 = walls.x1 + over * 0.3f;
        OutlinedBox(c, {x0, y0, x1, y1}, ink * 0.3f, pal::kCream, ink * 0.8f);
        const int stripes = 5;
        // With an odd number of stripes and a step of two, red lands on stripes 0, 2 and 4, so
        // both ends are red and the cream box shows between.
        for (int i = 0; i < stripes; i += 2) {
            const float a = x0 + (x1 - x0) * i / stripes, b = x0 + (x1 - x0) * (i + 1) / stripes;
            c.Rect({a, y0, b, y1}, pal::kRed, Blend::Atop);
        }
    }
    if (s.flowers) {
        // A window box of flowers under the front.
        const float y = base - H * 0.04f;
        for (int i = 0; i < 4; ++i) {
            const float x = walls.x0 + ink + (i + 0.5f) * (W * 0.065f);
            // Flowers in front of the door are left out. On the thatched board house at W = 100,
            // the last two of the four lie 11.2 and 4.7 from the door's centre, under the limit of
            // 13.5, so two remain.
            if (std::abs(x - (dx + dw * 0.5f)) < dw * 0.9f) continue;
            c.Circle({x, y}, W * 0.03f, i % 2 ? pal::kRed : pal::kGoldLight);
            c.Circle({x, y}, W * 0.012f, pal::kWhite);
        }
    }
}

}  // namespace sandtown::content::art
