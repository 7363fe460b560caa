/*
 * Builds one cycle of a note by summing its harmonics, each read from a single shared sine table
 * that is filled on first use.
 */
#include "content/sounds/wavetable.h"

#include "content/sounds/dsp.h"

namespace sandtown::content::sounds {
namespace {

const std::vector<float>& SineTable() {
    static const std::vector<float> table = [] {
        std::vector<float> sine(WaveTable::kSize);
        for (int n = 0; n < WaveTable::kSize; ++n) sine[n] = SineCycle(static_cast<float>(n) / WaveTable::kSize);
        return sine;
    }();
    return table;
}

}  // namespace

WaveTable::WaveTable(double hz, const std::function<float(int)>& level) : samples_(kSize + 1, 0.0f) {
    const std::vector<float>& sine = SineTable();
    const double limit = 0.42 * kSampleRate;
    for (int k = 1; k <= kMaxHarmonics && k * hz < limit; ++k) {
        const float amplitude = level(k);
        if (amplitude == 0.0f) continue;
        // Harmonic k steps k entries at a time and the mask wraps it: k = 3, n = 400 reads entry
        // 1200 & 1023 = 176.
        for (int n = 0; n < kSize; ++n) samples_[n] += amplitude * sine[(k * n) & (kSize - 1)];
    }
    samples_[kSize] = samples_[0];
}

}  // namespace sandtown::content::sounds
