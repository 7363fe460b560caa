// Mana stream pieces. Every piece is one path through the cell between the midpoints of two of
// its sides (straight, or a quarter circle about the shared corner), drawn by the distance from
// that path. So any two pieces that meet at an edge have the same cross-section there, and a
// stream reads as one unbroken river across the board.
#include <array>
#include <string>

#include "content/pictures/families.h"
#include "content/pictures/ground.h"
#include "content/pictures/noise.h"
#include "content/pictures/palette.h"

namespace sandtown::content::art {
namespace {

enum Side { kLeft, kUp, kRight, kDown, kNone };

constexpr float kHalf = kCell * 0.5f;
constexpr float kThickHalf = kCell * 0.20f;  // a thick stream is 40% of the cell wide
constexpr float kThinHalf = kCell * 0.10f;   // a thin one 20%
constexpr float kHalo = 9.0f;

Vec2 Midpoint(Side s) {
    switch (s) {
        case kLeft: return {0.0f, kHalf};
        case kUp: return {kHalf, 0.0f};
        case kRight: return {static_cast<float>(kCell), kHalf};
        default: return {kHalf, static_cast<float>(kCell)};
    }
}

bool Opposite(Side a, Side b) { return (a + 2) % 4 == b; }

float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// One piece: the stream enters at `from` with half-width `halfIn` and leaves at `to` with
// `halfOut`; an end piece has to == kNone and finishes in a small pool at the centre.
struct Piece {
    Side from, to;
    float halfIn, halfOut;
};

// Where a pixel lies relative to the path.
struct Place {
    float sd;    // signed distance to the bank, negative in the water
    float half;  // half-width of the stream here
    float t;     // 0 at the entering edge, 1 at the leaving one
    float v;     // across the stream: -1 .. 1 from bank to bank
    float length;
};

class Path {
public:
    explicit Path(const Piece& piece) : p_(piece) {
        a_ = Midpoint(piece.from);
        if (piece.to == kNone) {
            b_ = {kHalf, kHalf};
            length_ = kHalf;
        } else {
            b_ = Midpoint(piece.to);
            bent_ = !Opposite(piece.from, piece.to);
            if (bent_) {
                // The corner both sides share.
                corner_ = {(a_.x == kHalf ? b_.x : a_.x), (a_.y == kHalf ? b_.y : a_.y)};
                angleA_ = std::atan2(a_.y - corner_.y, a_.x - corner_.x);
                float angleB = std::atan2(b_.y - corner_.y, b_.x - corner_.x);
                sweep_ = angleB - angleA_;
                if (sweep_ > kPi) sweep_ -= 2.0f * kPi;
                if (sweep_ < -kPi) sweep_ += 2.0f * kPi;
                length_ = kHalf * kPi * 0.5f;
            } else {
                length_ = static_cast<float>(kCell);
            }
        }
    }

    float HalfAt(float t) const {
        // Full width for the first and last fifth, so neighbours meet on a straight run.
        return p_.halfIn + (p_.halfOut - p_.halfIn) * Smooth(0.2f, 0.8f, t);
    }

    Place At(Vec2 p) const {
        Place place{};
        place.length = length_;
        float across;
        if (bent_) {
            const Vec2 d = p - corner_;
            float angle = std::atan2(d.y, d.x) - angleA_;
            if (angle > kPi) angle -= 2.0f * kPi;
            if (angle < -kPi) angle += 2.0f * kPi;
            place.t = std::clamp(angle / sweep_, 0.0f, 1.0f);
            across = Length(d) - kHalf;
        } else {
            const Vec2 axis = (b_ - a_) * (1.0f / length_);
            place.t = std::clamp(Dot(p - a_, axis) / length_, 0.0f, 1.0f);
            across = Cross(axis, p - a_);
        }
        place.half = HalfAt(place.t);
        if (p_.to == kNone) {
            // A thin run that melts into a round pool.
            const float pool = p_.halfIn * 1.45f;
            const float run = sdf::Segment(p, a_, b_) - p_.halfIn;
            place.sd = sdf::SmoothUnion(run, sdf::Circle(p, b_, pool), 6.0f);
            place.half = place.t > 0.6f ? std::max(place.half, pool * Smooth(0.6f, 1.0f, place.t)) : place.half;
        } else {
            place.sd = std::abs(across) - place.half;
        }
        place.v = std::clamp(across / place.half, -1.0f, 1.0f);
        return place;
    }

    // The point at t along the path, v across it (-1 .. 1).
    Vec2 PointAt(float t, float v) const {
        const float offset = v * HalfAt(t);
        if (bent_) return Polar(corner_, kHalf + offset, angleA_ + sweep_ * t);
        const Vec2 axis = (b_ - a_) * (1.0f / length_);
        const Vec2 normal{-axis.y, axis.x};
        return Lerp(a_, b_, t) + normal * offset;
    }

    bool IsEnd() const { return p_.to == kNone; }
    float PathLength() const { return length_; }

private:
    Piece p_;
    Vec2 a_, b_, corner_{};
    bool bent_ = false;
    float angleA_ = 0.0f, sweep_ = 0.0f, length_ = 0.0f;
};

struct Waters {
    Color core, body, deep, bank, halo;
    float haloStrength;
};

constexpr Waters kBlue{pal::kManaLight, pal::kMana, pal::kManaDeep, pal::kManaNight, pal::kMana, 0.55f};
constexpr Waters kRed{pal::kRedLight, pal::kRed, pal::kRedDark, pal::kRedNight, pal::kRedDark, 0.35f};

// The colour of the water at depth u (0 mid-stream, 1 at the bank). The middle stays one flat
// colour so every piece shows exactly the same colour where streams meet.
Color WaterAt(const Waters& w, float u) {
    if (u < 0.18f) return w.core;
    if (u < 0.55f) return Mix(w.core, w.body, Smooth(0.18f, 0.55f, u));
    return Mix(w.body, w.deep, Smooth(0.55f, 1.0f, u));
}

void DrawWater(Canvas& c, const Path& path, const Waters& w, bool broken) {
    c.Pixels(c.Bounds(), [&](Vec2 p) {
        const Place at = path.At(p);
        if (at.sd >= kHalo) return kClear;
        // A soft light on the ground along the banks.
        const float k = std::max(0.0f, 1.0f - std::max(at.sd, 0.0f) / kHalo);
        const Color halo = WithAlpha(w.halo, k * k * w.haloStrength);
        const float alpha = std::clamp(0.5f - at.sd, 0.0f, 1.0f);
        if (alpha <= 0.0f) return halo;
        const float depth = -at.sd;
        Color col = WaterAt(w, std::clamp(1.0f - depth / at.half, 0.0f, 1.0f));
        // A darker line right at the bank gives the stream a crisp outline on the meadow.
        col = Mix(col, w.bank, 1.0f - Smooth(1.0f, 3.2f, depth));
        if (broken) {
            // Dried, mottled water, kept away from the cell edges so pieces still meet cleanly.
            const float inner = Smooth(0.08f, 0.2f, at.t) * (1.0f - Smooth(0.8f, 0.92f, at.t));
            if (inner > 0.0f) {
                const float mottle = Fbm(p.x / 10.0f, p.y / 10.0f, 77, 2);
                col = Mix(col, w.deep, inner * std::clamp((mottle - 0.5f) * 2.5f, 0.0f, 0.6f));
            }
        }
        return Over(WithAlpha(col, alpha), halo);
    });

    const float L = path.IsEnd() ? 0.6f : 1.0f;
    if (!broken) {
        // Flow streaks and sparkles, inside the piece so the edges stay plain.
        const Color streak = WithAlpha(pal::kWhite, 0.55f);
        for (auto [t0, t1, v] : {std::array<float, 3>{0.2f * L, 0.42f * L, 0.45f},
                                 std::array<float, 3>{0.55f * L, 0.8f * L, -0.5f}}) {
            std::vector<Vec2> line;
            for (int i = 0; i <= 8; ++i) line.push_back(path.PointAt(t0 + (t1 - t0) * i / 8.0f, v));
            c.Stroke(line, 2.4f, streak);
        }
        for (auto [t, v] : {std::array<float, 2>{0.32f * L, -0.3f}, std::array<float, 2>{0.7f * L, 0.35f}}) {
            const Vec2 s = path.PointAt(t, v);
            const float r = 4.5f;
            c.Polygon({{s.x, s.y - r}, {s.x + r * 0.3f, s.y - r * 0.3f}, {s.x + r, s.y}, {s.x + r * 0.3f, s.y + r * 0.3f},
                       {s.x, s.y + r}, {s.x - r * 0.3f, s.y + r * 0.3f}, {s.x - r, s.y}, {s.x - r * 0.3f, s.y - r * 0.3f}},
                      pal::kWhite);
        }
        return;
    }
    // Cracks across the broken stream.
    for (float tc : {0.33f * L, 0.68f * L}) {
        std::vector<Vec2> crack;
        for (int i = 0; i <= 6; ++i) {
            const float v = -0.95f + 1.9f * i / 6.0f;
            const float jog = (i % 2 ? 1.0f : -1.0f) * 5.0f / path.PathLength();
            crack.push_back(path.PointAt(tc + jog, v));
        }
        c.Stroke(crack, 2.6f, pal::kRedNight);
        c.Line(crack[3], path.PointAt(tc + 0.09f * L, 0.55f), 2.0f, pal::kRedNight);
    }
}

Canvas MakePiece(const Piece& piece, bool broken) {
    Canvas c = GroundCell();
    DrawWater(c, Path(piece), broken ? kRed : kBlue, broken);
    return c;
}

// Two open sides per index of the Top and Bot sets.
constexpr std::array<std::array<Side, 2>, 6> kPairs{{{kLeft, kRight},
                                                     {kUp, kDown},
                                                     {kUp, kLeft},
                                                     {kUp, kRight},
                                                     {kDown, kLeft},
                                                     {kDown, kRight}}};
// Entering (thick) side, then leaving (thin) side, per index of the Mid set.
constexpr std::array<std::array<Side, 2>, 12> kNarrowing{{{kRight, kLeft},
                                                          {kLeft, kRight},
                                                          {kUp, kDown},
                                                          {kDown, kUp},
                                                          {kLeft, kUp},
                                                          {kUp, kLeft},
                                                          {kUp, kRight},
                                                          {kRight, kUp},
                                                          {kLeft, kDown},
                                                          {kDown, kLeft},
                                                          {kDown, kRight},
                                                          {kRight, kDown}}};
// The open side of the end pieces Bot6 .. Bot9.
constexpr std::array<Side, 4> kEnds{kLeft, kUp, kRight, kDown};

void AddPair(engine::Resources& r, const std::string& set, int index, Piece piece) {
    r.AddImage("Blue" + set + std::to_string(index), [piece] { return MakePiece(piece, false).ToImage(); });
    r.AddImage("Red" + set + std::to_string(index), [piece] { return MakePiece(piece, true).ToImage(); });
}

}  // namespace

void RegisterStreamPictures(engine::Resources& r) {
    for (int i = 0; i < 6; ++i) {
        AddPair(r, "Top", i, {kPairs[i][0], kPairs[i][1], kThickHalf, kThickHalf});
        AddPair(r, "Bot", i, {kPairs[i][0], kPairs[i][1], kThinHalf, kThinHalf});
    }
    for (int i = 0; i < 4; ++i) AddPair(r, "Bot", 6 + i, {kEnds[i], kNone, kThinHalf, kThinHalf});
    for (int i = 0; i < 12; ++i) AddPair(r, "Mid", i, {kNarrowing[i][0], kNarrowing[i][1], kThickHalf, kThinHalf});
}

}  // namespace sandtown::content::art
