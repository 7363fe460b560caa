/*
 * Turns the text notation into timed steps and chords, and works out which MIDI notes an item
 * means over a chord. Both parsers split the text at white space and place each token at the
 * running length, which is thus the cursor as well as the total. Chord items stay symbolic in the
 * Score: a caller finds the chord with ChordAt and hands both to Resolve, so one pattern can
 * follow many chords.
 */
#include "content/sounds/score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace sandtown::content::sounds {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view token) {
    throw ScoreError(std::string(what) + ": '" + std::string(token) + "'");
}

// The views point into `text`, which must outlive them.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        std::size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        if (end > at) tokens.push_back(text.substr(at, end - at));
        at = end;
    }
    return tokens;
}

double ParseNumber(std::string_view text, std::string_view token) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be used up to its end, so "1.5x" fails although from_chars reads 1.5 from it.
    if (error != std::errc() || end != text.data() + text.size()) Fail("bad number", token);
    return value;
}

double ParseLength(std::string_view text, std::string_view token) {
    const auto slash = text.find('/');
    const double beats = slash == std::string_view::npos
                             ? ParseNumber(text, token)
                             : ParseNumber(text.substr(0, slash), token) / ParseNumber(text.substr(slash + 1), token);
    // Written as a negated test so that the NaN from 0/0 fails too; 1/0 gives infinity, which
    // isfinite stops.
    if (!(beats > 0.0) || !std::isfinite(beats)) Fail("length must be above zero", token);
    return beats;
}

// A letter with an optional sharp or flat; returns the pitch class and how much it read.
std::pair<int, std::size_t> ParsePitchClass(std::string_view text, std::string_view token) {
    constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') Fail("bad note name", token);
    int pitchClass = kNatural[text[0] - 'A'];
    std::size_t used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pitchClass += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 first keeps Cb from going negative: 0 - 1 + 12 = 11. B# reaches 24 and wraps to 0.
    return {(pitchClass + 12) % 12, used};
}

// Steps must close each bar exactly: a wrong length shows up here rather than as a song that
// drifts against its chords.
void CheckBarLine(double position, int beatsPerBar, std::string_view text) {
    const double bars = position / beatsPerBar;
    // The tolerance absorbs rounding from lengths such as 1/3. Any whole number of bars passes, so
    // a step may span several: 20 beats in bars of 4 give 5.
    if (std::fabs(bars - std::round(bars)) > 1e-6) {
        Fail("bar line at beat " + std::to_string(position) + " falls inside a bar", text);
    }
}

Item ParseItem(std::string_view text, std::string_view token) {
    // The fixed words are lower case, so they cannot clash with the note letters A to G. The -1 of
    // a hit tells the renderer there is no pitch.
    if (text == "x") return {Item::Kind::Hit, -1};
    if (text == "c") return {Item::Kind::WholeChord, 0};
    if (text == "b") return {Item::Kind::Bass, 0};
    if (text == "b5") return {Item::Kind::Bass, 7};
    if (text == "b8") return {Item::Kind::Bass, 12};
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) {
        // A leading digit rules out a minus sign, so the index is never negative, as the % and /
        // in Resolve need.
        return {Item::Kind::Tone, static_cast<int>(ParseNumber(text, token))};
    }
    return {Item::Kind::Pitch, ParsePitch(text)};
}

}  // namespace

int ParsePitch(std::string_view name) {
    const auto [pitchClass, used] = ParsePitchClass(name, name);
    const std::string_view octaveText = name.substr(used);
    int octave = 0;
    const auto [end, error] = std::from_chars(octaveText.data(), octaveText.data() + octaveText.size(), octave);
    if (octaveText.empty() || error != std::errc() || end != octaveText.data() + octaveText.size()) {
        Fail("bad octave", name);
    }
    // Cb and B# belong to the octave of their letter.
    int midi = 12 * (octave + 1) + pitchClass;
    // Cb4 first comes to 60 + 11 = 71 and must drop to 59, just below C4; B#4 comes to 60 and must
    // rise to 72.
    if (name[0] == 'C' && pitchClass == 11) midi -= 12;
    if (name[0] == 'B' && pitchClass == 0) midi += 12;
    return midi;
}

Score ParseScore(std::string_view text, int beatsPerBar) {
    Score score;
    // Lives outside the loop so that a step without ':' takes the length before it, even a rest's.
    // The velocity starts again at 1 for each step.
    double beats = 1.0;
    for (std::string_view token : Tokens(text)) {
        if (token == "|") {
            CheckBarLine(score.length, beatsPerBar, text);
            continue;
        }
        std::string_view head = token;
        float velocity = 1.0f;
        if (const auto at = head.find('@'); at != std::string_view::npos) {
            velocity = static_cast<float>(ParseNumber(head.substr(at + 1), token));
            head = head.substr(0, at);
        }
        if (const auto colon = head.find(':'); colon != std::string_view::npos) {
            beats = ParseLength(head.substr(colon + 1), token);
            head = head.substr(0, colon);
        }
        Step step{score.length, beats, velocity, {}};
        std::size_t from = 0;
        // The <= gives an empty last part its turn, so "C4+" and ":2" fail. After the last part
        // `from` is size + 1, which ends the loop.
        while (from <= head.size()) {
            const std::size_t plus = std::min(head.find('+', from), head.size());
            const std::string_view part = head.substr(from, plus - from);
            if (part.empty()) Fail("empty item", token);
            if (part != "r") step.items.push_back(ParseItem(part, token));
            from = plus + 1;
        }
        // A rest leaves no step behind but still moves the length on, so it shows only as a gap
        // between the beats of its neighbours.
        if (!step.items.empty()) score.steps.push_back(std::move(step));
        score.length += beats;
    }
    return score;
}

Progression ParseProgression(std::string_view text, int beatsPerBar) {
    struct Quality {
        std::string_view name;
        std::vector<int> intervals;
    };
    // Longest names first, so "maj7" is not read as "m" followed by junk.
    static const std::vector<Quality> kQualities = {
        {"7sus4", {0, 5, 7, 10}}, {"madd9", {0, 3, 7, 14}}, {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},      {"add9", {0, 4, 7, 14}},  {"dim", {0, 3, 6}},      {"m7", {0, 3, 7, 10}},
        {"m6", {0, 3, 7, 9}},     {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},    {"6", {0, 4, 7, 9}},
        {"", {0, 4, 7}},
    };
    Progression progression;
    for (std::string_view token : Tokens(text)) {
        if (token == "|") {
            CheckBarLine(progression.length, beatsPerBar, text);
            continue;
        }
        double beats = beatsPerBar;
        std::string_view head = token;
        if (const auto colon = head.find(':'); colon != std::string_view::npos) {
            beats = ParseLength(head.substr(colon + 1), token);
            head = head.substr(0, colon);
        }
        Chord chord{progression.length, beats, 0, 0, {}};
        const auto [root, used] = ParsePitchClass(head, token);
        chord.root = chord.bass = root;
        head = head.substr(used);
        if (const auto slash = head.find('/'); slash != std::string_view::npos) {
            const auto [bass, bassUsed] = ParsePitchClass(head.substr(slash + 1), token);
            if (bassUsed != head.size() - slash - 1) Fail("bad bass note", token);
            chord.bass = bass;
            head = head.substr(0, slash);
        }
        // What is left must equal a name in full. With nothing left, as in "D/F#", the last entry
        // gives a major triad.
        const auto quality =
            std::find_if(kQualities.begin(), kQualities.end(), [&](const Quality& q) { return q.name == head; });
        if (quality == kQualities.end()) Fail("unknown chord quality", token);
        chord.intervals = quality->intervals;
        progression.chords.push_back(std::move(chord));
        progression.length += beats;
    }
    return progression;
}

// The result refers into `progression`, which must outlive it.
const Chord& ChordAt(const Progression& progression, double beat) {
    if (progression.chords.empty()) throw ScoreError("a pattern needs a chord progression");
    const double into = std::fmod(beat, progression.length);
    for (const Chord& chord : progression.chords) {
        // The margin gives a beat that rounding left just short of a change the new chord:
        // 3.9999999999 is past 4 - 1e-9.
        if (into < chord.beat + chord.beats - 1e-9) return chord;
    }
    return progression.chords.back();
}

namespace {
// The note of `pitchClass` in [centre - 6, centre + 6).
int Nearest(int pitchClass, int centre) {
    const int low = centre - 6;
    // The second round is needed because % keeps a negative sign. For D (2) round 62, low is 56,
    // -54 % 12 is -6, and 56 + 6 gives 62.
    return low + (((pitchClass - low) % 12) + 12) % 12;
}
}  // namespace

std::vector<int> Voicing(const Chord& chord, int centre) {
    std::vector<int> notes;
    // Each tone is placed on its own, so the root need not be the lowest: D major round 62 gives
    // 62, 66 and 57, sorted to 57, 62, 66.
    for (int interval : chord.intervals) notes.push_back(Nearest((chord.root + interval) % 12, centre));
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

std::vector<int> Resolve(const Item& item, const Chord& chord, int centre) {
    switch (item.kind) {
        case Item::Kind::Pitch:
        case Item::Kind::Hit: return {item.value};
        case Item::Kind::WholeChord: return Voicing(chord, centre);
        // The offset is added after the bass is placed, so the fifth and octave stay above it: D
        // round 40 is 38, with 45 and 50 over it.
        case Item::Kind::Bass: return {Nearest(chord.bass, centre) + item.value};
        case Item::Kind::Tone: {
            const std::vector<int> tones = Voicing(chord, centre);
            const int count = static_cast<int>(tones.size());
            // In the tones 57, 62, 66 index 4 is 62 + 12 = 74. The division needs a chord with at
            // least one tone.
            return {tones[item.value % count] + 12 * (item.value / count)};
        }
    }
    return {};
}

}  // namespace sandtown::content::sounds
