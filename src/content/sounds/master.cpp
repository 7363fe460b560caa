/*
 * One gain, taken from the loudest sample, is applied to the whole mix, so relative levels survive
 * the conversion to 16 bits.
 */
#include "content/sounds/master.h"

#include <algorithm>
#include <cmath>

namespace sandtown::content::sounds {

engine::SoundData ToSoundData(const Buffer& mix, float peakDb) {
    engine::SoundData data;
    data.sampleRate = kSampleRate;
    data.samples.resize(mix.size());
    const float peak = Peak(mix);
    // Leaves before the division by `peak` below.
    if (peak <= 0.0f) return data;
    // With a peak of 0.5 and a gain of 1, the scale is 65534, which takes 0.5 to 32767.
    const float scale = DbToGain(peakDb) * 32767.0f / peak;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const long value = std::lrint(mix[i] * scale);
        // Clamping must come before the cast, as a gain above 1 would push peaks outside 16 bits.
        data.samples[i] = static_cast<std::int16_t>(std::clamp(value, -32767L, 32767L));
    }
    return data;
}

}  // namespace sandtown::content::sounds
