#include "content/sounds/tracks.h"

namespace sandtown::content::sounds {
namespace {

using I = Instrument;

// Light percussion patterns shared by several songs: eighths with the off-beats leaning.
constexpr std::string_view kEighths = "x:0.5@0.5 x@1 x@0.5 x@1 x@0.5 x@1 x@0.5 x@1 |";

// Menus, D major: a bouncy tune that climbs, turns and comes home, then a second strain that
// falls through arpeggios to the cadence.
constexpr std::string_view kMenuTune =
    "A4:0.5 D5:0.5 F#5:1 E5:0.5 F#5:0.5 A5:1 | G5:0.5 F#5:0.5 E5:1 C#5:1 A4:1 | "
    "B4:0.5 D5:0.5 F#5:1 E5:0.5 D5:0.5 B5:1 | A5:1.5 F#5:0.5 C#5:2 | "
    "B4:0.5 D5:0.5 G5:1 F#5:0.5 G5:0.5 B5:1 | A5:0.5 G5:0.5 F#5:1 D5:1 A4:1 | "
    "E5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 E5:1 | E5:1.5 F#5:0.5 E5:1 C#5:1 | "
    "D6:1 B5:0.5 G5:0.5 D5:1 G5:1 | C#6:1 A5:0.5 E5:0.5 C#5:1 E5:1 | "
    "A5:1 F#5:0.5 C#5:0.5 A4:1 C#5:1 | D5:1 F#5:0.5 B5:0.5 A5:1 F#5:1 | "
    "G5:1.5 F#5:0.5 E5:1 B4:1 | C#5:0.5 D5:0.5 E5:1 A5:1 G5:1 | "
    "F#5:1.5 E5:0.5 D5:2 | r:1 E5:0.5 D5:0.5 C#5:0.5 B4:0.5 C#5:1 |";

Song MainTheme() {
    Song song;
    song.bpm = 112;
    song.bars = 16;
    song.chords = "D | A/C# | Bm | F#m | G | D/F# | Em | A | G | A | F#m | Bm | Em | A | D | A7 |";
    song.layers = {
        {.instrument = I::Mallet, .score = kMenuTune, .gain = 0.9f, .room = 0.25f},
        // The same line, quietly sustained, so the mallets sing rather than patter.
        {.instrument = I::SoftLead, .score = kMenuTune, .gain = 0.22f, .gate = 0.95f, .room = 0.3f},
        {.instrument = I::Pluck, .score = "0:0.5 2 1 3 2 4 3 2 |", .gain = 0.9f, .around = 62, .gate = 0.9f,
         .room = 0.25f},
        {.instrument = I::Pad, .score = "c:4 |", .gain = 0.16f, .around = 66, .gate = 1.0f, .room = 0.4f,
         .tie = true},
        {.instrument = I::Bass, .score = "b:1.5 b:0.5 b5:1.5 b8:0.5 |", .gain = 0.55f, .around = 40, .gate = 0.85f},
        {.instrument = I::Kick, .score = "x:2 x:2 |", .gain = 0.5f, .room = 0.05f},
        {.instrument = I::Block, .score = "r:1 x:1@0.7 r:1 x:1@0.7 |", .gain = 0.45f},
        {.instrument = I::Shaker, .score = kEighths, .gain = 0.2f, .room = 0.1f},
    };
    return song;
}

// Fields, G major in six-eight: a lilting air for flute, in two eight-bar phrases.
constexpr std::string_view kFieldsAir =
    "B4:2 C5:1 D5:2 G5:1 | E5:3 D5:2 C5:1 | B4:2 A4:1 G4:2 B4:1 | A4:4 F#4:1 A4:1 | "
    "G5:2 F#5:1 E5:2 B4:1 | C5:2 D5:1 E5:2 G5:1 | A5:2 G5:1 F#5:2 E5:1 | D5:2 B4:1 G4:3 | "
    "E5:2 E5:1 G5:2 E5:1 | F#5:2 E5:1 D5:2 A4:1 | F#5:2 E5:1 D5:2 B4:1 | G5:3 E5:2 B4:1 | "
    "A4:2 C5:1 E5:2 A5:1 | A5:2 F#5:1 D5:3 | E5:2 G5:1 F#5:2 A5:1 | G5:4 D5:1 A4:1 |";

Song Fields() {
    Song song;
    song.bpm = 168;  // eighth notes
    song.beatsPerBar = 6;
    song.bars = 16;
    song.chords = "G | C | G | D | Em | C | Am:3 D:3 | G | C | D | Bm | Em | Am | D | C:3 D:3 | G |";
    song.layers = {
        {.instrument = I::Flute, .score = kFieldsAir, .gain = 0.8f, .gate = 0.95f, .echo = 0.15f, .room = 0.3f},
        // A harp rolling up and down each chord.
        {.instrument = I::Pluck, .score = "0:1 1 2 3 2 1 |", .gain = 0.9f, .around = 60, .gate = 0.95f, .room = 0.3f},
        {.instrument = I::AirPad, .score = "c:6 |", .gain = 0.2f, .around = 62, .gate = 1.0f, .room = 0.4f,
         .tie = true},
        {.instrument = I::Bass, .score = "b:3 b5:3 |", .gain = 0.4f, .around = 43, .gate = 0.9f},
    };
    song.echoBeats = 3;
    song.echoFeedback = 0.25f;
    return song;
}

// Mountains, E minor: a horn call of long notes that rises to a high C and settles back.
constexpr std::string_view kMountainCall =
    "E5:2 F#5:1 G5:1 | G5:1.5 F#5:0.5 E5:2 | D5:2 B4:1 D5:1 | A4:4 | "
    "B4:1 E5:1 G5:1.5 F#5:0.5 | E5:1 G5:1 C6:2 | B5:1.5 A5:0.5 E5:2 | D#5:2 F#5:2 | "
    "E5:1.5 G5:0.5 E5:1 C5:1 | F#5:1.5 A5:0.5 F#5:1 D5:1 | G5:2 A5:2 | C6:1 B5:1 A5:1 F#5:1 |";

Song Mountains() {
    Song song;
    song.bpm = 80;
    song.bars = 12;
    song.chords = "Em | C | G | D | Em | C | Am | B | C | D | G:2 D/F#:2 | Am:2 B7:2 |";
    song.layers = {
        {.instrument = I::Horn, .score = kMountainCall, .gain = 0.8f, .gate = 0.95f, .echo = 0.1f, .room = 0.35f,
         .transpose = -12},
        // The harp's arpeggios come back off the valley walls.
        {.instrument = I::Pluck, .score = "0:0.5 1 2 3 4 3 2 1 |", .gain = 0.9f, .around = 64, .gate = 0.9f,
         .echo = 0.45f, .room = 0.3f},
        {.instrument = I::Pad, .score = "c:4 |", .gain = 0.22f, .around = 57, .gate = 1.0f, .room = 0.45f,
         .tie = true},
        {.instrument = I::Bass, .score = "b:2 b5:1.5 b:0.5 |", .gain = 0.5f, .around = 40, .gate = 0.9f},
        {.instrument = I::Kick, .score = "x:4@0.7 |", .gain = 0.55f, .room = 0.3f},
    };
    song.echoBeats = 1.5;
    song.echoFeedback = 0.4f;
    song.roomSize = 0.8f;
    return song;
}

// Desert: D with a flattened second and a raised third. The tune circles D, leans on E flat
// and falls back to D each time through the E flat chord.
constexpr std::string_view kDesertTune =
    "D5:1.5 Eb5:0.5 F#5:1 Eb5:0.5 D5:0.5 | Eb5:1 G5:1 F#5:0.5 G5:0.5 Eb5:1 | F#5:1.5 Eb5:0.5 D5:2 | "
    "C5:1 Eb5:1 G5:1 Eb5:0.5 D5:0.5 | A5:1.5 G5:0.5 F#5:1 A5:1 | "
    "Bb5:1 A5:0.5 G5:0.5 F#5:0.5 G5:0.5 Eb5:1 | G5:1 D5:1 Bb4:1.5 C5:0.5 | D5:4 | "
    "G5:1.5 Eb5:0.5 D5:1 C5:1 | Bb4:1 D5:1 G5:1.5 F#5:0.5 | Eb5:1.5 D5:0.5 C5:1 G4:1 | "
    "Bb4:1 C5:0.5 Bb4:0.5 G4:1 Eb5:1 |";

Song Desert() {
    Song song;
    song.bpm = 96;
    song.bars = 12;
    song.chords = "D | Eb | D | Cm | D | Eb | Gm | D | Cm | Gm | Cm | Eb |";
    song.layers = {
        {.instrument = I::Flute, .score = kDesertTune, .gain = 0.75f, .gate = 0.93f, .room = 0.35f},
        // An oud-like drone on the bass, its fifth and its octave.
        {.instrument = I::Pluck, .score = "b:1 b5:0.5 b:0.5 b8:1 b5:1 |", .gain = 1.0f, .around = 50, .gate = 0.8f,
         .room = 0.25f},
        {.instrument = I::Pad, .score = "c:4 |", .gain = 0.12f, .around = 57, .gate = 1.0f, .room = 0.4f,
         .tie = true},
        {.instrument = I::Bass, .score = "b:1.5 b:1.5 b:1 |", .gain = 0.5f, .around = 38, .gate = 0.8f},
        // Hand drums: low strokes three, three and two eighths apart, high strokes between.
        {.instrument = I::HandDrum, .score = "x:1.5 x:1.5@0.7 x:1@0.8 |", .gain = 0.45f},
        {.instrument = I::Block, .score = "r:1 x:0.5@0.8 r:1 x:0.5@0.6 x:0.5@0.9 x:0.5@0.6 |", .gain = 0.45f},
        {.instrument = I::Shaker, .score = kEighths, .gain = 0.14f, .room = 0.1f},
    };
    return song;
}

// Tundra, A minor: a few slow bell notes, as much space as sound.
constexpr std::string_view kTundraBells =
    "A4:1 E5:1 B5:2 | A5:2 E5:2 | G5:1 E5:1 B4:2 | D5:3 r:1 | C5:1 E5:1 A5:1 G5:1 | C6:2 A5:2 | "
    "B5:1 G5:1 E5:2 | D5:2 G5:1 B4:1 | A4:2 C5:1 F5:1 | E5:2 D5:1 B4:1 |";

Song Tundra() {
    Song song;
    song.bpm = 72;
    song.bars = 10;
    song.chords = "Am | Fmaj7 | Cmaj7 | G | Am | Fmaj7 | Cmaj7 | Em7 | Dm7 | Esus4 |";
    song.layers = {
        {.instrument = I::Bell, .score = kTundraBells, .gain = 0.55f, .gate = 0.9f, .echo = 0.35f, .room = 0.4f},
        {.instrument = I::Pluck, .score = "r:2 1:1 2:1 |", .gain = 0.6f, .around = 64, .gate = 0.9f, .echo = 0.4f,
         .room = 0.3f},
        {.instrument = I::AirPad, .score = "c:4 |", .gain = 0.17f, .around = 60, .gate = 1.0f, .room = 0.5f,
         .tie = true},
        {.instrument = I::Bass, .score = "b:4 |", .gain = 0.3f, .around = 40, .gate = 0.95f},
        // A gust of wind now and then.
        {.instrument = I::Wind, .score = "x:10 r:10 |", .gain = 0.12f, .gate = 1.0f},
    };
    song.echoBeats = 1.5;
    song.echoFeedback = 0.45f;
    song.roomSize = 0.85f;
    song.roomDamping = 0.5f;
    return song;
}

// Arctic, E Lydian: glass chimes that keep touching the raised fourth, A sharp.
constexpr std::string_view kArcticChimes =
    "G#5:1.5 B5:0.5 D#6:2 | C#6:1.5 A#5:0.5 F#5:2 | B5:1.5 G#5:0.5 E5:2 | A#5:1.5 C#6:0.5 A#5:2 | "
    "B5:1.5 A#5:0.5 G#5:2 | E5:1 G#5:1 B5:2 | B5:1.5 C#6:0.5 B5:2 | A#5:3 r:1 | "
    "D#6:1.5 B5:0.5 G#5:2 | F#5:1 A#5:1 C#6:2 | E6:1 D#6:0.5 C#6:0.5 B5:2 | A#5:2 B5:1 C#6:1 |";

Song Arctic() {
    Song song;
    song.bpm = 100;
    song.bars = 12;
    song.chords = "Emaj7 | F#/E | Emaj7 | F#/E | G#m7 | C#m7 | F#sus4 | F# | Emaj7 | D#m7 | C#m7 | F#:2 F#sus4:2 |";
    song.layers = {
        {.instrument = I::Glass, .score = kArcticChimes, .gain = 0.8f, .gate = 0.9f, .echo = 0.25f, .room = 0.4f},
        // A glittering arpeggio under the tune.
        {.instrument = I::Glass, .score = "0:0.5 2 1 3 2 4 3 1 |", .gain = 0.2f, .around = 64, .gate = 0.6f,
         .echo = 0.3f, .room = 0.35f},
        {.instrument = I::AirPad, .score = "c:4 |", .gain = 0.28f, .around = 64, .gate = 1.0f, .room = 0.5f,
         .tie = true},
        {.instrument = I::Bass, .score = "b:4 |", .gain = 0.38f, .around = 40, .gate = 0.95f},
    };
    song.echoBeats = 0.75;
    song.echoFeedback = 0.4f;
    song.roomSize = 0.85f;
    song.roomDamping = 0.2f;
    return song;
}

// Citadel, G minor: a processional for horn and organ, with timpani-like beats.
constexpr std::string_view kCitadelMarch =
    "G5:1.5 D5:0.5 Bb4:1 D5:1 | Eb5:1.5 D5:0.5 Bb4:2 | D5:1.5 C5:0.5 Bb4:1 F5:1 | F5:1 Eb5:1 C5:2 | "
    "Eb5:1.5 D5:0.5 C5:1 G5:1 | G5:1.5 F5:0.5 D5:2 | Eb5:1 Bb4:1 C5:1 Eb5:1 | F#5:1.5 E5:0.5 D5:2 | "
    "D5:1 G5:1 Bb5:1.5 A5:0.5 | G5:1.5 Eb5:0.5 C5:2 | G5:1 Bb5:1 A5:1 F5:1 | G5:2 F#5:2 |";

Song Citadel() {
    Song song;
    song.bpm = 80;
    song.bars = 12;
    song.chords = "Gm | Eb | Bb | F | Cm | Gm | Eb:2 Cm:2 | D | Gm | Cm | Eb:2 F:2 | Dsus4:2 D:2 |";
    song.layers = {
        {.instrument = I::Horn, .score = kCitadelMarch, .gain = 0.7f, .gate = 0.95f, .room = 0.35f},
        {.instrument = I::Organ, .score = "c:2 c:2 |", .gain = 0.3f, .around = 60, .gate = 0.97f, .room = 0.45f,
         .tie = true},
        {.instrument = I::Pluck, .score = "0:1 1 2 3 |", .gain = 1.2f, .around = 67, .gate = 0.9f, .room = 0.3f},
        {.instrument = I::Bass, .score = "b:2 b5:2 |", .gain = 0.5f, .around = 38, .gate = 0.95f},
        {.instrument = I::Kick, .score = "x:2@0.9 x:2@0.55 |", .gain = 0.6f, .room = 0.3f},
    };
    song.roomSize = 0.9f;
    return song;
}

// Credits, F major: a warm, unhurried song for soft lead over electric piano.
constexpr std::string_view kCreditsSong =
    "C5:1.5 A4:0.5 C5:1 F5:1 | E5:2 D5:1 C5:1 | D5:1.5 C5:0.5 D5:1 F5:1 | E5:2 C5:1 G4:1 | "
    "A4:1 D5:1 F5:1.5 E5:0.5 | E5:2 C5:1 A4:1 | Bb4:1.5 A4:0.5 G4:1 D5:1 | C5:2 E5:1 G5:1 | "
    "F5:1.5 E5:0.5 D5:1 A5:1 | G5:1.5 E5:0.5 C5:2 | F5:1 D5:1 Bb4:1 A4:1 | F5:2 E5:2 |";

Song Credits() {
    Song song;
    song.bpm = 76;
    song.bars = 12;
    song.chords = "Fmaj7 | Am7 | Bbmaj7 | C | Dm7 | Am7 | Gm7 | C7 | Bbmaj7 | Am7 | Gm7 | Csus4:2 C:2 |";
    song.layers = {
        {.instrument = I::SoftLead, .score = kCreditsSong, .gain = 0.7f, .gate = 0.95f, .echo = 0.15f,
         .room = 0.35f},
        {.instrument = I::Keys, .score = "c:2.5 c:1.5 |", .gain = 0.3f, .around = 60, .gate = 0.95f, .room = 0.35f},
        {.instrument = I::Pad, .score = "c:4 |", .gain = 0.15f, .around = 55, .gate = 1.0f, .room = 0.4f,
         .tie = true},
        {.instrument = I::Bass, .score = "b:2.5 b:1.5 |", .gain = 0.5f, .around = 41, .gate = 0.9f},
        // Brushed eighths, barely there.
        {.instrument = I::Shaker, .score = kEighths, .gain = 0.1f, .room = 0.1f},
    };
    song.echoBeats = 1.5;
    song.echoFeedback = 0.3f;
    return song;
}

constexpr Track kTracks[] = {
    {"bgmMain", MainTheme},  {"bgmChapter1", Fields},  {"bgmChapter2", Mountains}, {"bgmChapter3", Desert},
    {"bgmChapter4", Tundra}, {"bgmChapter5", Arctic},  {"bgmChapter6", Citadel},   {"bgmCredit", Credits},
};

}  // namespace

std::span<const Track> Tracks() { return kTracks; }

}  // namespace sandtown::content::sounds
