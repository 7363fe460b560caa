// The last step of every clip: level it and turn it into the engine's 16-bit samples.
#pragma once

#include "content/sounds/dsp.h"
#include "engine/resources.h"

namespace sandtown::content::sounds {

// Scales `mix` so its loudest sample sits at `peakDb` below full scale; silence stays silent.
engine::SoundData ToSoundData(const Buffer& mix, float peakDb);

}  // namespace sandtown::content::sounds
