// The game's synthesized sounds: every clip exists, effects are short, clean at both ends and
// at a sensible level, music loops without a seam, and the score notation reads as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/sounds/instruments.h"
#include "content/sounds/score.h"
#include "content/sounds/song.h"

namespace sandtown {
namespace {

// The largest 16-bit sample, which Db takes as 0 dB. A negative sample can reach 32768 once its
// sign is dropped, so the tests that want a peak below this value catch a wave that touches either
// limit.
constexpr int kFullScale = 32767;
const char* const kTracks[] = {"bgmMain",     "bgmChapter1", "bgmChapter2", "bgmChapter3",
                               "bgmChapter4", "bgmChapter5", "bgmChapter6", "bgmCredit"};

// The number is padded to two digits, so 0 gives "Effect00" and 17 gives "Effect17". The names
// must match the registered ones letter for letter.
std::string EffectName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "Effect%02d", index);
    return name;
}

std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 18; ++i) names.push_back(EffectName(i));
    for (const char* track : kTracks) names.push_back(track);
    return names;
}

// An empty clip gives 0, the same as a silent one.
int PeakOf(const engine::SoundData& sound) {
    int peak = 0;
    for (std::int16_t x : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(x)));
    return peak;
}

// Half of full scale gives about -6 dB. An amplitude of 0 gives minus infinity, so a silent clip
// fails any lower limit.
double Db(double amplitude) { return 20.0 * std::log10(amplitude / kFullScale); }

// The caller must keep from + count within the samples and count above zero, since neither is
// checked here.
double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / count);
}

// The value that `share` of the list does not pass.
int Percentile(std::vector<int> values, double share) {
    // The list must not be empty, or size() - 1 wraps round. The index is rounded down: 1001
    // values and a share of 0.99 give index 990. nth_element reorders what it works on, which is
    // why the list is taken by value.
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Making the music takes a moment, so the suite makes every clip once and shares it.
class GameSounds : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share resources_ and must leave
    // its clips as they found them.
    static void SetUpTestSuite() {
        resources_ = new engine::Resources;
        content::RegisterGameSounds(*resources_);
    }
    static void TearDownTestSuite() {
        delete resources_;
        resources_ = nullptr;
    }
    // The name must be registered, because LoadClip gives null for an unknown one and the result
    // is used directly.
    static const engine::SoundData& Sound(const std::string& name) { return resources_->LoadClip(name)->Data(); }

    static engine::Resources* resources_;
};
engine::Resources* GameSounds::resources_ = nullptr;

TEST_F(GameSounds, EveryEffectAndTrackIsRegistered) {
    for (const std::string& name : AllNames()) EXPECT_NE(resources_->LoadClip(name), nullptr) << name;
    // The effects end at 17. The next number must give null, which also shows that the checks
    // above can fail.
    EXPECT_EQ(resources_->LoadClip("Effect18"), nullptr);
}

TEST_F(GameSounds, EffectsAreShortAudibleAndStartAndStopWithoutAClick) {
    for (int i = 0; i < 18; ++i) {
        const std::string name = EffectName(i);
        const engine::SoundData& sound = Sound(name);
        SCOPED_TRACE(name);
        EXPECT_EQ(sound.sampleRate, 22050);
        EXPECT_GE(sound.Seconds(), 0.05);
        EXPECT_LE(sound.Seconds(), 1.5);
        const int peak = PeakOf(sound);
        EXPECT_LT(peak, kFullScale);
        // The silent effect leaves the loop here because its level in decibels would be minus
        // infinity.
        if (i == 16) {
            // Never played, and kept silent.
            EXPECT_EQ(peak, 0);
            continue;
        }
        // The two limits allow peaks from roughly 15500 to 29500, loud enough to hear and short of
        // full scale.
        EXPECT_GE(Db(peak), -6.5);
        EXPECT_LE(Db(peak), -0.9);
        const std::size_t n = sound.samples.size();
        // k counts inwards from both ends at once. The limit is 32767 / 50 = 655, about 2% of full
        // scale, since a wave that begins or ends far from zero is heard as a click.
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_LE(std::abs(sound.samples[k]), kFullScale / 50) << "sample " << k;
            EXPECT_LE(std::abs(sound.samples[n - 1 - k]), kFullScale / 50) << "sample " << n - 1 - k;
        }
    }
}

TEST_F(GameSounds, MusicLoopsWithoutASeam) {
    for (const char* name : kTracks) {
        const engine::SoundData& sound = Sound(name);
        SCOPED_TRACE(name);
        const std::vector<std::int16_t>& x = sound.samples;
        EXPECT_EQ(sound.sampleRate, 22050);
        EXPECT_GE(sound.Seconds(), 16.0);
        EXPECT_LE(sound.Seconds(), 40.0);
        const int peak = PeakOf(sound);
        EXPECT_LT(peak, kFullScale);
        EXPECT_NEAR(Db(peak), -3.0, 0.5);

        // Across the loop point the wave moves, and bends, no more than it does elsewhere: at
        // most as much as all but the largest one in a hundred of its steps.
        const std::size_t n = x.size();
        std::vector<int> steps, bends;
        // Starts at 2 because a bend needs the two samples before it.
        for (std::size_t i = 2; i < n; ++i) {
            steps.push_back(std::abs(x[i] - x[i - 1]));
            // The second difference is zero on a straight line and grows at a corner: 0, 10, 20
            // gives 0, while 0, 10, 0 gives 20. It finds a kink at the seam even where the step
            // itself is small.
            bends.push_back(std::abs(x[i] - 2 * x[i - 1] + x[i - 2]));
        }
        const int typicalStep = Percentile(steps, 0.99), typicalBend = Percentile(bends, 0.99);
        EXPECT_LE(std::abs(x[0] - x[n - 1]), typicalStep);
        // When the clip loops, x[0] follows x[n - 1]. Two bends span that join, one centred on the
        // last sample and one on the first, so both are checked.
        EXPECT_LE(std::abs(x[0] - 2 * x[n - 1] + x[n - 2]), typicalBend);
        EXPECT_LE(std::abs(x[1] - 2 * x[0] + x[n - 1]), typicalBend);

        // And it does not get there by fading out and in again.
        const std::size_t edge = 22050 / 4;
        const double overall = Rms(x, 0, n);
        // A fade would pass the seam checks with near silence at the join. Each outer quarter
        // second must therefore keep more than 15% of the whole track's level.
        EXPECT_GT(Rms(x, 0, edge), 0.15 * overall);
        EXPECT_GT(Rms(x, n - edge, edge), 0.15 * overall);
    }
}

TEST_F(GameSounds, EveryTrackIsItsOwnPiece) {
    // Eight seconds, or 176400 samples. This stays inside every track as long as each lasts the 16
    // seconds that the loop test asks for.
    constexpr std::size_t kCompared = 22050 * 8;
    for (std::size_t a = 0; a < std::size(kTracks); ++a) {
        for (std::size_t b = a + 1; b < std::size(kTracks); ++b) {
            const auto& x = Sound(kTracks[a]).samples;
            const auto& y = Sound(kTracks[b]).samples;
            double xy = 0.0, xx = 0.0, yy = 0.0;
            for (std::size_t i = 0; i < kCompared; ++i) {
                xy += static_cast<double>(x[i]) * y[i];
                xx += static_cast<double>(x[i]) * x[i];
                yy += static_cast<double>(y[i]) * y[i];
            }
            // The normalised correlation is 1 for the same wave at any volume and near 0 for
            // unrelated ones, and fabs makes an upside-down copy count as a copy. A silent track
            // gives 0 / 0, which is not below 0.5, so it fails too.
            EXPECT_LT(std::fabs(xy) / std::sqrt(xx * yy), 0.5) << kTracks[a] << " and " << kTracks[b];
        }
    }
}

// A second, separate set is made and compared sample for sample, so the synthesis may not depend
// on a changing seed or on anything left over from the first run.
TEST_F(GameSounds, EveryClipComesOutTheSameEachTime) {
    engine::Resources again;
    content::RegisterGameSounds(again);
    for (const std::string& name : AllNames()) {
        EXPECT_EQ(again.LoadClip(name)->Data().samples, Sound(name).samples) << name;
    }
}

namespace sounds = content::sounds;

TEST(SongScore, ReadsPitchesLengthsVelocitiesAndChordsOfNotes) {
    EXPECT_EQ(sounds::ParsePitch("A4"), 69);
    EXPECT_EQ(sounds::ParsePitch("C4"), 60);
    EXPECT_EQ(sounds::ParsePitch("C#5"), 73);
    EXPECT_EQ(sounds::ParsePitch("Bb3"), 58);
    // The octave number belongs to the letter, before the sharp or flat is applied: B3 is 59, so
    // B#3 is 60, and C4 is 60, so Cb4 is 59.
    EXPECT_EQ(sounds::ParsePitch("B#3"), 60);
    EXPECT_EQ(sounds::ParsePitch("Cb4"), 59);

    // The lengths are 1 + 0.5 + 0.5 + 2 = 4 beats, which exactly fills the bar before the bar
    // line.
    const sounds::Score score = sounds::ParseScore("C4:1 E4+G4:0.5 r:1/2 x:2@0.5 |", 4);
    EXPECT_DOUBLE_EQ(score.length, 4.0);
    ASSERT_EQ(score.steps.size(), 3u);  // the rest sounds nothing
    EXPECT_DOUBLE_EQ(score.steps[1].beat, 1.0);
    EXPECT_DOUBLE_EQ(score.steps[1].beats, 0.5);
    ASSERT_EQ(score.steps[1].items.size(), 2u);
    EXPECT_EQ(score.steps[1].items[1].value, 67);
    // The rest makes no step but still takes time: the chord ends at 1.5 and half a beat of rest
    // moves the hit to 2.
    EXPECT_DOUBLE_EQ(score.steps[2].beat, 2.0);
    EXPECT_EQ(score.steps[2].items[0].kind, sounds::Item::Kind::Hit);
    EXPECT_FLOAT_EQ(score.steps[2].velocity, 0.5f);

    // A step without a length keeps the one before.
    const sounds::Score sticky = sounds::ParseScore("C4:0.5 D4 E4:1 F4 |", 3);
    // D4 takes 0.5 from C4 and F4 takes 1 from E4, so the steps start at 0, 0.5, 1 and 2.
    EXPECT_DOUBLE_EQ(sticky.steps[1].beats, 0.5);
    EXPECT_DOUBLE_EQ(sticky.steps[3].beat, 2.0);
    EXPECT_DOUBLE_EQ(sticky.steps[3].beats, 1.0);
}

TEST(SongScore, RejectsStepsThatMissTheBarLineAndUnknownNames) {
    EXPECT_THROW(sounds::ParseScore("C4:3 |", 4), sounds::ScoreError);
    EXPECT_THROW(sounds::ParseScore("H4:1", 4), sounds::ScoreError);
    EXPECT_THROW(sounds::ParseScore("C:1", 4), sounds::ScoreError);
    EXPECT_THROW(sounds::ParseScore("C4:0", 4), sounds::ScoreError);
    EXPECT_THROW(sounds::ParseProgression("Cmaj9", 4), sounds::ScoreError);
    EXPECT_THROW(sounds::ParseProgression("C:3 |", 4), sounds::ScoreError);
}

TEST(SongScore, ChordTonesGatherRoundTheLayersCentre) {
    const sounds::Progression progression = sounds::ParseProgression("Am7:2 D/F#:2 | Bbmaj7 |", 4);
    ASSERT_EQ(progression.chords.size(), 3u);
    EXPECT_DOUBLE_EQ(progression.length, 8.0);
    EXPECT_DOUBLE_EQ(progression.chords[2].beats, 4.0);  // a chord lasts a bar unless told
    // Beat 3 falls in D/F#, whose root is D (2) whatever the bass. Beat 9 wraps round the 8 beats
    // to beat 1, in Am7, whose root is A (9).
    EXPECT_EQ(sounds::ChordAt(progression, 3.0).root, 2);
    EXPECT_EQ(sounds::ChordAt(progression, 9.0).root, 9);  // the progression repeats

    const sounds::Chord& am7 = progression.chords[0];
    // Each chord tone goes to the octave nearest the centre, and the result is sorted. G becomes
    // 55, 5 away from 60, because 67 would be 7 away.
    EXPECT_EQ(sounds::Voicing(am7, 60), (std::vector<int>{55, 57, 60, 64}));
    // The four voiced notes count from 0 to 3, so tone 4 is the lowest one an octave up: 55 + 12 =
    // 67.
    EXPECT_EQ(sounds::Resolve({sounds::Item::Kind::Tone, 4}, am7, 60), std::vector<int>{67});
    // The bass follows the note after the slash: F# nearest 40 is 42, where the root D would give
    // 38. The item's number then adds semitones, so 7 gives 49.
    EXPECT_EQ(sounds::Resolve({sounds::Item::Kind::Bass, 0}, progression.chords[1], 40), std::vector<int>{42});
    EXPECT_EQ(sounds::Resolve({sounds::Item::Kind::Bass, 7}, progression.chords[1], 40), std::vector<int>{49});
    EXPECT_EQ(sounds::Voicing(progression.chords[2], 62), (std::vector<int>{57, 58, 62, 65}));
}

// The pitch of a rendered note, from the strongest autocorrelation within 10% of the period
// expected, refined between neighbouring lags.
double MeasuredHz(const sounds::Buffer& note, double expected) {
    // The note must hold at least from + count samples plus the longest lag tried, as the lambda
    // reads note[i + lag] unchecked.
    const int from = 2205, count = 4410;
    const auto correlation = [&](int lag) {
        double sum = 0.0;
        for (int i = from; i < from + count; ++i) sum += note[i] * note[i + lag];
        return sum;
    };
    const double period = sounds::kSampleRate / expected;
    // The narrow search matters because a periodic wave also matches itself at twice its period,
    // which would read as an octave too low.
    int best = static_cast<int>(period * 0.9);
    for (int lag = best; lag <= static_cast<int>(period * 1.1) + 1; ++lag) {
        if (correlation(lag) > correlation(best)) best = lag;
    }
    // Fits a parabola through the best lag and its neighbours and takes its top. Values of 8, 10
    // and 9 move the lag by 0.5 * -1 / -3, about 0.17 towards the larger neighbour. Whole lags are
    // too coarse for high notes: at 22050 samples a second, a 1046.5 Hz note has a period of
    // 21.07, and lag 21 alone is nearly 6 cents off.
    const double before = correlation(best - 1), at = correlation(best), after = correlation(best + 1);
    return sounds::kSampleRate / (best + 0.5 * (before - after) / (before - 2.0 * at + after));
}

TEST(SongInstruments, PlayInTuneFromBassToTreble) {
    // The cache and the buffer serve every instrument and pitch in turn, so anything wrongly
    // carried over from an earlier note can show up as a wrong pitch.
    sounds::ToneCache tones;
    sounds::Buffer note;
    for (sounds::Instrument instrument :
         {sounds::Instrument::SoftLead, sounds::Instrument::Flute, sounds::Instrument::Horn, sounds::Instrument::Pluck,
          sounds::Instrument::Mallet, sounds::Instrument::Keys, sounds::Instrument::Pad, sounds::Instrument::Organ,
          sounds::Instrument::Bass}) {
        for (int midi : {40, 69, 84}) {
            sounds::Voice voice;
            voice.hz = sounds::MidiToHz(midi);
            voice.gate = sounds::kSampleRate;
            sounds::RenderVoice(instrument, voice, tones, note);
            // A semitone is 100 cents, so the 5 allowed below is about 0.3% in frequency.
            const double cents = 1200.0 * std::log2(MeasuredHz(note, voice.hz) / voice.hz);
            EXPECT_NEAR(cents, 0.0, 5.0) << "instrument " << static_cast<int>(instrument) << ", note " << midi;
        }
    }
}

TEST(SongLoop, ANoteStruckAtTheEndRingsOnAtTheStart) {
    sounds::Song song;
    song.bars = 1;
    // The rest puts the strike on the last beat of the only bar, so its tail can be heard only if
    // it is wrapped round to the start.
    song.layers = {{.instrument = sounds::Instrument::Bell, .score = "r:3 A5:1"}};
    const engine::SoundData loop = sounds::RenderSong(song);
    const std::vector<std::int16_t>& x = loop.samples;
    // Nothing is struck in the first three beats: what sounds there is the bell from the end.
    const std::size_t beat = x.size() / 4;
    EXPECT_GT(Rms(x, 0, beat / 4), 0.05 * Rms(x, 3 * beat, beat));
    EXPECT_LT(Rms(x, 2 * beat, beat / 4), Rms(x, 0, beat / 4));  // and fades away as it goes
}

TEST(SongScore, ALayerThatDoesNotFitTheLoopIsAMistake) {
    sounds::Song song;
    song.bars = 2;
    // Two bars of four beats make 8, and a score of 3 beats does not go into that a whole number
    // of times.
    song.layers = {{.instrument = sounds::Instrument::SoftLead, .score = "C4:3"}};
    EXPECT_THROW(sounds::RenderSong(song), sounds::ScoreError);
    // Four beats do fit the loop, so here the error has to come from the chord tone, which has no
    // progression to take its pitch from.
    song.layers = {{.instrument = sounds::Instrument::Pad, .score = "c:4", .around = 60}};
    EXPECT_THROW(sounds::RenderSong(song), sounds::ScoreError);  // chord tones with no chords
}

}  // namespace
}  // namespace sandtown
