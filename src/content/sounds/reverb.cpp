#include "content/sounds/reverb.h"

#include <cmath>
#include <tuple>

namespace sandtown::content::sounds {

namespace {
constexpr int kCombLengths[] = {557, 593, 641, 677, 709, 757};
constexpr int kAllpassLengths[] = {277, 219, 173};
// Input level and comb feedback of a room of size 0.6; other sizes are levelled to match.
constexpr float kRoomInput = 0.054f;
constexpr float kReferenceFeedback = 0.868f;
}  // namespace

Room::Room(float size, float damping)
    : feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)),
      damping_(std::clamp(damping, 0.0f, 0.95f)),
      // A comb's energy grows as 1 / (1 - feedback²): scaling the input by the square root
      // of that keeps a bigger room longer rather than louder.
      input_(kRoomInput *
             std::sqrt((1.0f - feedback_ * feedback_) / (1.0f - kReferenceFeedback * kReferenceFeedback))) {
    int total = 0;
    for (std::size_t i = 0; i < combs_.size(); ++i) {
        combs_[i] = {total, kCombLengths[i]};
        total += kCombLengths[i];
    }
    for (std::size_t i = 0; i < allpasses_.size(); ++i) {
        allpasses_[i] = {total, kAllpassLengths[i]};
        total += kAllpassLengths[i];
    }
    memory_.assign(total, 0.0f);
}

namespace {

// One step of a damped comb: returns what comes out of the line and feeds it back, filtered.
inline float Comb(float* slot, float x, float& store, float keep, float pass, float feedback) {
    const float delayed = *slot;
    store = delayed * pass + store * keep;
    *slot = x + store * feedback;
    return delayed;
}

inline float Allpass(float* slot, float x) {
    const float delayed = *slot;
    *slot = x + delayed * 0.5f;
    return delayed - x;
}

}  // namespace

void Room::Run(const float* in, float* out, int count) {
    // All six combs step together, written out one by one, so their feedback loops overlap in
    // the processor instead of waiting on one another; between wraps of any line the loop
    // needs no branch. `in` and `out` may be the same block.
    static_assert(std::tuple_size_v<decltype(combs_)> == 6 && std::tuple_size_v<decltype(allpasses_)> == 3);
    float* const memory = memory_.data();
    float s0 = combs_[0].store, s1 = combs_[1].store, s2 = combs_[2].store;
    float s3 = combs_[3].store, s4 = combs_[4].store, s5 = combs_[5].store;
    const float keep = damping_, pass = 1.0f - damping_, fb = feedback_;
    for (int done = 0; done < count;) {
        int run = count - done;
        for (const Line& line : combs_) run = std::min(run, line.length - line.at);
        for (const Line& line : allpasses_) run = std::min(run, line.length - line.at);
        const auto at = [&](const Line& line) { return memory + line.start + line.at; };
        float *c0 = at(combs_[0]), *c1 = at(combs_[1]), *c2 = at(combs_[2]);
        float *c3 = at(combs_[3]), *c4 = at(combs_[4]), *c5 = at(combs_[5]);
        float *a0 = at(allpasses_[0]), *a1 = at(allpasses_[1]), *a2 = at(allpasses_[2]);
        for (int i = 0; i < run; ++i) {
            const float x = in[done + i] * input_;
            float y = Comb(c0 + i, x, s0, keep, pass, fb) + Comb(c1 + i, x, s1, keep, pass, fb) +
                      Comb(c2 + i, x, s2, keep, pass, fb) + Comb(c3 + i, x, s3, keep, pass, fb) +
                      Comb(c4 + i, x, s4, keep, pass, fb) + Comb(c5 + i, x, s5, keep, pass, fb);
            y = Allpass(a2 + i, Allpass(a1 + i, Allpass(a0 + i, y)));
            if (out) out[done + i] = y;
        }
        for (Line& line : combs_) line.at = (line.at + run) % line.length;
        for (Line& line : allpasses_) line.at = (line.at + run) % line.length;
        done += run;
    }
    combs_[0].store = s0, combs_[1].store = s1, combs_[2].store = s2;
    combs_[3].store = s3, combs_[4].store = s4, combs_[5].store = s5;
}

Echo::Echo(int delaySamples, float feedback) : line_(std::max(1, delaySamples), 0.0f), feedback_(feedback) {}

void Echo::Run(const float* in, float* out, int count) {
    const int length = static_cast<int>(line_.size());
    for (int i = 0; i < count; ++i) {
        const float delayed = line_[at_];
        line_[at_] = in[i] + tone_.Lowpass(delayed) * feedback_;
        if (++at_ == length) at_ = 0;
        if (out) out[i] = delayed;
    }
}

}  // namespace sandtown::content::sounds
