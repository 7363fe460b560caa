// The little text notation the songs are written in.
//
// A score is a list of steps separated by spaces. Each step is what sounds, an optional
// length in beats after ':' (a decimal or a fraction such as 1/3; when left out, the length of
// the step before, and one beat at first) and an optional velocity after '@':
//   E5:1.5 F#5:0.5 G4+B4+D5:2 r:1 x:1/2@0.6 |
// What sounds is one or more items joined by '+': a pitch (C4 is middle C, sharps '#' and
// flats 'b'), 'r' for a rest or 'x' for a drum hit. Over a chord progression the items may
// instead be chord tones: '0', '1', '2'... counting up from the lowest tone near the layer's
// centre (past the last tone they go on an octave up), 'c' for the whole chord, and 'b' for
// the bass note, 'b5' its fifth and 'b8' its octave.
// A '|' marks a bar line: a step that does not end exactly on one is a mistake and throws.
//
// Chord progressions are written the same way, one chord a step: root, quality and an
// optional bass after '/': Em7:2 D/F#:2 Cmaj7 Bsus4. The length defaults to a whole bar.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace sandtown::content::sounds {

struct ScoreError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct Item {
    enum class Kind { Pitch, Hit, Tone, WholeChord, Bass };
    Kind kind = Kind::Pitch;
    // MIDI note for a pitch, index for a chord tone, semitones above the bass for a bass note.
    int value = 0;
};

struct Step {
    double beat = 0.0;
    double beats = 1.0;
    float velocity = 1.0f;
    std::vector<Item> items;  // empty for a rest
};

struct Score {
    std::vector<Step> steps;
    double length = 0.0;  // in beats
};

struct Chord {
    double beat = 0.0;
    double beats = 0.0;
    int root = 0;                // pitch class, C = 0
    int bass = 0;                // pitch class
    std::vector<int> intervals;  // semitones above the root, the root included
};

struct Progression {
    std::vector<Chord> chords;
    double length = 0.0;
};

// The MIDI number of a pitch name such as "A4" (69), "C#5" or "Bb3".
int ParsePitch(std::string_view name);
Score ParseScore(std::string_view text, int beatsPerBar);
Progression ParseProgression(std::string_view text, int beatsPerBar);

// The chord sounding at `beat` (the progression repeats).
const Chord& ChordAt(const Progression& progression, double beat);
// The chord's tones in close position, each within half an octave of `centre`, lowest first.
std::vector<int> Voicing(const Chord& chord, int centre);
// The MIDI notes an item stands for over `chord`, gathered round `centre`.
std::vector<int> Resolve(const Item& item, const Chord& chord, int centre);

}  // namespace sandtown::content::sounds
