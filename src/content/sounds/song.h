// A looping piece of music: layers written in the score notation (see score.h), played by the
// instruments over a chord progression and rendered as one seamless loop.
#pragma once

#include <string_view>
#include <vector>

#include "content/sounds/instruments.h"
#include "engine/resources.h"

namespace sandtown::content::sounds {

struct Layer {
    Instrument instrument = Instrument::SoftLead;
    std::string_view score;
    float gain = 1.0f;
    // 0 when the score spells out its pitches; otherwise the MIDI note the layer's chord tones
    // gather round, and the score is a pattern over the song's chords.
    int around = 0;
    // How much of each step a note is held.
    float gate = 0.92f;
    float echo = 0.0f;  // send to the song's echo
    float room = 0.2f;  // send to the song's room
    int transpose = 0;
    // A tone that the next step sounds again is held on rather than struck anew: pads glide
    // through their chords instead of pumping at every change.
    bool tie = false;
};

struct Song {
    double bpm = 100.0;
    int beatsPerBar = 4;
    int bars = 8;
    std::string_view chords;
    std::vector<Layer> layers;
    double echoBeats = 0.75;
    float echoFeedback = 0.35f;
    float roomSize = 0.6f;
    float roomDamping = 0.35f;
};

// The whole loop, `bars` long. Every layer's score repeats to fill it and must fit a whole
// number of times. Notes that ring past the end carry on at the start, so the loop is seamless.
engine::SoundData RenderSong(const Song& song);

}  // namespace sandtown::content::sounds
