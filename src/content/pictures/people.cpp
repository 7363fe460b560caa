/*
 * Paints the game's characters from signed-distance shapes: a head with an expression, a bust or a
 * whole standing figure. LookOf supplies a person's colours, and nearly all geometry is a fraction
 * of s, half the width of the face, so one number scales a drawing. The y axis points down and a
 * negative distance means inside. Later paint covers earlier paint, so the order of calls is the
 * depth order and can't be shuffled freely. DrawFigure builds the complete person and finishes
 * with DrawHead, while DrawBust stops at hair, neck and chest and leaves the head to a separate
 * DrawHead call with the same centre and scale.
 */
#include "content/pictures/people.h"

#include <array>

#include "content/pictures/palette.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {

// The table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference.
const Look& LookOf(Person who) {
    // Rows are matched to people by position alone, so they must stay in the order of the Person
    // enum. Within a row the colours are skin, hair, eyes, outfit, darker outfit and accent. In
    // these drawings the accent is read just for Fabien's scarf; the others' trimmings name
    // palette colours directly.
    static const std::array<Look, 7> looks{{
        // Leon: chestnut hair, a green tunic.
        {pal::kSkin, Rgb(0x9a5a2e), Rgb(0x5a3a22), pal::kGreen, pal::kGreenDark, pal::kGoldLight},
        // Fabien: dark hair, a brown mountain jacket and a teal scarf.
        {Rgb(0xf0c8a4), Rgb(0x4e3426), Rgb(0x3e5a4a), Rgb(0x9a6a44), Rgb(0x6e482c), pal::kTeal},
        // Marks: neat grey-black hair, a navy coat over a gold waistcoat.
        {pal::kSkin, Rgb(0x3d3842), Rgb(0x3a3040), Rgb(0x34507a), Rgb(0x22375a), pal::kGold},
        // Arkin: blond under a steel helmet, a red cape.
        {Rgb(0xf4cca8), Rgb(0xe8c060), Rgb(0x3a5a8a), Rgb(0xc9ccd4), Rgb(0x8a8f9e), pal::kRed},
        // Libeka: long lilac hair, a plum robe with gold trim.
        {Rgb(0xfadcc8), Rgb(0xb896da), Rgb(0x7a4aa8), pal::kPlum, Rgb(0x5e3a7e), pal::kGold},
        // Jubel: ash skin, black hair and horns, orange work overalls.
        {Rgb(0xcfc2d8), Rgb(0x2e2a3a), Rgb(0xd03a3a), Rgb(0xe8803a), Rgb(0xb0582a), pal::kCream},
        // The builder: brown hair under a yellow hard hat, a cream shirt.
        {pal::kSkin, Rgb(0x7a4a2a), Rgb(0x4a3020), pal::kCream, pal::kSandDark, pal::kGold},
    }};
    // The subscript isn't range-checked: who must convert to 0 to 6, and a new person needs a new
    // row and a larger array size.
    return looks[static_cast<int>(who)];
}

namespace {

// Outline width grows with the head but never drops below 2, so small portraits keep a visible
// edge. At s = 100 it is 7; at s = 20 the product is 1.4 and the floor of 2 applies.
float Ink(float s) { return std::max(2.0f, s * 0.07f); }

// The hair line above the face: how far down the fringe comes at x (in head units, -1..1).
float Fringe(Person who, float x) {
    // The result is added to the head's centre as a multiple of s, so a larger value brings hair
    // further down the face. For Leon at x = 0 it is about -0.135, or 13.5 pixels above the centre
    // when s is 100. The absolute value of a sine gives rounded locks that meet in sharp points.
    switch (who) {
        case Person::Leon: return -0.2f + 0.22f * std::abs(std::sin(x * 5.5f + 0.3f));   // shaggy bangs
        // The lock is lowest at x = -0.25, where the value is -0.28 + 0.18 = -0.10. It rises
        // evenly to both sides and levels out at -0.28 once x is 0.6 away, at -0.85 and 0.35.
        case Person::Fabien: return -0.28f + 0.3f * std::max(0.0f, 0.6f - std::abs(x + 0.25f));  // a swept lock
        // The jump at x = -0.25, from -0.05 to -0.44, is the parting itself: low hair on the left
        // of the picture, combed-back hair on the right.
        case Person::Marks: return x < -0.25f ? -0.05f : -0.42f + 0.08f * x;                // parted, combed
        case Person::Arkin: return -0.3f + 0.1f * std::abs(std::sin(x * 7.0f));
        // The absolute value of x makes the hair highest in the middle and lets it fall towards
        // both temples, with a small ripple on top.
        case Person::Libeka: return -0.34f + 0.25f * std::abs(x) + 0.06f * std::abs(std::sin(x * 9.0f));  // centre part
        case Person::Jubel: return -0.18f + 0.2f * std::abs(std::sin(x * 6.5f + 1.0f));
        // Serves the Builder, whose hat hides all but the lower edge of this line.
        default: return -0.25f + 0.12f * std::abs(std::sin(x * 6.0f));
    }
}

// Must go down before the ears and face, which then cover its middle and leave a rim of hair. The
// circle has the same centre and radius as the one in FrontHair, so the two outlines meet; change
// them together.
void BackHair(Canvas& c, Vec2 m, float s, const Look& k) {
    Inked(c, Around(m, s * 1.2f, s * 1.2f), [&](Vec2 p) { return sdf::Circle(p, m - Vec2{0, s * 0.1f}, s * 1.1f); },
          Shade(k.hair, -0.1f), Ink(s));
}

// Painted after the eyes and face marks so that the fringe can overlap them.
void FrontHair(Canvas& c, Person who, Vec2 m, float s, const Look& k) {
    const float ink = Ink(s);
    const Vec2 top = m - Vec2{0, s * 0.1f};
    const Paint fill = Paint::Linear({0, m.y - s * 1.2f}, Shade(k.hair, 0.15f), {0, m.y}, Shade(k.hair, -0.05f));
    Inked(c, Around(top, s * 1.25f, s * 1.25f), [&](Vec2 p) {
        // Turns the pixel's x into head units, asks Fringe for the hairline there and keeps the
        // part of the hair circle above it. Intersect takes the larger distance, so a pixel must
        // lie inside both shapes.
        const float fringeY = m.y + s * Fringe(who, (p.x - m.x) / s);
        return sdf::Intersect(sdf::Circle(p, top, s * 1.1f), p.y - fringeY);
    }, fill, ink);
    if (who == Person::Leon || who == Person::Jubel) {
        // Spikes on top.
        for (int i = -2; i <= 2; ++i) {
            // Five spikes fan out from straight up in steps of 0.38 radians. A base spans 0.42,
            // from -0.2 to +0.22, so neighbours overlap slightly and leave no gap. The tip's
            // offset of 0.08 makes them lean to the right.
            const float a = -kPi / 2 + i * 0.38f;
            const std::vector<Vec2> spike{Polar(top, s * 0.9f, a - 0.2f), Polar(top, s * 1.38f, a + 0.08f),
                                          Polar(top, s * 0.9f, a + 0.22f)};
            // All spikes are first laid down in ink, grown by the outline width. Filling them in
            // this same loop would let the next spike's ink run across its neighbour's fill.
            c.Shape(BoundsOf(spike, ink), [&](Vec2 p) { return sdf::Polygon(p, spike) - ink; }, pal::kInk);
        }
        for (int i = -2; i <= 2; ++i) {
            const float a = -kPi / 2 + i * 0.38f;
            const std::vector<Vec2> spike{Polar(top, s * 0.85f, a - 0.2f), Polar(top, s * 1.38f, a + 0.08f),
                                          Polar(top, s * 0.85f, a + 0.22f)};
            // The fill starts deeper, at 0.85 of s instead of 0.9, so it paints over the cap's
            // outline at the root and the spikes grow out of the hair without a line between.
            c.Polygon(spike, fill);
        }
    }
    // A shine band.
    c.Shape(Around(top, s * 1.1f, s * 1.1f), [&](Vec2 p) {
        // The absolute value turns a circle's distance into a ring, here from 0.72 to 0.84 of s.
        // The second circle, up and to the left, keeps just a short arc of it as the highlight.
        return sdf::Intersect(std::abs(sdf::Circle(p, top, s * 0.78f)) - s * 0.06f, sdf::Circle(p, top + Vec2{-s * 0.4f, -s * 0.6f}, s * 0.45f));
    }, WithAlpha(pal::kWhite, 0.35f), Blend::Atop);
}

// Runs last in DrawHead, so hats and horns lie over the hair. Leon, Fabien and Marks fall through
// to the default and stay bareheaded.
void Headwear(Canvas& c, Person who, Vec2 m, float s) {
    const float ink = Ink(s);
    switch (who) {
        case Person::Arkin: {
            // A round steel helmet with a nose guard, a red plume.
            const Vec2 top = m - Vec2{0, s * 0.25f};
            // The plume comes before the helmet. It reaches down to 0.93 of s above the centre
            // while the dome rises to 1.3, so the dome hides its root.
            Inked(c, Around(m - Vec2{0, s * 1.5f}, s * 0.4f, s * 0.5f), [&](Vec2 p) {
                return sdf::Ellipse(p, m - Vec2{0, s * 1.35f}, s * 0.22f, s * 0.42f);
            }, Paint::Linear({0, m.y - s * 1.8f}, pal::kRedLight, {0, m.y - s}, pal::kRed), ink);
            Inked(c, Around(top, s * 1.2f, s * 1.0f), [&](Vec2 p) {
                return sdf::Intersect(sdf::Circle(p, top, s * 1.05f), p.y - (m.y - s * 0.28f));
            }, Paint::Linear({m.x - s, 0}, Rgb(0xeef0f4), {m.x + s, 0}, pal::kGreyDark), ink);
            // The band spans 0.44 to 0.24 of s above the centre and thereby covers the dome's flat
            // cut at 0.28. Move one and the other has to follow.
            InkedBox(c, {m.x - s * 1.12f, m.y - s * 0.44f, m.x + s * 1.12f, m.y - s * 0.24f}, s * 0.08f,
                     Paint::Linear({0, m.y - s * 0.44f}, pal::kGoldLight, {0, m.y - s * 0.24f}, pal::kGoldDark), ink);
            c.Ellipse(top + Vec2{-s * 0.4f, -s * 0.45f}, s * 0.22f, s * 0.12f, WithAlpha(pal::kWhite, 0.6f));
            break;
        }
        case Person::Libeka: {
            // A small royal tiara with a mana gem.
            const float y = m.y - s * 0.86f;
            // The tallest point stands 1.12 of s above the centre, below the hair's top at 1.2, so
            // the tiara sits in the hair instead of floating over it. Small ornaments like this
            // get a thinner outline so that ink doesn't swallow them.
            InkedPolygon(c, {{m.x - s * 0.45f, y + s * 0.12f}, {m.x - s * 0.3f, y - s * 0.1f}, {m.x - s * 0.15f, y + s * 0.02f},
                             {m.x, y - s * 0.26f}, {m.x + s * 0.15f, y + s * 0.02f}, {m.x + s * 0.3f, y - s * 0.1f},
                             {m.x + s * 0.45f, y + s * 0.12f}},
                         Paint::Linear({0, y - s * 0.26f}, pal::kGoldLight, {0, y + s * 0.12f}, pal::kGold), ink * 0.7f);
            InkedCircle(c, {m.x, y}, s * 0.08f, pal::kMana, ink * 0.6f);
            break;
        }
        case Person::Jubel: {
            // Curved horns, pointing up and out.
            for (float side : {-1.0f, 1.0f}) {
                // Multiplying each x offset by side mirrors one list of points for both horns. The
                // roots begin inside the hair circle, and the tips at 1.65 of s clear the tallest
                // spikes, which end at 1.48.
                const std::vector<Vec2> horn{{m.x + side * s * 0.5f, m.y - s * 0.8f},
                                             {m.x + side * s * 1.05f, m.y - s * 1.05f},
                                             {m.x + side * s * 1.2f, m.y - s * 1.65f},
                                             {m.x + side * s * 1.32f, m.y - s * 1.0f},
                                             {m.x + side * s * 0.9f, m.y - s * 0.55f}};
                InkedPolygon(c, horn, Paint::Linear({0, m.y - s * 1.6f}, pal::kCream, {0, m.y - s * 0.6f}, Rgb(0xc8b08a)), ink,
                             s * 0.03f);
            }
            break;
        }
        case Person::Builder: {
            // A yellow hard hat.
            const Vec2 top = m - Vec2{0, s * 0.35f};
            // The dome is cut flat at 0.38 of s above the centre, and the brim painted next, from
            // 0.5 to 0.32, hides that edge.
            Inked(c, Around(top, s * 1.1f, s * 0.9f), [&](Vec2 p) {
                return sdf::Intersect(sdf::Circle(p, top, s * 0.92f), p.y - (m.y - s * 0.38f));
            }, Paint::Linear({0, m.y - s * 1.3f}, pal::kGoldLight, {0, m.y - s * 0.4f}, pal::kGold), ink);
            InkedBox(c, {m.x - s * 1.2f, m.y - s * 0.5f, m.x + s * 1.2f, m.y - s * 0.32f}, s * 0.09f, pal::kGold, ink);
            // The ridge follows the brim and ends exactly at its upper edge, so it runs over the
            // crown without crossing the brim.
            InkedBox(c, {m.x - s * 0.12f, m.y - s * 1.28f, m.x + s * 0.12f, m.y - s * 0.5f}, s * 0.06f, pal::kGoldLight, ink * 0.7f);
            c.Ellipse(top + Vec2{-s * 0.4f, -s * 0.38f}, s * 0.2f, s * 0.1f, WithAlpha(pal::kWhite, 0.6f));
            break;
        }
        default:
            break;
    }
}

// The hair-coloured stroke is half as wide as the ink beneath it, which leaves a dark edge on both
// sides and keeps fair brows legible against the skin.
void Brow(Canvas& c, Vec2 inner, Vec2 outer, float s, Color hair) {
    c.Line(inner, outer, s * 0.1f, pal::kInk);
    c.Line(inner, outer, s * 0.05f, Shade(hair, -0.2f));
}

// Builds an eye in layers: white, iris, pupil, then two highlights. Look shifts the gaze, wide
// changes the proportions and lid cuts the top; expressions not named here keep a round eye
// looking straight ahead.
void Eyes(Canvas& c, Person who, Vec2 m, float s, const Look& k, Expression e) {
    const float ink = Ink(s);
    const float ey = m.y + s * 0.14f, dx = s * 0.38f;
    const bool demon = who == Person::Jubel;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye{m.x + side * dx, ey};
        const float rx = s * 0.15f;
        float ry = s * 0.21f;
        if (e == Expression::Happy) {
            // Closed, smiling eyes.
            c.Shape(Around(eye, rx * 1.6f, ry * 1.2f), [&](Vec2 p) {
                // With y pointing down, negative angles lie above the centre, so this arc is an
                // arch. Subtracting a width turns the bare curve into a stroke. The eyeball below
                // is skipped for this expression.
                return sdf::Arc(p, eye + Vec2{0, s * 0.05f}, rx * 1.1f, -kPi * 0.9f, -kPi * 0.1f) - ink * 0.55f;
            }, pal::kInk);
            continue;
        }
        Vec2 look{0, 0};
        // The offset isn't mirrored by side, so both eyes look the same way: up and right here,
        // left and slightly down for embarrassment.
        if (e == Expression::Thinking) look = {s * 0.05f, -s * 0.06f};
        if (e == Expression::Embarrassed) look = {-s * 0.06f, s * 0.02f};
        const bool wide = e == Expression::Surprised;
        if (wide) ry *= 1.15f;
        const float rxw = wide ? rx * 1.2f : rx;
        // Angry eyes are cut by a slanted lid.
        const float lid = e == Expression::Angry ? 0.55f : (e == Expression::Sad ? 0.25f : -1.0f);
        auto lidCut = [&](Vec2 p) {
            // A hugely negative distance counts as deep inside, so Intersect leaves the other
            // shape uncut.
            if (lid < 0.0f) return -1e9f;
            // Multiplying by side mirrors the slant: an angry lid is lowest next to the nose, a
            // sad one at the outer corner.
            const float slope = (e == Expression::Angry ? 0.5f : -0.45f) * side;
            // Keeps what lies below the lid line. With s = 100, ry is 21, so an angry lid crosses
            // the middle of the eye 21 - 11.55 = 9.45 above its centre. Ten pixels nearer the nose
            // the line is 5 lower, and ten pixels outward it is 5 higher.
            return (eye.y - ry + ry * 2.0f * lid * 0.5f - slope * (p.x - eye.x)) - p.y;
        };
        Inked(c, Around(eye, rxw * 1.4f, ry * 1.4f), [&](Vec2 p) {
            return sdf::Intersect(sdf::Ellipse(p, eye, rxw, ry), lidCut(p));
        }, pal::kWhite, ink * 0.55f);
        const Vec2 iris = eye + look + Vec2{0, ry * 0.12f};
        // A surprised eye grows while its iris shrinks, from 0.123 to 0.093 of s, so more white
        // shows around it.
        const float ir = wide ? rx * 0.62f : rx * 0.82f;
        c.Shape(Around(iris, ir, ir * 1.3f), [&](Vec2 p) {
            // The iris is cut by the eye's own outline as well as the lid; otherwise a sideways or
            // upward look could push it out onto the skin.
            return sdf::Intersect(sdf::Intersect(sdf::Ellipse(p, iris, ir, ir * 1.2f), sdf::Ellipse(p, eye, rxw, ry)), lidCut(p));
        }, Paint::Linear({0, iris.y - ir}, Shade(k.eyes, -0.3f), {0, iris.y + ir}, Shade(k.eyes, 0.25f)));
        c.Shape(Around(iris, ir, ir), [&](Vec2 p) {
            // Jubel's pupil is a smaller dot, which leaves more of his red iris showing.
            return sdf::Intersect(sdf::Circle(p, iris, ir * (demon ? 0.3f : 0.45f)), lidCut(p));
        }, pal::kInk);
        // The highlights sit at the same offsets in both eyes, as if lit from one side, so they
        // aren't mirrored. They come last because the pupil would cover part of them.
        c.Circle(iris + Vec2{-ir * 0.35f, -ir * 0.45f}, ir * 0.32f, pal::kWhite);
        c.Circle(iris + Vec2{ir * 0.35f, ir * 0.4f}, ir * 0.15f, WithAlpha(pal::kWhite, 0.8f));
    }
}

// Kept apart from Eyes because the front hair is painted between the two. The eye height is worked
// out again here and must match the one in Eyes.
void Brows(Canvas& c, Person who, Vec2 m, float s, const Look& k, Expression e) {
    const float ey = m.y + s * 0.14f;
    const float by = ey - s * 0.34f;
    for (float side : {-1.0f, 1.0f}) {
        // A resting brow starts 0.2 of s above the head's centre and rises by 0.03 towards its
        // outer end. Adding to innerY or outerY lowers that end, while lift is subtracted later
        // and raises the whole brow.
        float innerY = by, outerY = by - s * 0.03f, lift = 0.0f;
        switch (e) {
            // The inner end drops to 0.08 of s above the centre and the outer one climbs to 0.27,
            // giving a frown. Sad and embarrassed brows tilt the opposite way.
            case Expression::Angry: innerY += s * 0.12f; outerY -= s * 0.04f; break;
            case Expression::Sad:
            case Expression::Embarrassed: innerY -= s * 0.08f; outerY += s * 0.06f; break;
            case Expression::Surprised: lift = s * 0.12f; break;
            // Raises the brow on the right of the picture and lowers the other a touch, for a
            // quizzical look.
            case Expression::Thinking: lift = side > 0 ? s * 0.12f : -s * 0.02f; break;
            default: break;
        }
        if (who == Person::Arkin) lift += s * 0.02f;
        Brow(c, {m.x + side * s * 0.2f, innerY - lift}, {m.x + side * s * 0.55f, outerY - lift}, s, k.hair);
    }
}


// One mouth shape per expression, all placed around a point 0.55 of s below the head's centre. The
// default branch, a small smile, serves Neutral.
void Mouth(Canvas& c, Person who, Vec2 m, float s, Expression e) {
    const float ink = Ink(s);
    const Vec2 at{m.x, m.y + s * 0.55f};
    const Color inside = Rgb(0x8a3a3a);
    switch (e) {
        case Expression::Happy:
            Inked(c, Around(at, s * 0.25f, s * 0.25f), [&](Vec2 p) {
                // Keeps the lower half of the circle, giving an open mouth with a flat upper edge.
                return sdf::Intersect(sdf::Circle(p, at - Vec2{0, s * 0.06f}, s * 0.2f), (at.y - s * 0.06f) - p.y);
            }, inside, ink * 0.5f);
            c.Shape(Around(at, s * 0.2f, s * 0.2f), [&](Vec2 p) {
                // The tongue is the overlap of a low circle with a slightly smaller copy of the
                // mouth, radius 0.18 against 0.2, so it can't spill over the lips.
                return sdf::Intersect(sdf::Circle(p, at + Vec2{0, s * 0.12f}, s * 0.1f), sdf::Circle(p, at - Vec2{0, s * 0.06f}, s * 0.18f));
            }, Rgb(0xf08a8a));
            break;
        case Expression::Sad:
            c.Shape(Around(at, s * 0.3f, s * 0.3f), [&](Vec2 p) {
                // The circle's centre lies below the mouth and the angles select its upper part,
                // so the corners turn down. The default smile does the reverse, taking the bottom
                // of a circle centred above.
                return sdf::Arc(p, at + Vec2{0, s * 0.16f}, s * 0.15f, -kPi * 0.8f, -kPi * 0.2f) - ink * 0.45f;
            }, pal::kInk);
            break;
        case Expression::Angry:
            InkedBox(c, {at.x - s * 0.17f, at.y - s * 0.05f, at.x + s * 0.17f, at.y + s * 0.08f}, s * 0.04f, pal::kWhite, ink * 0.5f);
            c.Line({at.x - s * 0.14f, at.y + s * 0.015f}, {at.x + s * 0.14f, at.y + s * 0.015f}, ink * 0.35f, pal::kInk);
            break;
        case Expression::Surprised:
            Inked(c, Around(at, s * 0.15f, s * 0.15f), [&](Vec2 p) { return sdf::Ellipse(p, at + Vec2{0, s * 0.03f}, s * 0.08f, s * 0.11f); },
                  inside, ink * 0.5f);
            break;
        case Expression::Thinking:
            c.Line({at.x - s * 0.05f, at.y + s * 0.02f}, {at.x + s * 0.16f, at.y - s * 0.02f}, ink * 0.9f, pal::kInk);
            break;
        case Expression::Embarrassed: {
            std::vector<Vec2> wave;
            // Nine points run from -0.16 to +0.16 of s in steps of 0.04, switching between low and
            // high, so the zigzag begins and ends on a low point.
            for (int i = 0; i <= 8; ++i) wave.push_back({at.x - s * 0.16f + s * 0.04f * i, at.y + (i % 2 ? -1.0f : 1.0f) * s * 0.025f});
            c.Stroke(wave, ink * 0.8f, pal::kInk);
            break;
        }
        default:
            c.Shape(Around(at, s * 0.2f, s * 0.2f), [&](Vec2 p) {
                return sdf::Arc(p, at - Vec2{0, s * 0.1f}, s * 0.13f, kPi * 0.28f, kPi * 0.72f) - ink * 0.45f;
            }, pal::kInk);
            break;
    }
    // The fang is left off the surprised mouth, a narrow oval reaching 0.08 of s to the side,
    // because a tooth between 0.06 and 0.13 would hang across its edge.
    if (who == Person::Jubel && e != Expression::Surprised) {
        // One small fang.
        c.Polygon({{at.x + s * 0.06f, at.y - s * 0.005f}, {at.x + s * 0.13f, at.y - s * 0.005f}, {at.x + s * 0.095f, at.y + s * 0.08f}},
                  pal::kWhite);
    }
}

void FaceMarks(Canvas& c, Person who, Vec2 m, float s, Expression e) {
    const float ink = Ink(s);
    // Cheeks are tinted in every expression; these opacities merely decide how strongly.
    const float blush = e == Expression::Embarrassed ? 0.75f : (e == Expression::Happy ? 0.45f : 0.22f);
    for (float side : {-1.0f, 1.0f}) {
        c.Ellipse({m.x + side * s * 0.58f, m.y + s * 0.42f}, s * 0.17f, s * 0.09f, WithAlpha(pal::kBlush, blush));
        if (e == Expression::Embarrassed)
            for (int i = 0; i < 3; ++i) {
                const float x = m.x + side * s * 0.58f + (i - 1) * s * 0.08f;
                c.Line({x + s * 0.03f, m.y + s * 0.37f}, {x - s * 0.03f, m.y + s * 0.47f}, ink * 0.3f, WithAlpha(pal::kRed, 0.7f));
            }
    }
    // Three freckles on each cheek, the middle one set lower so that they don't form a straight
    // row.
    if (who == Person::Leon)
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i)
                c.Circle({m.x + side * s * (0.5f + 0.08f * i), m.y + s * (0.34f + (i == 1 ? 0.04f : 0.0f))}, s * 0.018f,
                         WithAlpha(pal::kWood, 0.8f));
    if (who == Person::Marks) {
        // Round glasses.
        for (float side : {-1.0f, 1.0f}) {
            // Repeats the eye position used in Eyes; if the eyes move, the lenses have to move
            // too. The lens tint is translucent, so the eyes painted earlier remain visible
            // through it.
            const Vec2 eye{m.x + side * s * 0.38f, m.y + s * 0.14f};
            c.Circle(eye, s * 0.24f, WithAlpha(pal::kManaLight, 0.25f));
            c.Ring(eye, s * 0.24f, ink * 0.55f, pal::kGoldDark);
        }
        // The bridge runs between the lenses' inner edges: 0.38 - 0.24 = 0.14 of s on either side
        // of the nose.
        c.Line({m.x - s * 0.14f, m.y + s * 0.1f}, {m.x + s * 0.14f, m.y + s * 0.1f}, ink * 0.45f, pal::kGoldDark);
    }
    if (e == Expression::Sad) {
        // A single tear, under the eye on the left of the picture.
        const Vec2 tear{m.x - s * 0.42f, m.y + s * 0.42f};
        Inked(c, Around(tear, s * 0.1f, s * 0.12f), [&](Vec2 p) { return DropDistance(p, tear, s * 0.2f); }, pal::kManaLight,
              ink * 0.4f);
    }
    if (e == Expression::Embarrassed || e == Expression::Surprised) {
        const Vec2 sweat{m.x + s * 0.92f, m.y - s * 0.3f};
        Inked(c, Around(sweat, s * 0.12f, s * 0.16f), [&](Vec2 p) { return DropDistance(p, sweat, s * 0.28f); },
              Rgb(0xbfe8ff), ink * 0.45f);
    }
    if (e == Expression::Angry) {
        // The little cross of a throbbing vein.
        const Vec2 v{m.x + s * 0.72f, m.y - s * 0.62f};
        for (int i = 0; i < 4; ++i) {
            const float a = i * kPi / 2 + kPi / 4;
            c.Shape(Around(v, s * 0.2f, s * 0.2f), [&](Vec2 p) {
                return sdf::Arc(p, Polar(v, s * 0.16f, a), s * 0.09f, a + kPi * 0.6f, a + kPi * 1.4f) - ink * 0.4f;
            }, pal::kRed);
        }
    }
}

}  // namespace

// Does nothing for anyone but Libeka. It must run before her body is painted, which is why
// DrawHead doesn't do it: at that point the hair would cover her shoulders.
void DrawHairBehind(Canvas& c, Person who, Vec2 m, float s) {
    if (who != Person::Libeka) return;
    // Long hair falling past the shoulders.
    const Look& k = LookOf(who);
    const Box fall{m.x - s * 1.3f, m.y - s * 1.3f, m.x + s * 1.3f, m.y + s * 2.0f};
    Inked(c, fall, [&](Vec2 p) {
        // SmoothUnion melts the round cap and the long falling block into one outline, rounding
        // the corners where they join over about 0.2 of s.
        return sdf::SmoothUnion(sdf::Circle(p, m - Vec2{0, s * 0.12f}, s * 1.14f),
                                sdf::RoundBox(p, {m.x - s * 1.2f, m.y - s * 0.2f, m.x + s * 1.2f, m.y + s * 1.9f}, s * 0.5f),
                                s * 0.2f);
    }, Paint::Linear({0, m.y - s}, Shade(k.hair, 0.1f), {0, m.y + s * 2}, Shade(k.hair, -0.2f)), Ink(s));
}

// Paints over whatever is already there, so call it after the body. m is the centre of the face,
// and s its half-width.
void DrawHead(Canvas& c, Person who, Vec2 m, float s, Expression e) {
    const Look& k = LookOf(who);
    const float ink = Ink(s);
    // Arkin and the Builder get neither full hair shape, since their headwear takes its place; a
    // strip of fringe is painted for them further down.
    if (who != Person::Arkin && who != Person::Builder) BackHair(c, m, s, k);
    // Ears (pointed for the demon king), then the face.
    for (float side : {-1.0f, 1.0f}) {
        // The ears are centred almost on the edge of the face, at 0.98 of s, and the face painted
        // next hides their inner halves.
        const Vec2 ear{m.x + side * s * 0.98f, m.y + s * 0.15f};
        if (who == Person::Jubel)
            InkedPolygon(c, {ear + Vec2{-side * s * 0.12f, -s * 0.18f}, ear + Vec2{side * s * 0.35f, -s * 0.32f},
                             ear + Vec2{-side * s * 0.05f, s * 0.2f}},
                         k.skin, ink, s * 0.02f);
        else
            InkedCircle(c, ear, s * 0.17f, k.skin, ink);
    }
    Inked(c, Around(m, s * 1.05f, s * 1.05f), [&](Vec2 p) {
        // A soft chin: the circle narrowed at the bottom.
        const float squash = p.y > m.y ? 1.0f + 0.12f * (p.y - m.y) / s : 1.0f;
        // Below the centre the x distance is stretched before the ellipse test, which narrows the
        // shape. Half-way down, at 0.5 of s, the factor is 1.06 and the half-width shrinks from
        // about 0.85 to 0.80. The factor is exactly 1 at the centre line, so the two halves join
        // without a step.
        return sdf::Ellipse({m.x + (p.x - m.x) * squash, p.y}, m, s, s * 0.95f);
    }, Paint::Linear({0, m.y - s}, Shade(k.skin, 0.06f), {0, m.y + s}, k.skin), ink);
    c.Ellipse({m.x, m.y + s * 0.33f}, s * 0.035f, s * 0.025f, pal::kSkinShade);
    Eyes(c, who, m, s, k, e);
    Mouth(c, who, m, s, e);
    FaceMarks(c, who, m, s, e);
    // The fringe follows the eyes and face marks, so a low lock may cover the top of an eye or of
    // Marks' glasses.
    if (who != Person::Arkin && who != Person::Builder) FrontHair(c, who, m, s, k);
    else if (who == Person::Arkin) {
        // Blond hair peeks out under the helmet.
        Inked(c, Around(m, s * 1.1f, s * 0.6f), [&](Vec2 p) {
            const float fringeY = m.y + s * Fringe(who, (p.x - m.x) / s);
            return sdf::Intersect(sdf::Intersect(sdf::Circle(p, m - Vec2{0, s * 0.1f}, s * 1.08f), p.y - fringeY),
                                  (m.y - s * 0.45f) - p.y);
        }, k.hair, ink);
    } else {
        // The same strip for the Builder, starting at the brim's upper edge. The brim ends at 0.32
        // of s above the centre and the fringe reaches 0.25 to 0.13, so 0.07 to 0.19 of s stays
        // visible.
        Inked(c, Around(m, s * 1.1f, s * 0.6f), [&](Vec2 p) {
            const float fringeY = m.y + s * Fringe(who, (p.x - m.x) / s);
            return sdf::Intersect(sdf::Intersect(sdf::Circle(p, m - Vec2{0, s * 0.1f}, s * 1.08f), p.y - fringeY),
                                  (m.y - s * 0.5f) - p.y);
        }, k.hair, ink);
    }
    // Brows go over the fringe, so every expression reads.
    Brows(c, who, m, s, k, e);
    Headwear(c, who, m, s);
}

namespace {

// Collar, trim and what the character wears at the chest; `top` is the shoulder line.
void ChestDetails(Canvas& c, Person who, float cx, float top, float s, float bottom) {
    // All heights are measured down from top in units of s, so the details follow whatever scale
    // Torso was given. Lines that run to bottom end where the caller's torso ends: at the hips of
    // a figure or just past the edge of a bust.
    const Look& k = LookOf(who);
    const float ink = Ink(s);
    switch (who) {
        case Person::Leon:
            InkedPolygon(c, {{cx - s * 0.35f, top - s * 0.05f}, {cx, top + s * 0.4f}, {cx + s * 0.35f, top - s * 0.05f}}, pal::kCream, ink);
            c.Line({cx, top + s * 0.45f}, {cx, bottom}, ink * 0.6f, WithAlpha(k.outfitDark, 0.8f));
            // A strap slung from the shoulder on the left of the picture down to the opposite
            // side.
            InkedLine(c, {cx - s * 0.9f, top + s * 0.2f}, {cx + s * 0.7f, bottom}, s * 0.14f, pal::kWood, ink * 0.6f);
            break;
        case Person::Fabien:
            // A thick teal scarf.
            InkedBox(c, {cx - s * 0.75f, top - s * 0.2f, cx + s * 0.75f, top + s * 0.22f}, s * 0.2f,
                     Paint::Linear({0, top - s * 0.2f}, Shade(k.accent, 0.2f), {0, top + s * 0.22f}, k.accent), ink);
            InkedBox(c, {cx + s * 0.15f, top + s * 0.1f, cx + s * 0.45f, top + s * 0.95f}, s * 0.1f, k.accent, ink);
            for (float y : {0.45f, 0.7f}) c.Line({cx + s * 0.17f, top + s * y}, {cx + s * 0.43f, top + s * y}, ink * 0.5f, Shade(k.accent, -0.3f));
            c.Line({cx - s * 0.2f, top + s * 0.3f}, {cx - s * 0.2f, bottom}, ink * 0.6f, WithAlpha(k.outfitDark, 0.9f));
            break;
        case Person::Marks:
            // Works from the outside in: a deep waistcoat wedge, a shallower shirt wedge over it,
            // then two triangles whose points meet to form the bow tie. Reversing the order would
            // bury the smaller pieces.
            InkedPolygon(c, {{cx - s * 0.32f, top - s * 0.02f}, {cx, top + s * 0.9f}, {cx + s * 0.32f, top - s * 0.02f}}, pal::kGold, ink);
            InkedPolygon(c, {{cx - s * 0.18f, top - s * 0.04f}, {cx, top + s * 0.3f}, {cx + s * 0.18f, top - s * 0.04f}}, pal::kWhite, ink * 0.7f);
            // A red bow tie.
            InkedPolygon(c, {{cx, top + s * 0.06f}, {cx - s * 0.2f, top - s * 0.06f}, {cx - s * 0.2f, top + s * 0.18f}}, pal::kRed, ink * 0.6f);
            InkedPolygon(c, {{cx, top + s * 0.06f}, {cx + s * 0.2f, top - s * 0.06f}, {cx + s * 0.2f, top + s * 0.18f}}, pal::kRed, ink * 0.6f);
            for (float y : {0.45f, 0.7f}) c.Circle({cx, top + s * y}, s * 0.04f, pal::kGoldDark);
            break;
        case Person::Arkin:
            // Steel breastplate over a red cape collar, a gold crest.
            InkedBox(c, {cx - s * 0.6f, top + s * 0.05f, cx + s * 0.6f, bottom + s}, s * 0.3f,
                     Paint::Linear({cx - s * 0.6f, 0}, Rgb(0xeef0f4), {cx + s * 0.6f, 0}, pal::kGreyDark), ink);
            InkedPolygon(c, {{cx, top + s * 0.3f}, {cx + s * 0.16f, top + s * 0.42f}, {cx, top + s * 0.7f}, {cx - s * 0.16f, top + s * 0.42f}},
                         pal::kGold, ink * 0.6f);
            break;
        case Person::Libeka:
            // High gold-trimmed collar and a star pendant.
            InkedPolygon(c, {{cx - s * 0.45f, top - s * 0.2f}, {cx, top + s * 0.3f}, {cx + s * 0.45f, top - s * 0.2f}, {cx + s * 0.3f, top + s * 0.05f},
                             {cx, top + s * 0.42f}, {cx - s * 0.3f, top + s * 0.05f}},
                         pal::kGold, ink * 0.7f);
            InkedPolygon(c, StarPolygon({cx, top + s * 0.62f}, s * 0.17f, s * 0.07f, 5), pal::kManaLight, ink * 0.5f);
            break;
        case Person::Jubel:
            // Overall bib with straps, a towel round the neck.
            InkedBox(c, {cx - s * 0.45f, top + s * 0.35f, cx + s * 0.45f, bottom + s}, s * 0.1f, k.outfit, ink);
            for (float side : {-1.0f, 1.0f}) {
                InkedLine(c, {cx + side * s * 0.38f, top + s * 0.4f}, {cx + side * s * 0.62f, top - s * 0.02f}, s * 0.13f, k.outfit, ink * 0.7f);
                c.Circle({cx + side * s * 0.33f, top + s * 0.45f}, s * 0.05f, pal::kGoldLight);
            }
            InkedBox(c, {cx - s * 0.18f, top + s * 0.55f, cx + s * 0.18f, top + s * 0.8f}, s * 0.04f, Shade(k.outfit, -0.1f), ink * 0.5f);
            InkedBox(c, {cx - s * 0.65f, top - s * 0.2f, cx + s * 0.65f, top + s * 0.1f}, s * 0.15f, pal::kWhite, ink * 0.8f);
            InkedBox(c, {cx - s * 0.5f, top, cx - s * 0.25f, top + s * 0.55f}, s * 0.08f, pal::kWhite, ink * 0.8f);
            break;
        case Person::Builder:
            // Braces over a cream shirt, a pencil in the pocket.
            for (float side : {-1.0f, 1.0f}) c.Line({cx + side * s * 0.4f, top}, {cx + side * s * 0.35f, bottom}, s * 0.14f, pal::kWood);
            InkedPolygon(c, {{cx - s * 0.3f, top - s * 0.04f}, {cx, top + s * 0.22f}, {cx + s * 0.3f, top - s * 0.04f}}, pal::kWhite, ink * 0.7f);
            InkedBox(c, {cx - s * 0.3f, top + s * 0.4f, cx - s * 0.05f, top + s * 0.65f}, s * 0.04f, pal::kSandLight, ink * 0.5f);
            // Begins just inside the pocket's top edge and sticks out above it.
            c.Line({cx - s * 0.12f, top + s * 0.42f}, {cx - s * 0.12f, top + s * 0.22f}, s * 0.06f, pal::kRed);
            break;
    }
}

// top is the shoulder line and bottom the place where the body leaves the picture. widthScale
// broadens the cloth alone; chest details keep the size given by s, so a broad bust doesn't get a
// stretched collar.
void Torso(Canvas& c, Person who, float cx, float top, float s, float bottom, float widthScale) {
    const Look& k = LookOf(who);
    const float ink = Ink(s);
    const float hw = s * 1.0f * widthScale;
    // Jubel's outfit colour belongs to the overalls added in ChestDetails, so the body beneath is
    // a cream shirt. Arkin's is red cloth under the steel.
    const Color cloth = who == Person::Jubel ? pal::kCream : (who == Person::Arkin ? pal::kRed : k.outfit);
    const Color clothDark = who == Person::Jubel ? pal::kSandDark : (who == Person::Arkin ? pal::kRedDark : k.outfitDark);
    Inked(c, {cx - hw - s * 0.2f, top - s * 0.3f, cx + hw + s * 0.2f, bottom}, [&](Vec2 p) {
        // The box continues 2 s past bottom, while the area given to Inked stops there. Its lower
        // corners and bottom outline therefore stay out of view and the body seems to go on.
        return sdf::RoundBox(p, {cx - hw, top - s * 0.1f, cx + hw, bottom + s * 2}, s * 0.45f);
    }, Paint::Linear({0, top}, Shade(cloth, 0.1f), {0, bottom}, clothDark), ink);
    if (who == Person::Arkin) {
        // Pauldrons.
        for (float side : {-1.0f, 1.0f})
            Inked(c, Around({cx + side * hw * 0.82f, top + s * 0.15f}, s * 0.5f, s * 0.4f), [&](Vec2 p) {
                // Each shoulder plate is an ellipse cut flat just below its middle, which gives a
                // dome resting on the shoulder.
                return sdf::Intersect(sdf::Ellipse(p, {cx + side * hw * 0.82f, top + s * 0.2f}, s * 0.42f, s * 0.34f),
                                      p.y - (top + s * 0.32f));
            }, Paint::Linear({0, top - s * 0.1f}, Rgb(0xeef0f4), {0, top + s * 0.3f}, pal::kGreyDark), ink);
    }
    ChestDetails(c, who, cx, top, s, bottom);
}

}  // namespace

// Takes no expression and paints no face: follow it with DrawHead at the same head and s. That
// call also hides the top of the neck, which starts 0.7 of s below the head's centre, inside the
// face.
void DrawBust(Canvas& c, Person who, Vec2 head, float s) {
    const Look& k = LookOf(who);
    const float ink = Ink(s);
    DrawHairBehind(c, who, head, s);
    const float neckTop = head.y + s * 0.7f, shoulders = head.y + s * 1.3f;
    // The chest runs down to the canvas's lower edge wherever the head is placed, so the height of
    // the canvas decides how much body shows.
    const float bottom = static_cast<float>(c.Height());
    Inked(c, {head.x - s * 0.3f, neckTop, head.x + s * 0.3f, shoulders + s * 0.2f},
          [&](Vec2 p) { return sdf::RoundBox(p, {head.x - s * 0.26f, neckTop, head.x + s * 0.26f, shoulders + s * 0.3f}, s * 0.1f); },
          Shade(k.skin, -0.08f), ink);
    // Twice the outline width is added so that the torso's end falls beyond the edge of the
    // picture. It is painted after the neck to cover the neck's lower end.
    Torso(c, who, head.x, shoulders, s, bottom + ink * 2, who == Person::Marks ? 1.25f : 1.12f);
}

namespace {

void Limb(Canvas& c, Vec2 a, Vec2 b, float width, const Paint& fill, float ink) {
    InkedLine(c, a, b, width, fill, ink);
}

// Local to this file; page_parts.h declares a different Hand, with other parameters, in the
// enclosing namespace.
void Hand(Canvas& c, Vec2 at, float s, Color skin, float ink) { InkedCircle(c, at, s * 0.17f, skin, ink); }

}  // namespace

// Stands the person on floorY, centred on cx. Nothing is scaled to fit, so the canvas needs room
// above: the head's centre is 3.35 s over the floor, and Libeka's staff reaches higher still.
void DrawFigure(Canvas& c, Person who, float cx, float floorY, float s) {
    const Look& k = LookOf(who);
    const float ink = Ink(s);
    // The figure is about four heads tall: head, then a short body and legs.
    const float hipY = floorY - s * 1.0f;
    // With s = 40 the hips are 40 above the floor, the shoulders 96 and the head's centre 134. The
    // chin, 0.95 of s below that centre, lands exactly on the shoulder line, so no neck is needed.
    const float shoulderY = hipY - s * 1.4f;
    const Vec2 head{cx, shoulderY - s * 0.95f};
    const float bodyW = who == Person::Marks ? 1.0f : (who == Person::Leon ? 0.72f : 0.8f);
    const Color legs = who == Person::Jubel ? k.outfitDark : (who == Person::Arkin ? pal::kGreyDark : Shade(k.outfitDark, -0.15f));
    c.Ellipse({cx, floorY}, s * 1.0f, s * 0.18f, pal::kShadow);

    // What hangs behind the body.
    if (who == Person::Arkin || who == Person::Jubel) {
        const Color cape = who == Person::Arkin ? pal::kRed : Rgb(0x5a2a3a);
        InkedPolygon(c, {{cx - s * 0.7f, shoulderY}, {cx + s * 0.7f, shoulderY}, {cx + s * 1.15f, floorY - s * 0.2f},
                         {cx - s * 1.15f, floorY - s * 0.2f}},
                     Paint::Linear({0, shoulderY}, cape, {0, floorY}, Shade(cape, -0.3f)), ink, s * 0.05f);
    }
    if (who == Person::Fabien) {
        // A mountain pack with a rolled blanket on top, and a walking stick.
        InkedBox(c, {cx - s * 1.1f, shoulderY - s * 0.2f, cx + s * 1.1f, hipY - s * 0.1f}, s * 0.3f, Rgb(0x7a6a3a), ink);
        InkedBox(c, {cx - s * 1.0f, shoulderY - s * 0.55f, cx + s * 1.0f, shoulderY - s * 0.1f}, s * 0.22f, pal::kRed, ink);
        // The stick's x matches Fabien's left hand as set further down, so that he grips it; move
        // both together.
        Limb(c, {cx - s * 1.3f, floorY - s * 0.05f}, {cx - s * 1.3f, shoulderY - s * 0.9f}, s * 0.13f, pal::kWood, ink);
    }
    if (who == Person::Libeka) {
        // Shares its x with Libeka's right hand and the orb, which is added near the end and
        // covers the staff's upper tip.
        Limb(c, {cx + s * 1.25f, floorY}, {cx + s * 1.25f, shoulderY - s * 2.3f}, s * 0.14f, pal::kWood, ink);
        // Here rather than next to the head, because the robe and torso still have to go over the
        // hair.
        DrawHairBehind(c, who, head, s);
    }

    // Legs and shoes (Libeka's robe reaches the floor).
    if (who != Person::Libeka) {
        for (float side : {-1.0f, 1.0f}) {
            // The legs start 0.2 of s above the hip line so that the belt painted later can hide
            // their rounded tops.
            Limb(c, {cx + side * s * 0.3f, hipY - s * 0.2f}, {cx + side * s * 0.32f, floorY - s * 0.2f}, s * 0.34f, legs, ink);
            Inked(c, Around({cx + side * s * 0.38f, floorY - s * 0.1f}, s * 0.35f, s * 0.2f), [&](Vec2 p) {
                // Cuts the shoe's ellipse just under the floor line, for a flat sole.
                return sdf::Intersect(sdf::Ellipse(p, {cx + side * s * 0.38f, floorY - s * 0.05f}, s * 0.3f, s * 0.2f),
                                      p.y - (floorY + s * 0.02f));
            }, who == Person::Arkin ? pal::kGreyDark : pal::kWoodDark, ink);
        }
    }

    // Body.
    if (who == Person::Libeka) {
        // The robe widens from 0.62 of s at the shoulders to 1.0 at the floor and stands in for
        // the legs. Torso then lays the collar and chest over its upper part.
        InkedPolygon(c, {{cx - s * 0.62f, shoulderY}, {cx + s * 0.62f, shoulderY}, {cx + s * 1.0f, floorY}, {cx - s * 1.0f, floorY}},
                     Paint::Linear({0, shoulderY}, Shade(k.outfit, 0.12f), {0, floorY}, k.outfitDark), ink, s * 0.06f);
        c.Line({cx - s * 0.98f, floorY - s * 0.12f}, {cx + s * 0.98f, floorY - s * 0.12f}, s * 0.1f, pal::kGold);
        c.Line({cx, shoulderY + s * 0.6f}, {cx, floorY - s * 0.2f}, s * 0.08f, pal::kGold);
    }
    // The torso gets a canvas of its own because the trimming below erases pixels. Done directly
    // on c, it would also wipe out the legs and the cape.
    Canvas body(c.Width(), c.Height());
    // Body width is applied by shrinking s itself, so collar, chest details and outline shrink
    // along with it. Leon at s = 50 gets a torso drawn at 36. The breastplate and the bib run past
    // bottom, which is what makes the trimming necessary.
    Torso(body, who, cx, shoulderY, s * bodyW * 1.0f, hipY + (who == Person::Libeka ? s * 0.3f : 0.0f), 1.0f);
    // Keep the torso from spilling below the hips.
    body.Shape(body.Bounds(), [&](Vec2 p) { return (hipY + s * 0.05f) - p.y; }, pal::kWhite, Blend::Erase);
    c.Draw(body);
    // The belt's lower edge lies on the line where the torso was cut, and so covers the raw edge
    // as well as the tops of the legs. Libeka has none, since her robe runs through unbroken.
    if (who != Person::Libeka)
        InkedBox(c, {cx - s * bodyW, hipY - s * 0.22f, cx + s * bodyW, hipY + s * 0.05f}, s * 0.08f,
                 who == Person::Jubel ? k.outfit : (who == Person::Arkin ? pal::kWoodDark : legs), ink * 0.8f);

    // Arms and what the hands hold.
    const Color sleeve = who == Person::Jubel ? pal::kCream : (who == Person::Arkin ? pal::kGrey : k.outfit);
    const float armW = s * 0.3f;
    const Vec2 lShoulder{cx - s * bodyW * 0.95f, shoulderY + s * 0.2f}, rShoulder{cx + s * bodyW * 0.95f, shoulderY + s * 0.2f};
    // Both arms hang beside the hips unless the switch moves a hand. Props are placed from these
    // points or share their x, so moving a hand may mean moving what it holds.
    Vec2 lHand{cx - s * 1.15f, hipY - s * 0.1f}, rHand{cx + s * 1.15f, hipY - s * 0.1f};
    switch (who) {
        case Person::Leon: rHand = {cx + s * 1.2f, shoulderY - s * 0.3f}; break;  // waving
        case Person::Marks: lHand = {cx - s * 0.3f, hipY - s * 0.5f}; break;
        case Person::Fabien: lHand = {cx - s * 1.3f, hipY - s * 0.35f}; break;
        case Person::Arkin: rHand = {cx + s * 1.1f, hipY - s * 0.3f}; break;
        case Person::Libeka: rHand = {cx + s * 1.25f, shoulderY + s * 0.3f}; break;
        case Person::Jubel: rHand = {cx + s * 1.25f, shoulderY - s * 0.1f}; break;
        default: break;
    }
    if (who == Person::Arkin) {
        // A sword at the right hand.
        Limb(c, rHand, rHand + Vec2{s * 0.15f, -s * 1.5f}, s * 0.2f, Paint::Linear({rHand.x, 0}, pal::kWhite, {rHand.x + s * 0.2f, 0}, pal::kGrey), ink);
        InkedLine(c, rHand + Vec2{-s * 0.3f, -s * 0.12f}, rHand + Vec2{s * 0.32f, -s * 0.05f}, s * 0.12f, pal::kGold, ink * 0.8f);
    }
    if (who == Person::Jubel) {
        // A big spanner over the shoulder.
        const Vec2 a = rHand + Vec2{-s * 0.15f, s * 0.35f}, b = rHand + Vec2{s * 0.5f, -s * 1.0f};
        Limb(c, a, b, s * 0.18f, pal::kGrey, ink);
        Inked(c, Around(b, s * 0.3f, s * 0.3f), [&](Vec2 p) {
            // The notch's centre is about 0.19 of s from the middle and its radius is 0.14.
            // Together they exceed the head's 0.26, so the bite breaks through the rim and forms
            // open jaws.
            return sdf::Subtract(sdf::Circle(p, b, s * 0.26f), sdf::Circle(p, b + Vec2{s * 0.12f, -s * 0.15f}, s * 0.14f));
        }, pal::kGrey, ink);
    }
    Limb(c, lShoulder, lHand, armW, sleeve, ink);
    Limb(c, rShoulder, rHand, armW, sleeve, ink);
    Hand(c, lHand, s, who == Person::Arkin ? pal::kGreyDark : k.skin, ink);
    Hand(c, rHand, s, who == Person::Arkin ? pal::kGreyDark : k.skin, ink);
    if (who == Person::Arkin) {
        // A round shield on the left arm.
        const Vec2 m = lHand + Vec2{-s * 0.1f, -s * 0.2f};
        // The shield follows the arm and hand because it is carried in front of them.
        InkedCircle(c, m, s * 0.55f, Paint::Linear({0, m.y - s * 0.5f}, pal::kRedLight, {0, m.y + s * 0.5f}, pal::kRedDark), ink);
        c.Ring(m, s * 0.42f, s * 0.08f, pal::kGold);
        InkedPolygon(c, StarPolygon(m, s * 0.26f, s * 0.11f, 5), pal::kGoldLight, ink * 0.5f);
    }
    if (who == Person::Marks) {
        // A ledger under the arm.
        InkedBox(c, {lHand.x - s * 0.45f, lHand.y - s * 0.55f, lHand.x + s * 0.25f, lHand.y + s * 0.3f}, s * 0.06f, Rgb(0x7a3a2a), ink);
        c.Rect({lHand.x - s * 0.45f, lHand.y - s * 0.3f, lHand.x + s * 0.25f, lHand.y - s * 0.2f}, pal::kGold, Blend::Atop);
        // The hand is painted a second time, since the ledger has just covered it; now it appears
        // to hold the book.
        Hand(c, lHand, s, k.skin, ink);
    }
    if (who == Person::Libeka) {
        const Vec2 orb{cx + s * 1.25f, shoulderY - s * 2.4f};
        // The glow goes down first, as a halo behind the solid orb.
        c.Glow(orb, s * 0.7f, WithAlpha(pal::kManaLight, 0.8f));
        InkedCircle(c, orb, s * 0.25f, Paint::Radial(orb - Vec2{s * 0.08f, s * 0.08f}, s * 0.3f, pal::kWhite, pal::kMana), ink);
    }

    // The head comes last so that chin and hair overlap the collar. A standing figure has a
    // neutral face, as DrawFigure takes no expression.
    DrawHead(c, who, head, s, Expression::Neutral);
}

}  // namespace sandtown::content::art
