#include "content/sounds/instruments.h"

#include <algorithm>
#include <cmath>

namespace sandtown::content::sounds {
namespace {

constexpr float kRate = static_cast<float>(kSampleRate);
constexpr float kInvRate = 1.0f / kRate;
constexpr float kNyquistGuard = 0.45f * kRate;

float Ramp(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }

float Advance(float phase, float step) {
    phase += step;
    return phase >= 1.0f ? phase - 1.0f : phase;
}

float SeedPhase(std::uint32_t seed, std::uint32_t salt) {
    Noise noise(seed * 2654435761u + salt);
    return noise.Uniform();
}

// Decay times shrink for higher notes, as real strings and bars do; 440 Hz keeps `seconds`.
float PitchScaled(float seconds, double hz, float exponent = 0.5f) {
    const float ratio = std::clamp(440.0f / static_cast<float>(hz), 0.25f, 4.0f);
    return seconds * std::pow(ratio, exponent);
}

// Every voice starts from silence and comes back to it, whatever the synthesis left there.
void Taper(Buffer& out, int in, int outSamples) {
    const int size = static_cast<int>(out.size());
    in = std::min(in, size);
    for (int i = 0; i < in; ++i) out[i] *= static_cast<float>(i) / in;
    outSamples = std::min(outSamples, size);
    for (int i = 0; i < outSamples; ++i) out[size - 1 - i] *= static_cast<float>(i) / outSamples;
}

// Holds a ringing note while the key is down, then fades it out over `release` samples.
class Damper {
public:
    Damper(int gate, int release) : gate_(gate), release_(std::max(1, release)), step_(1.0f / release_) {}
    int Length() const { return gate_ + release_; }
    float At(int i) const {
        if (i < gate_) return 1.0f;
        const float w = 1.0f - static_cast<float>(i - gate_) * step_;
        return w > 0.0f ? w * w : 0.0f;
    }

private:
    int gate_, release_;
    float step_;
};

// A sine that rotates one step a sample: four multiplies, no polynomial and no phase wrap.
class Phasor {
public:
    Phasor(float phase, float step)
        : re_(SineCycle(phase + 0.25f)), im_(SineCycle(phase)), wr_(SineCycle(step + 0.25f)), wi_(SineCycle(step)) {}
    float Next() {
        const float value = im_;
        const float re = re_ * wr_ - im_ * wi_;
        im_ = re_ * wi_ + im_ * wr_;
        re_ = re;
        return value;
    }

private:
    float re_, im_, wr_, wi_;
};

// Harmonic k of a sine-phase triangle of peak 1: odd harmonics only, falling as 1/k².
float TriangleHarmonic(int k) {
    if (k % 2 == 0) return 0.0f;
    const float sign = (k / 2) % 2 == 0 ? 1.0f : -1.0f;
    return sign * 8.0f / (kPi * kPi * static_cast<float>(k * k));
}

float SawHarmonic(int k) { return 2.0f / (kPi * static_cast<float>(k)); }

// Gains of one- and two-pole lowpass filters at `hz`, applied to a table's harmonics.
float OnePoleGain(double hz, float cutoff) {
    const float r = static_cast<float>(hz) / cutoff;
    return 1.0f / std::sqrt(1.0f + r * r);
}
float TwoPoleGain(double hz, float cutoff) {
    const float r = static_cast<float>(hz) / cutoff;
    return 1.0f / std::sqrt(1.0f + r * r * r * r);
}

// Pitch wobble that fades in after `delay` seconds, as a player's does; it moves slowly, so it
// is worked out every 16 samples.
class Vibrato {
public:
    Vibrato(float rate, float depth, float delay) : rate_(rate), depth_(depth), delay_(delay) {}
    float At(std::size_t i) {
        if (i % 16 == 0) {
            const float t = i * kInvRate;
            value_ = 1.0f + depth_ * Ramp(t, delay_, delay_ + 0.35f) * SineCycle(rate_ * t);
        }
        return value_;
    }

private:
    float rate_, depth_, delay_;
    float value_ = 1.0f;
};

void SoftLead(const Voice& v, ToneCache& tones, Buffer& out) {
    Envelope({0.025f, 0.25f, 0.7f, 0.2f}, v.gate).Fill(out);
    const WaveTable& table = tones.Get(Instrument::SoftLead, 0, v.hz, [&](int k) {
        const float direct = k == 1 ? 0.8f : k == 2 ? 0.08f : 0.0f;
        return (direct + 0.25f * TriangleHarmonic(k)) * OnePoleGain(k * v.hz, 3200.0f);
    });
    const float base = static_cast<float>(v.hz) / kRate;
    WaveTable::Reader tone(table, 0.0f, base);
    Vibrato vibrato(5.2f, 0.004f, 0.18f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 16 == 0) tone.SetStep(base * vibrato.At(i));
        out[i] *= tone.Next();
    }
}

void Flute(const Voice& v, ToneCache& tones, Buffer& out) {
    Envelope({0.07f, 0.2f, 0.85f, 0.15f}, v.gate).Fill(out);
    const WaveTable& table = tones.Get(Instrument::Flute, 0, v.hz, [](int k) {
        return k == 1 ? 0.8f : k == 2 ? 0.15f : k == 3 ? 0.04f : 0.0f;
    });
    // Breath: noise in a band around the second harmonic. Two one-pole filters make the band
    // at a fraction of the cost of a resonant filter, and breath needs no resonance.
    Noise noise(v.seed);
    const float breathTop = std::min(static_cast<float>(v.hz) * 3.0f, 5000.0f);
    OnePole breathLow(breathTop), breathLower(breathTop);
    OnePole breathHigh(static_cast<float>(v.hz) * 1.2f);
    const float base = static_cast<float>(v.hz) / kRate;
    WaveTable::Reader tone(table, 0.0f, base);
    // The chiff lasts a moment; left to decay for the whole note it would sink into denormal
    // numbers, which the processor handles hundreds of times more slowly.
    const float chiffFall = DecayFactor(0.12f);
    const std::size_t chiffLength = SamplesFor(0.15);
    float chiff = 0.5f;
    Vibrato vibrato(4.6f, 0.005f, 0.25f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 16 == 0) tone.SetStep(base * vibrato.At(i));
        const float breath = 2.0f * breathHigh.Highpass(breathLower.Lowpass(breathLow.Lowpass(noise.Next())));
        out[i] *= tone.Next() + chiff * breath;
        if (i < chiffLength) chiff = 0.05f + (chiff - 0.05f) * chiffFall;
    }
}

void Horn(const Voice& v, ToneCache& tones, Buffer& out) {
    Envelope({0.07f, 0.35f, 0.8f, 0.22f}, v.gate).Fill(out);
    Envelope brightness({0.12f, 0.5f, 0.5f, 0.25f}, v.gate);
    // A brass note opens up as it is blown: crossfading a muted and an open timbre follows
    // the brightness envelope almost as a swept filter would.
    const auto timbre = [&](float cutoff) {
        return [&v, cutoff](int k) {
            return (0.6f * SawHarmonic(k) + 0.4f * TriangleHarmonic(k)) * TwoPoleGain(k * v.hz, cutoff);
        };
    };
    const float hz = static_cast<float>(v.hz);
    const WaveTable& muted = tones.Get(Instrument::Horn, 0, v.hz, timbre(hz * 1.2f));
    const WaveTable& open = tones.Get(Instrument::Horn, 1, v.hz, timbre(std::min(hz * 4.4f, 4500.0f)));
    const float base = hz / kRate;
    const float start = SeedPhase(v.seed, 1);
    WaveTable::Reader closedTone(muted, start, base), openTone(open, start, base);
    Vibrato vibrato(4.5f, 0.003f, 0.3f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 16 == 0) {
            const float step = base * vibrato.At(i);
            closedTone.SetStep(step);
            openTone.SetStep(step);
        }
        const float b = brightness.Next();
        const float m = closedTone.Next();
        out[i] *= 1.4f * (m + b * (openTone.Next() - m));
    }
}

void Pluck(const Voice& v, Buffer& out) {
    const float period = kRate / static_cast<float>(v.hz);
    // The averaging filter delays half a sample; the allpass makes up the fraction left over,
    // which keeps high notes in tune.
    const int length = std::max(2, static_cast<int>(period - 0.6f));
    const float fraction = period - 0.5f - static_cast<float>(length);
    const float c = (1.0f - fraction) / (1.0f + fraction);
    const float t60 = PitchScaled(2.4f, v.hz, 0.4f);
    const float loss = std::pow(0.001f, 1.0f / (static_cast<float>(v.hz) * t60));

    Buffer ring(length);
    Noise noise(v.seed);
    OnePole soften(std::min(static_cast<float>(v.hz) * 5.0f + 900.0f * v.velocity, 8000.0f));
    float mean = 0.0f;
    for (float& x : ring) {
        x = soften.Lowpass(noise.Next());
        mean += x;
    }
    mean /= length;
    float peak = 1e-6f;
    for (float& x : ring) {
        x -= mean;
        peak = std::max(peak, std::fabs(x));
    }
    for (float& x : ring) x /= peak;

    Damper damper(v.gate, SamplesFor(0.3));
    out.resize(damper.Length());
    int at = 0;
    float previous = 0.0f, apIn = 0.0f, apOut = 0.0f;
    for (int i = 0; i < damper.Length(); ++i) {
        const float y = ring[at];
        const float averaged = 0.5f * (y + previous);
        previous = y;
        apOut = c * averaged + apIn - c * apOut;
        apIn = averaged;
        ring[at] = apOut * loss;
        if (++at == length) at = 0;
        out[i] = 0.8f * y * damper.At(i);
    }
}

void Mallet(const Voice& v, Buffer& out) {
    const float hz = static_cast<float>(v.hz);
    const float t60 = PitchScaled(1.3f, v.hz);
    Damper damper(std::min(v.gate, SamplesFor(t60)), SamplesFor(0.25));
    out.resize(damper.Length());
    Noise noise(v.seed);
    OnePole knockTone(2200.0f);
    const float fall = DecayFactor(t60), partialFall = DecayFactor(0.22f), knockFall = DecayFactor(0.02f);
    // The overtone and the knock are gone long before the note is: stop working them out.
    const int partialLength = hz * 4.0f < kNyquistGuard ? SamplesFor(0.3) : 0;
    const int knockLength = SamplesFor(0.04);
    Phasor fundamental(0.0f, hz / kRate), overtone(0.0f, 4.0f * hz / kRate);
    float amp = 1.0f, partialAmp = 0.28f, knock = 0.25f;
    for (int i = 0; i < damper.Length(); ++i) {
        float s = amp * fundamental.Next();
        if (i < partialLength) {
            s += partialAmp * overtone.Next();
            partialAmp *= partialFall;
        }
        if (i < knockLength) {
            s += knock * knockTone.Lowpass(noise.Next());
            knock *= knockFall;
        }
        amp *= fall;
        out[i] = s * damper.At(i);
    }
}

// Two-operator FM; the index falls faster than the level, so the tone mellows as it rings.
struct FmShape {
    float ratio;
    float index;
    float indexT60;
    float levelT60;
    float ringAfterGate;
    float detuneCents;  // a second carrier, for shimmer; 0 for none
};

void Fm(const Voice& v, const FmShape& shape, ToneCache& tones, Buffer& out) {
    const float hz = static_cast<float>(v.hz);
    const float levelT60 = PitchScaled(shape.levelT60, v.hz);
    Damper damper(std::min(v.gate, SamplesFor(levelT60)), SamplesFor(shape.ringAfterGate));
    out.resize(damper.Length());
    // Sidebands that pass the top of the band fold back as harsh, unrelated tones. About
    // index + 2 sidebands are loud enough to hear, so the index is held down until the last of
    // them fits: high notes come out purer, as small bells do.
    const float fits = (kNyquistGuard - hz) / (hz * shape.ratio) - 2.0f;
    const float index = std::min(shape.index, std::max(0.15f, fits));
    const float indexFall = DecayFactor(shape.indexT60), levelFall = DecayFactor(levelT60);
    const float detune = std::exp2(shape.detuneCents / 1200.0f);
    const bool doubled = shape.detuneCents != 0.0f;
    const float step = hz / kRate;
    float carrier = 0.0f, carrier2 = SeedPhase(v.seed, 7), modulator = 0.0f;
    float level = 1.0f, depth = index / kTwoPi;
    const float mix = doubled ? 0.5f : 1.0f;
    const int length = damper.Length();
    int i = 0;
    // The sines are looked up rather than computed: FM needs three of them a sample.
    const WaveTable& sine = tones.Get(Instrument::Bell, 0, 1.0, [](int k) { return k == 1 ? 1.0f : 0.0f; });
    for (; i < length && depth > 1e-3f; ++i) {
        const float mod = depth * sine.At(modulator);
        float s = sine.At(Wrap(carrier + mod));
        if (doubled) s += sine.At(Wrap(carrier2 + mod));
        carrier = Advance(carrier, step);
        carrier2 = Advance(carrier2, step * detune);
        modulator = Advance(modulator, step * shape.ratio);
        out[i] = mix * s * level * damper.At(i);
        level *= levelFall;
        depth *= indexFall;
    }
    // Once the modulation has died away only plain sines are left, and most of a ringing
    // note is this tail.
    Phasor first(carrier, step), second(carrier2, step * detune);
    for (; i < length; ++i) {
        float s = first.Next();
        if (doubled) s += second.Next();
        out[i] = mix * s * level * damper.At(i);
        level *= levelFall;
    }
}

void Pad(const Voice& v, ToneCache& tones, Buffer& out) {
    Envelope({0.5f, 0.6f, 0.85f, 1.0f}, v.gate).Fill(out);
    const float hz = static_cast<float>(v.hz);
    const float cutoff = std::min(hz * 2.5f + 400.0f, 3000.0f);
    const WaveTable& table =
        tones.Get(Instrument::Pad, 0, v.hz, [&](int k) { return SawHarmonic(k) * TwoPoleGain(k * v.hz, cutoff); });
    WaveTable::Reader up(table, SeedPhase(v.seed, 1), hz * 1.0035f / kRate);
    WaveTable::Reader down(table, SeedPhase(v.seed, 2), hz * 0.9965f / kRate);
    const float lfoPhase = SeedPhase(v.seed, 3);
    float swell = 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 32 == 0) swell = 0.6f * (1.0f + 0.1f * SineCycle(0.25f * (i * kInvRate) + lfoPhase));
        out[i] *= (up.Next() + down.Next()) * swell;
    }
}

void AirPad(const Voice& v, ToneCache& tones, Buffer& out) {
    Envelope({1.0f, 0.8f, 0.8f, 1.5f}, v.gate).Fill(out);
    const float hz = static_cast<float>(v.hz);
    const WaveTable& table =
        tones.Get(Instrument::AirPad, 0, v.hz, [](int k) { return TriangleHarmonic(k) + (k == 2 ? 0.175f : 0.0f); });
    WaveTable::Reader up(table, SeedPhase(v.seed, 1), hz * 1.004f / kRate);
    WaveTable::Reader down(table, SeedPhase(v.seed, 2), hz * 0.996f / kRate);
    const float lfoPhase = SeedPhase(v.seed, 3);
    float tremolo = 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 32 == 0) tremolo = 0.42f * (1.0f + 0.12f * SineCycle(0.3f * (i * kInvRate) + lfoPhase));
        out[i] *= (up.Next() + down.Next()) * tremolo;
    }
}

void Organ(const Voice& v, ToneCache& tones, Buffer& out) {
    // Drawbars: weights of harmonics 1, 2, 3, 4, 6 and 8.
    const WaveTable& table = tones.Get(Instrument::Organ, 0, v.hz, [](int k) {
        switch (k) {
            case 1: return 1.0f;
            case 2: return 0.55f;
            case 3: return 0.3f;
            case 4: return 0.22f;
            case 6: return 0.1f;
            case 8: return 0.06f;
            default: return 0.0f;
        }
    });
    Envelope({0.04f, 0.15f, 0.9f, 0.25f}, v.gate).Fill(out);
    WaveTable::Reader tone(table, 0.0f, static_cast<float>(v.hz) / kRate);
    float tremolo = 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 16 == 0) tremolo = 0.45f * (1.0f + 0.05f * SineCycle(5.5f * (i * kInvRate)));
        out[i] *= tone.Next() * tremolo;
    }
}

void Bass(const Voice& v, ToneCache& tones, Buffer& out) {
    Envelope({0.008f, 0.4f, 0.6f, 0.12f}, v.gate).Fill(out);
    const WaveTable& table = tones.Get(Instrument::Bass, 0, v.hz, [](int k) {
        return (k == 1 ? 0.75f : 0.0f) + 0.35f * SawHarmonic(k) * OnePoleGain(k, 4.0f);
    });
    WaveTable::Reader tone(table, 0.0f, static_cast<float>(v.hz) / kRate);
    for (float& x : out) x *= tone.Next();
}

// A sine whose pitch falls from `from` to `to`, with a filtered noise strike on top.
void Drum(const Voice& v, float from, float to, float sweepT60, float levelT60, float seconds, float strike,
          float strikeHz, Buffer& out) {
    out.resize(SamplesFor(seconds));
    Noise noise(v.seed);
    OnePole strikeTone(strikeHz);
    const float sweepFall = DecayFactor(sweepT60), levelFall = DecayFactor(levelT60), strikeFall = DecayFactor(0.03f);
    const std::size_t strikeLength = SamplesFor(0.06);  // after that it is far below hearing
    float sweep = from - to, level = 1.0f, phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float s = SineCycle(phase);
        if (i < strikeLength) {
            s += strike * strikeTone.Lowpass(noise.Next());
            strike *= strikeFall;
        }
        phase = Advance(phase, (to + sweep) / kRate);
        sweep *= sweepFall;
        out[i] = s * level;
        level *= levelFall;
    }
}

// Noise through a band, quickly in and exponentially out.
void Hiss(const Voice& v, float centre, float q, float t60, float seconds, Buffer& out) {
    out.resize(SamplesFor(seconds));
    Noise noise(v.seed);
    Svf band(centre, q);
    const int attack = SamplesFor(0.006);
    const float fall = DecayFactor(t60);
    float level = 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        band.Process(noise.Next());
        const float in = std::min(1.0f, static_cast<float>(i) / attack);
        out[i] = 1.6f * band.Band() * level * in;
        if (static_cast<int>(i) >= attack) level *= fall;
    }
}

void Block(const Voice& v, Buffer& out) {
    const float hz = v.hz > 0.0 ? static_cast<float>(v.hz) : 1250.0f;
    out.resize(SamplesFor(0.12));
    const float fall = DecayFactor(0.08f), upperFall = DecayFactor(0.035f);
    const bool upper = hz * 2.7f < kNyquistGuard;
    float level = 1.0f, upperLevel = 0.45f, phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float s = level * SineCycle(phase);
        if (upper) s += upperLevel * SineCycle(2.7f * phase);
        phase = Advance(phase, hz / kRate);
        level *= fall;
        upperLevel *= upperFall;
        out[i] = s;
    }
}

void Wind(const Voice& v, Buffer& out) {
    Envelope({1.5f, 0.1f, 1.0f, 2.0f}, v.gate).Fill(out);
    Noise noise(v.seed);
    const float drift = SeedPhase(v.seed, 5);
    const float centre = v.hz > 0.0 ? static_cast<float>(v.hz) : 700.0f;
    OnePole low(centre * 1.6f), lower(centre * 1.6f), high(centre * 0.6f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 64 == 0) {
            const float sway = 1.0f + 0.45f * SineCycle(0.11f * (i * kInvRate) + drift);
            low.SetCutoff(centre * 1.6f * sway);
            lower.SetCutoff(centre * 1.6f * sway);
            high.SetCutoff(centre * 0.6f * sway);
        }
        out[i] *= 2.0f * high.Highpass(lower.Lowpass(low.Lowpass(noise.Next())));
    }
}

}  // namespace

const WaveTable& ToneCache::Get(Instrument instrument, int variant, double hz, const std::function<float(int)>& level) {
    const auto key = std::make_tuple(instrument, variant, hz);
    auto found = tables_.find(key);
    if (found == tables_.end()) found = tables_.emplace(key, WaveTable(hz, level)).first;
    return found->second;
}

void RenderVoice(Instrument instrument, const Voice& voice, ToneCache& tones, Buffer& out) {
    switch (instrument) {
        case Instrument::SoftLead: SoftLead(voice, tones, out); break;
        case Instrument::Flute: Flute(voice, tones, out); break;
        case Instrument::Horn: Horn(voice, tones, out); break;
        case Instrument::Pluck: Pluck(voice, out); break;
        case Instrument::Mallet: Mallet(voice, out); break;
        case Instrument::Bell: Fm(voice, {3.5f, 2.2f, 0.6f, 2.4f, 1.2f, 0.0f}, tones, out); break;
        case Instrument::Glass: Fm(voice, {3.0f, 1.1f, 0.3f, 1.8f, 0.9f, 3.0f}, tones, out); break;
        case Instrument::Keys: Fm(voice, {1.0f, 1.6f, 1.0f, 2.6f, 0.35f, 0.0f}, tones, out); break;
        case Instrument::Pad: Pad(voice, tones, out); break;
        case Instrument::AirPad: AirPad(voice, tones, out); break;
        case Instrument::Organ: Organ(voice, tones, out); break;
        case Instrument::Bass: Bass(voice, tones, out); break;
        case Instrument::Kick: Drum(voice, 118.0f, 48.0f, 0.12f, 0.33f, 0.35f, 0.12f, 900.0f, out); break;
        case Instrument::HandDrum: Drum(voice, 210.0f, 150.0f, 0.2f, 0.45f, 0.4f, 0.35f, 1400.0f, out); break;
        case Instrument::Shaker: Hiss(voice, 6000.0f, 0.9f, 0.08f, 0.1f, out); break;
        case Instrument::Hat: Hiss(voice, 8500.0f, 1.2f, 0.04f, 0.06f, out); break;
        case Instrument::Block: Block(voice, out); break;
        case Instrument::Wind: Wind(voice, out); break;
    }
    Scale(out.data(), voice.velocity, static_cast<int>(out.size()));
    Taper(out, SamplesFor(0.001), SamplesFor(0.003));
}

}  // namespace sandtown::content::sounds
