// Space around the instruments: a small room and a tempo echo, plus the way a looping track
// runs them so the tail at the end of the loop rings on into its start.
#pragma once

#include <algorithm>
#include <array>

#include "content/sounds/dsp.h"

namespace sandtown::content::sounds {

// Parallel damped combs into series allpasses: the classic arrangement, with delays chosen
// for 22050 Hz. `size` sets the decay (about 0.6 s to 2.5 s), `damping` how fast the highs go.
class Room {
public:
    explicit Room(float size = 0.6f, float damping = 0.35f);
    // Writes the reverberation only of `count` samples of `in` to `out`, which may be `in`
    // itself, or null to let the room fill up without keeping what it gives.
    void Run(const float* in, float* out, int count);

private:
    // All the delay lines in one block; each line reads and writes at its own position.
    struct Line {
        int start = 0;
        int length = 0;
        int at = 0;
        float store = 0.0f;  // the comb's damping filter
    };
    Buffer memory_;
    std::array<Line, 6> combs_;
    std::array<Line, 3> allpasses_;
    float feedback_, damping_, input_;
};

// Repeats fading and darkening each time; writes the repeats only.
class Echo {
public:
    Echo(int delaySamples, float feedback);
    void Run(const float* in, float* out, int count);

private:
    Buffer line_;
    int at_ = 0;
    float feedback_;
    OnePole tone_{2800.0f};
};

// Runs `effect` over a loop, in place, as if the loop had already been playing: it first hears
// the loop's last `warmup` samples, so what it puts out at the end of the buffer flows into its
// start. Leaves only the effect's output in `loop`.
template <class Effect>
void ProcessLooped(Buffer& loop, Effect& effect, int warmup) {
    const int size = static_cast<int>(loop.size());
    if (size == 0) return;
    // In playing order: the part of a loop that fits, then whole loops up to the start.
    const int part = warmup % size;
    effect.Run(loop.data() + size - part, nullptr, part);
    for (int whole = warmup / size; whole > 0; --whole) effect.Run(loop.data(), nullptr, size);
    effect.Run(loop.data(), loop.data(), size);
}

}  // namespace sandtown::content::sounds
