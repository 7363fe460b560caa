#include "content/sounds/effects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/sounds/clip.h"
#include "content/sounds/score.h"

namespace sandtown::content::sounds {
namespace {

using I = Instrument;

double N(std::string_view name) { return ParsePitch(name); }

float Exp(float t, float tau) { return std::exp(-t / tau); }

// Moves a phase (in cycles) on by one sample of `hz`, kept within one cycle.
void Advance(float& phase, float hz) {
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
}

// A hand-made sound: `sample` is called once per sample, in order, with the time in seconds.
template <class Sample>
Buffer Render(double seconds, Sample&& sample) {
    Buffer out(SamplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(static_cast<float>(i) / kSampleRate);
    return out;
}

// A struck piece of metal: inharmonic partials, the upper ones dying first.
Buffer Clink(float hz, float seconds) {
    constexpr float kRatios[] = {1.0f, 2.76f, 5.4f};
    constexpr float kLevels[] = {1.0f, 0.5f, 0.25f};
    constexpr float kT60[] = {0.3f, 0.16f, 0.08f};
    float phases[3] = {0, 0, 0};
    return Render(seconds, [&](float t) {
        float s = 0.0f;
        for (int p = 0; p < 3; ++p) {
            const float partial = hz * kRatios[p];
            if (partial > 0.45f * kSampleRate) continue;
            s += kLevels[p] * Exp(t, kT60[p] / 6.9f) * SineCycle(phases[p]);
            Advance(phases[p], partial);
        }
        return s;
    });
}

// 00: a stream found, a house built, a reveal: a quick rising major arpeggio on bells.
engine::SoundData BrightChime() {
    Clip clip(0.9);
    const char* notes[] = {"G5", "C6", "E6", "G6"};
    for (int i = 0; i < 4; ++i) clip.Play(I::Bell, N(notes[i]), 0.055 * i, 0.12, 0.8f, i + 1);
    clip.Play(I::Glass, N("C7"), 0.2, 0.2, 0.3f, 9);
    clip.AddRoom(0.5f, 0.25f);
    return clip.Finish(-3.0f, 0.003, 0.08);
}

// 01: a broken stream or a refused purchase: a crackle over a falling buzz.
engine::SoundData Crack() {
    Clip clip(0.35);
    Noise noise(11);
    Svf crackle(2600.0f, 0.8f);
    OnePole soften(3800.0f), softer(5000.0f);
    float phase = 0.0f, held = 0.0f;
    int counter = 0;
    const Buffer sound = Render(0.35, [&](float t) {
        const float hz = 85.0f + 760.0f * Exp(t, 0.05f);
        // Holding every third sample roughens the buzz without making it louder.
        if (counter++ % 3 == 0) held = SquareCycle(phase, hz / kSampleRate);
        Advance(phase, hz);
        crackle.Process(noise.Next());
        const float buzz = 0.55f * held * Exp(t, 0.09f) * std::min(1.0f, t / 0.002f);
        const float snap = 1.2f * crackle.Band() * Exp(t, 0.022f);
        return softer.Lowpass(soften.Lowpass(buzz + snap));
    });
    clip.Add(sound, 0.0);
    return clip.Finish(-2.0f, 0.002, 0.04);
}

// 02: a build on a monster: a low thud with a throaty growl behind it.
engine::SoundData Growl() {
    Clip clip(0.55);
    Svf throat(520.0f, 1.4f);
    float thudPhase = 0.0f, growlPhase = 0.0f;
    const Buffer sound = Render(0.55, [&](float t) {
        const float thudHz = 40.0f + 75.0f * Exp(t, 0.06f);
        const float thud = SineCycle(thudPhase) * Exp(t, 0.14f);
        Advance(thudPhase, thudHz);
        const float growlHz = 68.0f * (1.0f + 0.04f * SineCycle(7.0f * t)) * (1.0f - 0.15f * t);
        throat.Process(SawCycle(growlPhase, growlHz / kSampleRate));
        Advance(growlPhase, growlHz);
        const float roughness = 0.6f + 0.4f * SineCycle(31.0f * t);
        const float swell = std::min(1.0f, t / 0.03f) * std::pow(std::max(0.0f, 1.0f - t / 0.55f), 1.5f);
        return 0.9f * thud + 0.9f * throat.Low() * roughness * swell;
    });
    clip.Add(sound, 0.0);
    return clip.Finish(-2.0f, 0.003, 0.03);
}

// 03: a probe with nothing under it: a soft blip that sinks a little.
engine::SoundData NothingHere() {
    Clip clip(0.15);
    float phase = 0.0f;
    const Buffer sound = Render(0.15, [&](float t) {
        const float hz = 520.0f + 100.0f * Exp(t, 0.04f);
        const float s = SineCycle(phase) + 0.12f * SineCycle(2.0f * phase);
        Advance(phase, hz);
        return s * std::min(1.0f, t / 0.004f) * Exp(t, 0.035f);
    });
    clip.Add(sound, 0.0);
    return clip.Finish(-6.0f, 0.002, 0.02);
}

// 04: the wizard appears: glass sparkles climbing over a soft swell and a rising shimmer.
engine::SoundData WizardSparkle() {
    Clip clip(1.3);
    const char* scale[] = {"C6", "D6", "E6", "G6", "A6", "C7", "D7"};
    Noise chance(404);
    constexpr int kSparkles = 22;
    for (int k = 0; k < kSparkles; ++k) {
        const double at = 0.9 * k / kSparkles + 0.03 * chance.Uniform();
        const int rising = static_cast<int>(7.0f * k / kSparkles + 2.0f * chance.Uniform() - 1.0f);
        const char* note = scale[std::clamp(rising, 0, 6)];
        clip.Play(I::Glass, N(note), at, 0.05, 0.2f + 0.2f * chance.Uniform(), 100 + k);
    }
    for (const char* note : {"C5", "E5", "G5", "B5"}) clip.Play(I::AirPad, N(note), 0.0, 0.6, 0.12f, 7);
    Noise noise(405);
    Svf band(1500.0f, 3.0f);
    const Buffer sound = Render(1.2, [&](float t) {
        band.Set(1500.0f + 3500.0f * t / 1.2f, 3.0f);
        band.Process(noise.Next());
        return 0.08f * band.Band() * std::sin(kPi * t / 1.2f);
    });
    clip.Add(sound, 0.0);
    clip.AddRoom(0.7f, 0.4f);
    return clip.Finish(-4.0f, 0.005, 0.1);
}

// 05: a good clear, the end of a marathon: a short brass fanfare landing on a bright chord.
engine::SoundData Fanfare() {
    Clip clip(1.5);
    clip.Play(I::Horn, N("G4"), 0.0, 0.09, 0.8f);
    clip.Play(I::Horn, N("C5"), 0.1, 0.09, 0.85f);
    clip.Play(I::Horn, N("E5"), 0.2, 0.09, 0.9f);
    clip.Play(I::Horn, N("G5"), 0.3, 0.2, 0.95f);
    for (const char* note : {"C5", "E5", "G5", "C6"}) clip.Play(I::Horn, N(note), 0.55, 0.7, 0.55f, 3);
    clip.Play(I::Bell, N("C6"), 0.55, 0.3, 0.45f, 4);
    clip.Play(I::Glass, N("G6"), 0.62, 0.3, 0.25f, 5);
    clip.Play(I::Glass, N("C7"), 0.7, 0.3, 0.2f, 6);
    clip.Play(I::Kick, -1, 0.55, 0.1, 0.7f);
    clip.AddRoom(0.6f, 0.3f);
    return clip.Finish(-2.0f, 0.003, 0.15);
}

// 06: a failed stage or a poor clear: a slow phrase falling through G minor.
engine::SoundData SadPhrase() {
    Clip clip(1.4);
    clip.Play(I::SoftLead, N("Bb4"), 0.0, 0.24, 0.9f);
    clip.Play(I::SoftLead, N("A4"), 0.3, 0.24, 0.85f);
    clip.Play(I::SoftLead, N("G4"), 0.6, 0.24, 0.8f);
    clip.Play(I::SoftLead, N("D4"), 0.9, 0.3, 0.8f);
    for (const char* note : {"G3", "Bb3", "D4"}) clip.Play(I::Keys, N(note), 0.9, 0.3, 0.25f, 2);
    clip.AddRoom(0.6f, 0.3f);
    return clip.Finish(-4.5f, 0.003, 0.15);
}

// 07: a button press: a tiny, soft tap.
engine::SoundData Click() {
    Clip clip(0.05);
    Noise noise(7);
    OnePole dull(3000.0f);
    float phase = 0.0f;
    const Buffer sound = Render(0.05, [&](float t) {
        const float tone = SineCycle(phase) * Exp(t, 0.006f);
        Advance(phase, 1100.0f);
        return 0.7f * tone + 0.5f * dull.Lowpass(noise.Next()) * Exp(t, 0.002f);
    });
    clip.Add(sound, 0.0);
    return clip.Finish(-6.0f, 0.002, 0.01);
}

// 08: an item used, a level up: a quick climbing arpeggio that settles into a shimmer.
engine::SoundData PowerUp() {
    Clip clip(0.7);
    const char* steps[] = {"C5", "E5", "G5", "C6", "E6", "G6", "C7"};
    constexpr float kStep = 0.06f;
    float phase = 0.0f, glide = 0.0f;
    const Buffer sound = Render(0.7, [&](float t) {
        const int step = std::min(6, static_cast<int>(t / kStep));
        const float into = t - step * kStep;
        float hz = static_cast<float>(MidiToHz(N(steps[step])));
        if (step == 6) hz *= 1.0f + 0.006f * SineCycle(7.0f * into);
        // A square's odd harmonics, only those that fit below the top of the band: the top
        // notes of the climb would otherwise alias into a whine.
        // Each fades out as it nears the top instead of dropping out with a click.
        float square = 0.0f;
        for (int k = 1; k <= 7; k += 2) {
            const float room = std::clamp((0.45f * kSampleRate - k * hz) / 1500.0f, 0.0f, 1.0f);
            square += room * SineCycle(k * phase) / k;
        }
        Advance(phase, hz);
        const float under = SineCycle(glide) + 0.1f * SineCycle(3.0f * glide);
        Advance(glide, static_cast<float>(MidiToHz(60.0 + 24.0 * std::min(1.0f, t / 0.42f))));
        // Each step is accented, the accent rising over a few milliseconds so it does not click.
        const float pluck = 0.65f + 0.35f * std::min(1.0f, into / 0.004f) * Exp(into, 0.02f);
        const float tail = t < 0.45f ? 1.0f : std::pow(1.0f - (t - 0.45f) / 0.25f, 2.0f);
        return (0.45f * square * pluck + 0.3f * under * std::min(1.0f, t / 0.3f)) * tail;
    });
    clip.Add(sound, 0.0);
    clip.Play(I::Glass, N("C7"), 0.36, 0.15, 0.3f);
    return clip.Finish(-5.0f, 0.003, 0.03);
}

// 09: a character equipped: a firm strum under a short brass chord.
engine::SoundData EquipChord() {
    Clip clip(0.7);
    const char* strum[] = {"C3", "G3", "C4", "E4", "G4", "C5"};
    for (int i = 0; i < 6; ++i) clip.Play(I::Pluck, N(strum[i]), 0.012 * i, 0.4, 0.7f, 20 + i);
    for (const char* note : {"C4", "E4", "G4"}) clip.Play(I::Horn, N(note), 0.02, 0.28, 0.45f, 30);
    clip.Play(I::Kick, -1, 0.0, 0.1, 0.4f);
    clip.AddRoom(0.5f, 0.2f);
    return clip.Finish(-3.0f, 0.002, 0.1);
}

// 10: a payment: a few coins landing on one another.
engine::SoundData Coins() {
    Clip clip(0.55);
    constexpr float kHz[] = {1850.0f, 2250.0f, 1990.0f, 2420.0f};
    constexpr float kAt[] = {0.0f, 0.075f, 0.16f, 0.215f};
    constexpr float kGain[] = {1.0f, 0.8f, 0.6f, 0.45f};
    for (int i = 0; i < 4; ++i) clip.Add(Clink(kHz[i], 0.33f), kAt[i], kGain[i]);
    clip.AddRoom(0.4f, 0.15f);
    return clip.Finish(-3.0f, 0.002, 0.06);
}

// 11: the scene-change curtain: air swept up and back down.
engine::SoundData Whoosh() {
    Clip clip(0.7);
    Noise noise(1111);
    Svf band(300.0f, 1.2f);
    OnePole body(700.0f), dark(3000.0f);
    const Buffer sound = Render(0.7, [&](float t) {
        const float arc = std::sin(kPi * t / 0.7f);
        band.Set(300.0f * std::pow(7.0f, arc), 1.2f);
        const float x = noise.Next();
        band.Process(x);
        return dark.Lowpass(band.Band() + 0.4f * body.Lowpass(x)) * arc * arc;
    });
    clip.Add(sound, 0.0);
    return clip.Finish(-4.0f, 0.005, 0.05);
}

// 12: a stage starts: a leap up by fourths, landing with a bell.
engine::SoundData Go() {
    Clip clip(0.8);
    const char* notes[] = {"E5", "A5", "D6"};
    for (int i = 0; i < 3; ++i) {
        const double held = i == 2 ? 0.28 : 0.08;
        clip.Play(I::Mallet, N(notes[i]), 0.1 * i, held, 0.8f, 40 + i);
        clip.Play(I::SoftLead, N(notes[i]), 0.1 * i, held, 0.35f);
    }
    clip.Play(I::Bell, N("D6"), 0.2, 0.2, 0.35f, 44);
    clip.Play(I::Block, -1, 0.0, 0.05, 0.25f);
    clip.Play(I::Block, -1, 0.1, 0.05, 0.25f);
    clip.Play(I::Kick, -1, 0.2, 0.1, 0.6f);
    clip.AddRoom(0.5f, 0.25f);
    return clip.Finish(-3.0f, 0.003, 0.12);
}

// 13: a memo mark: the scratch of a pencil tip.
engine::SoundData PencilTick() {
    Clip clip(0.06);
    Noise noise(13);
    Svf grain(3500.0f, 0.7f);
    float phase = 0.0f;
    const Buffer sound = Render(0.06, [&](float t) {
        grain.Process(noise.Next());
        float scratch = Exp(t, 0.006f);
        if (t > 0.018f) scratch += 0.5f * Exp(t - 0.018f, 0.008f);
        const float tip = SineCycle(phase) * Exp(t, 0.002f);
        Advance(phase, 3000.0f);
        return 0.8f * grain.High() * scratch + 0.4f * tip;
    });
    clip.Add(sound, 0.0);
    return clip.Finish(-6.0f, 0.002, 0.008);
}

// 14: a help popup: a small bubble pop.
engine::SoundData Pop() {
    Clip clip(0.12);
    float phase = 0.0f;
    const Buffer sound = Render(0.12, [&](float t) {
        const float hz = 300.0f + 650.0f * (1.0f - Exp(t, 0.015f));
        const float s = SineCycle(phase) + 0.12f * SineCycle(2.0f * phase);
        Advance(phase, hz);
        return s * std::min(1.0f, t / 0.002f) * Exp(t, 0.02f);
    });
    clip.Add(sound, 0.0);
    return clip.Finish(-5.0f, 0.002, 0.02);
}

// 15: the shop opens: the little bell over a shop door, struck twice.
engine::SoundData ShopBell() {
    Clip clip(1.3);
    clip.Play(I::Bell, N("G6"), 0.0, 0.3, 0.9f, 51);
    clip.Play(I::Bell, N("E6"), 0.13, 0.3, 0.75f, 52);
    clip.Add(Clink(3100.0f, 0.4f), 0.0, 0.15f);
    clip.AddRoom(0.5f, 0.2f);
    return clip.Finish(-3.0f, 0.002, 0.15);
}

// 16: never played; kept silent so nothing is heard if it ever is.
engine::SoundData Silence() { return Clip(0.1).Finish(-3.0f); }

// 17: the board selection moves: a light, dry wooden tick, higher than the click.
engine::SoundData SelectTick() {
    Clip clip(0.05);
    float phase = 0.0f;
    const Buffer sound = Render(0.05, [&](float t) {
        const float s = SineCycle(phase) * Exp(t, 0.003f) + 0.4f * SineCycle(1.58f * phase) * Exp(t, 0.002f);
        Advance(phase, 2600.0f);
        return s;
    });
    clip.Add(sound, 0.0);
    return clip.Finish(-6.0f, 0.002, 0.008);
}

}  // namespace

engine::SoundData MakeEffect(int index) {
    using Maker = engine::SoundData (*)();
    static constexpr Maker kMakers[kEffectCount] = {
        BrightChime, Crack, Growl,  NothingHere, WizardSparkle, Fanfare, SadPhrase, Click,   PowerUp,
        EquipChord,  Coins, Whoosh, Go,          PencilTick,    Pop,     ShopBell,  Silence, SelectTick,
    };
    if (index < 0 || index >= kEffectCount) throw std::out_of_range("no such effect");
    return kMakers[index]();
}

}  // namespace sandtown::content::sounds
