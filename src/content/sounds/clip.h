// A one-shot clip being put together: notes and hand-made sounds placed in time, then faded
// at both ends and levelled.
#pragma once

#include <cstdint>

#include "content/sounds/dsp.h"
#include "content/sounds/instruments.h"
#include "engine/resources.h"

namespace sandtown::content::sounds {

class Clip {
public:
    explicit Clip(double seconds) : mix_(SamplesFor(seconds), 0.0f) {}

    int Size() const { return static_cast<int>(mix_.size()); }
    Buffer& Mix() { return mix_; }

    // An instrument note `at` seconds in, held for `held` seconds; a negative `midi` plays a
    // drum at its own pitch. Whatever rings past the end of the clip is cut (and faded).
    void Play(Instrument instrument, double midi, double at, double held, float gain = 1.0f, std::uint32_t seed = 1);
    void Add(const Buffer& sound, double at, float gain = 1.0f);
    // Mixes in a room's reverberation of the clip so far.
    void AddRoom(float size, float amount);

    // Fades in and out so the clip starts and stops without a click, and levels it.
    engine::SoundData Finish(float peakDb, double fadeIn = 0.003, double fadeOut = 0.012);

private:
    Buffer mix_;
    Buffer scratch_;
    ToneCache tones_;
};

}  // namespace sandtown::content::sounds
