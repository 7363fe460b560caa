// One cycle of a fixed blend of harmonics, read back with linear interpolation: a voice whose
// timbre does not change costs one lookup a sample, however many harmonics it has.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace sandtown::content::sounds {

class WaveTable {
public:
    static constexpr int kSize = 1024;
    static_assert(kSize == 1 << 10);
    static constexpr int kMaxHarmonics = 32;

    // `level(k)` is the amplitude of harmonic k (1 is the fundamental). For a note of `hz`,
    // harmonics that would pass the top of the band are left out, with room for vibrato.
    WaveTable(double hz, const std::function<float(int)>& level);

    // `phase` in cycles, in [0, 1).
    float At(float phase) const {
        const float x = phase * kSize;
        const int i = static_cast<int>(x);
        const float f = x - static_cast<float>(i);
        return samples_[i] + f * (samples_[i + 1] - samples_[i]);
    }

    // A reader with a wrap-free fixed-point phase: the top bits index the table, the rest
    // interpolate.
    class Reader {
    public:
        Reader(const WaveTable& table, float phase, float step)
            : samples_(table.samples_.data()), phase_(ToFixed(phase)), step_(ToFixed(step)) {}
        float Next() {
            const std::uint32_t i = phase_ >> kFractionBits;
            // The fraction bits dropped into the mantissa of a float in [1, 2): no conversion
            // instruction, which would otherwise hold up every sample.
            const float f = std::bit_cast<float>(0x3F800000u | ((phase_ & kFractionMask) << 1)) - 1.0f;
            phase_ += step_;
            return samples_[i] + f * (samples_[i + 1] - samples_[i]);
        }
        // For vibrato: a new step from now on.
        void SetStep(float step) { step_ = ToFixed(step); }

    private:
        static std::uint32_t ToFixed(float cycles) {
            return static_cast<std::uint32_t>(static_cast<double>(cycles - std::floor(cycles)) * 4294967296.0);
        }
        const float* samples_;
        std::uint32_t phase_, step_;
    };

private:
    static constexpr int kFractionBits = 32 - 10;  // kSize is 2^10; 22 bits, one short of a mantissa
    static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
    std::vector<float> samples_;  // kSize + 1: the first sample repeated, so At needs no wrap
};

}  // namespace sandtown::content::sounds
