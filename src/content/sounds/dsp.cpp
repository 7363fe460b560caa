/*
 * Converts times, pitches and levels to samples, hertz and gains, and computes envelopes, filter
 * coefficients and mixes. Filter setters leave the running state alone, so a cutoff can move while
 * a sound plays. Mixing trims the source to the target before the unrolled loop touches raw
 * pointers.
 */
#include "content/sounds/dsp.h"

#include <algorithm>
#include <cmath>

namespace sandtown::content::sounds {

int SamplesFor(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate))); }

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880.
double MidiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

Envelope::Envelope(const Adsr& shape, int gateSamples)
    : attack_(std::max(1, SamplesFor(shape.attack))),
      decay_(std::max(1, SamplesFor(shape.decay))),
      release_(std::max(1, SamplesFor(shape.release))),
      gate_(std::max(0, gateSamples)),
      attackStep_(1.0f / attack_),
      decayStep_(1.0f / decay_),
      releaseStep_(1.0f / release_),
      sustain_(shape.sustain) {}

void Envelope::Fill(Buffer& out) const {
    out.resize(Length());
    float* const level = out.data();
    const int attackEnd = std::min(attack_, gate_);
    // The gate can end inside attack or decay: with attack 100 and gate 50, both ends are 50 and
    // the decay loop is skipped.
    const int decayEnd = std::min(attack_ + decay_, gate_);
    for (int i = 0; i < attackEnd; ++i) {
        const float u = static_cast<float>(i) * attackStep_;
        level[i] = u * u * (3.0f - 2.0f * u);
    }
    for (int i = attackEnd; i < decayEnd; ++i) {
        const float w = 1.0f - static_cast<float>(i - attack_) * decayStep_;
        level[i] = sustain_ + (1.0f - sustain_) * w * w * w;
    }
    std::fill(level + decayEnd, level + std::max(decayEnd, gate_), sustain_);
    // Release starts from the last held level, not from sustain: about 0.485 in that same case, so
    // letting go early makes no jump.
    const float from = gate_ > 0 ? level[gate_ - 1] : 0.0f;
    for (int i = 0; i < release_; ++i) {
        const float w = 1.0f - static_cast<float>(i) * releaseStep_;
        level[gate_ + i] = from * w * w;
    }
}

// 0.001 is -60 dB, spread as an equal ratio per sample; times under one sample take the whole drop
// in one step.
float DecayFactor(float seconds) { return std::pow(0.001f, 1.0f / std::max(1.0f, seconds * kSampleRate)); }

void OnePole::SetCutoff(float hz) {
    const float clamped = std::clamp(hz, 1.0f, 0.49f * kSampleRate);
    a_ = 1.0f - std::exp(-kTwoPi * clamped / kSampleRate);
}

void Svf::Set(float cutoffHz, float q) {
    // Staying below half the sample rate keeps the tangent finite and positive.
    const float clamped = std::clamp(cutoffHz, 10.0f, 0.45f * kSampleRate);
    const float g = std::tan(kPi * clamped / kSampleRate);
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// The two ranges must not overlap, as __restrict promises. The second loop takes the zero to seven
// samples left over.
void AddScaled(float* __restrict target, const float* __restrict source, float gain, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        target[i] += gain * source[i];
        target[i + 1] += gain * source[i + 1];
        target[i + 2] += gain * source[i + 2];
        target[i + 3] += gain * source[i + 3];
        target[i + 4] += gain * source[i + 4];
        target[i + 5] += gain * source[i + 5];
        target[i + 6] += gain * source[i + 6];
        target[i + 7] += gain * source[i + 7];
    }
    for (; i < count; ++i) target[i] += gain * source[i];
}

void Scale(float* x, float gain, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        x[i] *= gain;
        x[i + 1] *= gain;
        x[i + 2] *= gain;
        x[i + 3] *= gain;
        x[i + 4] *= gain;
        x[i + 5] *= gain;
        x[i + 6] *= gain;
        x[i + 7] *= gain;
    }
    for (; i < count; ++i) x[i] *= gain;
}

void MixInto(Buffer& target, const Buffer& source, int offset, float gain) {
    const int size = static_cast<int>(target.size());
    // A negative offset skips the head of the source: -3 reads from source[3] and writes from
    // target[0].
    const int begin = std::max(0, -offset);
    const int end = std::min(static_cast<int>(source.size()), size - offset);
    if (end > begin) AddScaled(target.data() + offset + begin, source.data() + begin, gain, end - begin);
}

float Peak(const Buffer& buffer) {
    float peak = 0.0f;
    for (float x : buffer) peak = std::max(peak, std::fabs(x));
    return peak;
}

}  // namespace sandtown::content::sounds
