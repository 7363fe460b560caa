/*
 * Renders a song into one loop of samples. Each layer's text becomes timed notes, which are
 * rendered and mixed into a buffer that wraps; that mix then feeds the dry sum and, at the layer's
 * own levels, the echo and room sends. The echo must run before the room so that its repeats sound
 * in the room too, and both are added back to the dry sum. A score or progression that does not
 * fit the loop a whole number of times throws ScoreError.
 */
#include "content/sounds/song.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/sounds/master.h"
#include "content/sounds/reverb.h"
#include "content/sounds/score.h"

namespace sandtown::content::sounds {
namespace {

constexpr float kMusicPeakDb = -3.0f;
// Longer than the room's longest tail, so the loop point cannot be heard.
constexpr double kWarmupSeconds = 6.0;

bool FitsWholeTimes(double piece, double whole) {
    const double times = whole / piece;
    // The first test stops a piece far longer than the loop, whose ratio would round to 0 and pass
    // the second. A piece of length 0 gives infinity, then NaN in the subtraction, and fails as
    // well.
    return times >= 1.0 - 1e-9 && std::fabs(times - std::round(times)) < 1e-6;
}

// The order of the calls matters, unlike in a sum, so layer 1 step 2 is not mixed like layer 2
// step 1. Equal input gives equal output.
std::uint32_t Mix(std::uint32_t h, std::uint32_t v) {
    h ^= v + 0x9E3779B9u + (h << 6) + (h >> 2);
    return h * 0x85EBCA6Bu;
}

// Adds `sound` into the loop from `start`, wrapping round its end.
void AddWrapped(Buffer& loop, const Buffer& sound, int start) {
    const int size = static_cast<int>(loop.size());
    const int length = static_cast<int>(sound.size());
    for (int done = 0; done < length;) {
        const int at = (start + done) % size;
        // Runs to the nearer end, the sound's or the loop's. A sound of 130 samples started at 90
        // in a loop of 100 goes in as 10, 100 and 20.
        const int run = std::min(length - done, size - at);
        AddScaled(loop.data() + at, sound.data() + done, 1.0f, run);
        done += run;
    }
}

struct Sounding {
    double beat = 0.0;
    double beats = 0.0;
    int midi = 0;  // below zero: a drum at its own pitch
    float velocity = 1.0f;
    // RenderSong divides its top 24 bits by 2^24 to take up to 8 percent off the velocity.
    std::uint32_t seed = 0;
};

// Every note the layer plays over the whole loop, its score repeated to fill it.
std::vector<Sounding> Notes(const Layer& layer, std::uint32_t layerIndex, int beatsPerBar, double loopBeats,
                            const Progression& progression) {
    const Score score = ParseScore(layer.score, beatsPerBar);
    if (!FitsWholeTimes(score.length, loopBeats)) throw ScoreError("a layer does not fill the loop");
    const int repeats = static_cast<int>(std::lround(loopBeats / score.length));
    std::vector<Sounding> notes;
    std::size_t previousStep = 0;  // where the notes of the step before begin in `notes`
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (std::size_t stepIndex = 0; stepIndex < score.steps.size(); ++stepIndex) {
            const Step& step = score.steps[stepIndex];
            const double beat = repeat * score.length + step.beat;
            const std::size_t thisStep = notes.size();
            std::uint32_t seed = Mix(Mix(Mix(0x5A17u, layerIndex), repeat), stepIndex);
            for (const Item& item : step.items) {
                const bool overChords = item.kind != Item::Kind::Pitch && item.kind != Item::Kind::Hit;
                // Zero marks a layer without a centre, which leaves nothing to gather the tones
                // round.
                if (overChords && layer.around == 0) throw ScoreError("chord tones in a layer with no centre");
                // The chord is looked up at the beat within the loop, not within the score, so a
                // one-bar pattern changes chord as it repeats. Pitches and hits need neither chord
                // nor centre.
                const std::vector<int> midis =
                    overChords ? Resolve(item, ChordAt(progression, beat), layer.around) : Resolve(item, {}, 0);
                for (int midi : midis) {
                    seed = Mix(seed, static_cast<std::uint32_t>(midi));
                    bool held = false;
                    for (std::size_t i = previousStep; layer.tie && i < thisStep; ++i) {
                        Sounding& before = notes[i];
                        if (before.midi == midi && std::fabs(before.beat + before.beats - beat) < 1e-9) {
                            before.beats += step.beats;
                            held = true;
                            break;
                        }
                    }
                    if (!held) notes.push_back({beat, step.beats, midi, step.velocity, seed});
                }
            }
            previousStep = thisStep;
        }
    }
    return notes;
}

}  // namespace

engine::SoundData RenderSong(const Song& song) {
    const double samplesPerBeat = 60.0 / song.bpm * kSampleRate;
    const double loopBeats = static_cast<double>(song.bars) * song.beatsPerBar;
    // For example, 16 bars of 4 beats at 112 bpm are 64 beats of 60 / 112 seconds, about 34.3
    // seconds.
    const int size = static_cast<int>(std::lround(loopBeats * samplesPerBeat));
    // Without chords the progression stays empty: pitches and hits still play, but a chord item
    // makes Notes throw.
    const Progression progression =
        song.chords.empty() ? Progression{} : ParseProgression(song.chords, song.beatsPerBar);
    if (!progression.chords.empty() && !FitsWholeTimes(progression.length, loopBeats)) {
        throw ScoreError("the chords do not fill the loop");
    }

    bool echoUsed = false;
    for (const Layer& layer : song.layers) echoUsed = echoUsed || layer.echo > 0.0f;
    Buffer dry(size, 0.0f), echoSend(echoUsed ? size : 0, 0.0f), roomSend(size, 0.0f), layerMix(size), voice;
    ToneCache tones;
    for (std::size_t layerIndex = 0; layerIndex < song.layers.size(); ++layerIndex) {
        const Layer& layer = song.layers[layerIndex];
        // The layers share this buffer in turn; left unemptied, earlier layers would sound again
        // at this one's gain and sends.
        std::fill(layerMix.begin(), layerMix.end(), 0.0f);
        for (const Sounding& note :
             Notes(layer, static_cast<std::uint32_t>(layerIndex), song.beatsPerBar, loopBeats, progression)) {
            Voice v;
            // A drum's negative number is not a pitch, so it is neither converted nor transposed.
            v.hz = note.midi < 0 ? 0.0 : MidiToHz(note.midi + layer.transpose);
            v.gate = static_cast<int>(std::lround(note.beats * samplesPerBeat * layer.gate));
            // A touch of unevenness, the same on every run, so repeated notes are not clones.
            v.velocity = note.velocity * (1.0f - 0.08f * static_cast<float>(note.seed >> 8) / 16777216.0f);
            v.seed = note.seed;
            RenderVoice(layer.instrument, v, tones, voice);
            AddWrapped(layerMix, voice, static_cast<int>(std::lround(note.beat * samplesPerBeat)) % size);
        }
        AddScaled(dry.data(), layerMix.data(), layer.gain, size);
        // The sends come after the gain: at gain 0.9 and echo 0.45 the echo gets 0.405.
        if (layer.echo > 0.0f) AddScaled(echoSend.data(), layerMix.data(), layer.gain * layer.echo, size);
        if (layer.room > 0.0f) AddScaled(roomSend.data(), layerMix.data(), layer.gain * layer.room, size);
    }

    const int warmup = std::min(size, static_cast<int>(std::lround(kWarmupSeconds * kSampleRate)));
    if (echoUsed) {
        const int delay = static_cast<int>(std::lround(song.echoBeats * samplesPerBeat));
        Echo echo(delay, song.echoFeedback);
        // Long, strong echoes outlast the room's warm-up: hear enough repeats for the ones left
        // out to be 80 dB down.
        const double repeats = std::ceil(4.0 / -std::log10(std::clamp(song.echoFeedback, 0.01f, 0.9f)));
        // With feedback 0.4, 4 / 0.398 rounds up to 11 repeats; at a delay of 1.125 seconds that
        // is about 12.4 seconds, which wins over the usual 6. The clamp keeps the logarithm finite
        // and away from zero.
        ProcessLooped(echoSend, echo, std::max(warmup, static_cast<int>(repeats * delay)));
        AddScaled(dry.data(), echoSend.data(), 1.0f, size);
        AddScaled(roomSend.data(), echoSend.data(), 0.5f, size);
    }
    Room room(song.roomSize, song.roomDamping);
    ProcessLooped(roomSend, room, warmup);
    AddScaled(dry.data(), roomSend.data(), 1.0f, size);
    return ToSoundData(dry, kMusicPeakDb);
}

}  // namespace sandtown::content::sounds
