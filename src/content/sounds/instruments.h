// The instruments the songs and effects play: each renders one note into a buffer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

#include "content/sounds/dsp.h"
#include "content/sounds/wavetable.h"

namespace sandtown::content::sounds {

enum class Instrument {
    SoftLead,  // round, slightly breathy lead with a late vibrato
    Flute,     // airier lead with a breath chiff
    Horn,      // mellow brass: a filtered saw that brightens as it swells
    Pluck,     // plucked string (Karplus-Strong)
    Mallet,    // wooden bar: a sine with a fourfold partial and a knock
    Bell,      // inharmonic FM bell
    Glass,     // thin, shimmering FM chime
    Keys,      // soft electric piano
    Pad,       // warm filtered saws with a slow swell
    AirPad,    // hollow detuned triangles
    Organ,     // drawbar-style additive organ
    Bass,      // round bass with a touch of edge
    Kick,      // soft low thump
    Shaker,
    Hat,
    Block,     // wood block, also a hand drum's high stroke
    HandDrum,  // low hand drum
    Wind,      // breathy noise that drifts in pitch
};

struct Voice {
    // 0 plays the instrument at its own pitch (drums).
    double hz = 0.0;
    // Samples the note is held; an instrument may ring on past it.
    int gate = 0;
    float velocity = 1.0f;
    // Seeds the noise and starting phases of this note.
    std::uint32_t seed = 1;
};

// Wavetables made for earlier notes, kept for later notes of the same instrument and pitch:
// building one costs more than playing a short note with it.
class ToneCache {
public:
    const WaveTable& Get(Instrument instrument, int variant, double hz, const std::function<float(int)>& level);

private:
    std::map<std::tuple<Instrument, int, double>, WaveTable> tables_;
};

// Renders one note, from its attack to the end of its release, into `out` (resized to fit).
// The rendered note starts and ends at zero.
void RenderVoice(Instrument instrument, const Voice& voice, ToneCache& tones, Buffer& out);

}  // namespace sandtown::content::sounds
