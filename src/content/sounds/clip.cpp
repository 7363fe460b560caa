/*
 * Sums notes and ready-made sounds into one mix, then fades and converts it. Reverberation is
 * taken from the mix as it stands, so sounds added later stay dry. Finishing alters the mix in
 * place, so it comes last.
 */
#include "content/sounds/clip.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/master.h"
#include "content/sounds/reverb.h"

namespace sandtown::content::sounds {

void Clip::Play(Instrument instrument, double midi, double at, double held, float gain, std::uint32_t seed) {
    Voice voice;
    voice.hz = midi < 0.0 ? 0.0 : MidiToHz(midi);
    voice.gate = SamplesFor(held);
    voice.seed = seed;
    RenderVoice(instrument, voice, tones_, scratch_);
    Add(scratch_, at, gain);
}

void Clip::Add(const Buffer& sound, double at, float gain) { MixInto(mix_, sound, SamplesFor(at), gain); }

void Clip::AddRoom(float size, float amount) {
    Room room(size);
    // The copy keeps the dry mix intact while the room overwrites its own input.
    Buffer wet = mix_;
    room.Run(wet.data(), wet.data(), Size());
    for (int i = 0; i < Size(); ++i) mix_[i] += amount * wet[i];
}

engine::SoundData Clip::Finish(float peakDb, double fadeIn, double fadeOut) {
    const int size = Size();
    // Raised-cosine ramps: no corner at either end of the ramp to be heard as a tick.
    const auto ramp = [](int i, int length) { return 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / length); };
    // At least one sample long, so even a zero fade silences the first sample; capped at the clip,
    // so an empty one skips the loop.
    const int in = std::min(size, std::max(1, SamplesFor(fadeIn)));
    for (int i = 0; i < in; ++i) mix_[i] *= ramp(i, in);
    const int out = std::min(size, std::max(1, SamplesFor(fadeOut)));
    for (int i = 0; i < out; ++i) mix_[size - 1 - i] *= ramp(i, out);
    return ToSoundData(mix_, peakDb);
}

}  // namespace sandtown::content::sounds
