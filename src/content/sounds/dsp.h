// The smallest pieces of the synthesizer: oscillators, noise, envelopes and filters. Every
// clip of the game is built from these at one fixed rate, in single precision, with no state
// shared between clips, so a clip always comes out the same.
#pragma once

#include <cstdint>
#include <vector>

namespace sandtown::content::sounds {

inline constexpr int kSampleRate = 22050;
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;

using Buffer = std::vector<float>;

int SamplesFor(double seconds);
double MidiToHz(double midi);
float DbToGain(float db);

// The fractional part of a phase in cycles, also below zero (FM swings phases negative).
inline float Wrap(float phase) {
    const float t = phase - static_cast<float>(static_cast<int>(phase));
    return t < 0.0f ? t + 1.0f : t;
}

// sin(2π·phase) for any phase, in cycles. A short polynomial: std::sin costs more than every
// other part of a voice put together. The oscillators are inline because they run once per
// sample per voice.
inline float SineCycle(float phase) {
    float t = Wrap(phase);
    if (t > 0.75f) {
        t -= 1.0f;
    } else if (t > 0.25f) {
        t = 0.5f - t;
    }
    const float x = kTwoPi * t;
    const float x2 = x * x;
    return x * (1.0f + x2 * (-1.0f / 6.0f + x2 * (1.0f / 120.0f + x2 * (-1.0f / 5040.0f + x2 * (1.0f / 362880.0f)))));
}

// Smooths the jump of a ramp over the sample either side of it (PolyBLEP).
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Band-limited ramps so upper notes do not alias at this low rate; `step` is the phase
// increment per sample.
inline float SawCycle(float phase, float step) {
    const float t = Wrap(phase);
    return 2.0f * t - 1.0f - PolyBlep(t, step < 0.5f ? step : 0.5f);
}

inline float SquareCycle(float phase, float step) {
    const float t = Wrap(phase);
    const float dt = step < 0.5f ? step : 0.5f;
    const float naive = t < 0.5f ? 1.0f : -1.0f;
    return naive + PolyBlep(t, dt) - PolyBlep(Wrap(t + 0.5f), dt);
}

// Deterministic white noise (xorshift); each voice seeds its own.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() { return Uniform() * 2.0f - 1.0f; }  // in [-1, 1)
    float Uniform() {                                 // in [0, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint32_t state_;
};

// Attack, decay and release in seconds; sustain as a level. The curves are polynomial rather
// than exponential: they reach exactly zero, so a voice has a finite length.
struct Adsr {
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 1.0f;
    float release = 0.1f;
};

class Envelope {
public:
    // A note held for `gateSamples`, then released.
    Envelope(const Adsr& shape, int gateSamples);
    float Next() {
        const int i = at_++;
        if (i < gate_) {
            if (i < attack_) {
                const float u = static_cast<float>(i) * attackStep_;
                level_ = u * u * (3.0f - 2.0f * u);
            } else if (i < attack_ + decay_) {
                const float w = 1.0f - static_cast<float>(i - attack_) * decayStep_;
                level_ = sustain_ + (1.0f - sustain_) * w * w * w;
            } else {
                level_ = sustain_;
            }
            return level_;
        }
        if (i < gate_ + release_) {
            const float w = 1.0f - static_cast<float>(i - gate_) * releaseStep_;
            return level_ * w * w;
        }
        return 0.0f;
    }
    // Gate plus release: after this many samples the envelope stays at zero.
    int Length() const { return gate_ + release_; }
    // The whole envelope at once, into `out` resized to Length(): a segment at a time, so
    // voices can multiply it in with no branches in their own loops.
    void Fill(Buffer& out) const;

private:
    int attack_, decay_, release_, gate_;
    float attackStep_, decayStep_, releaseStep_;
    float sustain_;
    int at_ = 0;
    float level_ = 0.0f;
};

// A multiplier that falls by 60 dB in `seconds`, one sample at a time.
float DecayFactor(float seconds);

// One-pole smoothing lowpass; also gives a gentle highpass as input minus output.
class OnePole {
public:
    explicit OnePole(float cutoffHz = 1000.0f) { SetCutoff(cutoffHz); }
    void SetCutoff(float hz);
    float Lowpass(float x) { return y_ += a_ * (x - y_); }
    float Highpass(float x) { return x - Lowpass(x); }

private:
    float a_ = 1.0f;
    float y_ = 0.0f;
};

// Two-pole state-variable filter (trapezoidal), stable under fast cutoff sweeps.
class Svf {
public:
    Svf(float cutoffHz, float q) { Set(cutoffHz, q); }
    void Set(float cutoffHz, float q);
    void Process(float x) {
        const float v3 = x - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        low_ = v2;
        band_ = v1;
        high_ = x - k_ * v1 - v2;
    }
    float Low() const { return low_; }
    float Band() const { return band_; }
    float High() const { return high_; }

private:
    float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    float ic1_ = 0, ic2_ = 0;
    float low_ = 0, band_ = 0, high_ = 0;
};

// target[i] += gain * source[i]. Written eight samples a step: at -O2 the compiler turns
// straight-line code like that into vector instructions, but not a plain loop of unknown length.
void AddScaled(float* __restrict target, const float* __restrict source, float gain, int count);
// x[i] *= gain, the same way.
void Scale(float* x, float gain, int count);

// Adds `source` into `target` from `offset`, scaled; what falls past the end is dropped.
void MixInto(Buffer& target, const Buffer& source, int offset, float gain = 1.0f);
float Peak(const Buffer& buffer);

}  // namespace sandtown::content::sounds
