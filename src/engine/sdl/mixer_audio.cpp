/*
 * Plays clips on SDL_mixer channels and names each playback with a voice id. Open starts the
 * device; Play converts a clip to the device's format once, keeps it by clip name, and ties a new
 * id to the channel that SDL_mixer picked. Channels are reused, so Stop, SetVolume and IsPlaying
 * go through Live, which ignores an id whose sound has ended.
 */
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"

namespace engine::sdl {
namespace {

constexpr int kChannels = 32;

// Rounds to the nearest of SDL_mixer's steps from 0 to 128: 0.3 gives 38.4 + 0.5, cut to 38.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio: ") + SDL_GetError() + "; playing silently");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device opened: ") + Mix_GetError() + "; playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may settle on another rate or channel count than asked, and clips are converted
    // to what it really has.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio(frequency, format, channels));
}

MixerAudio::MixerAudio(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), channels_(channels), channelOwner_(kChannels, 0) {}

MixerAudio::~MixerAudio() {
    // Channels stop first, as they read the chunks that are freed next; the chunks go before the
    // mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, converted] : converted_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::ChunkOf(const AudioClip& clip) {
    if (auto it = converted_.find(clip.name); it != converted_.end()) return it->second.chunk;
    const SoundData& data = clip.Data();
    Converted converted;
    SDL_AudioCVT cvt;
    if (data.samples.empty() ||
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, data.sampleRate, format_, static_cast<Uint8>(channels_), frequency_) < 0) {
        // The failure is stored with a null chunk, so the warning comes once per clip name and
        // Play returns 0 for it from then on.
        Log::Warning("cannot convert sound \"" + clip.name + "\" for the audio device");
        return converted_.emplace(clip.name, std::move(converted)).first->second.chunk;
    }
    const int bytes = static_cast<int>(data.samples.size() * sizeof(std::int16_t));
    // SDL converts in place, so the buffer needs room for the largest stage. 1000 mono samples at
    // 22050 Hz are 2000 bytes and grow to about 8000 for 16-bit stereo at 44100 Hz.
    converted.samples.resize(static_cast<std::size_t>(bytes) * std::max(1, cvt.len_mult));
    std::memcpy(converted.samples.data(), data.samples.data(), bytes);
    cvt.len = bytes;
    cvt.buf = converted.samples.data();
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    converted.samples.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes));
    // The chunk borrows this buffer. Moving the vector into the map keeps its address, but a later
    // resize could leave the chunk pointing at freed memory.
    converted.chunk = Mix_QuickLoad_RAW(converted.samples.data(), static_cast<Uint32>(converted.samples.size()));
    return converted_.emplace(clip.name, std::move(converted)).first->second.chunk;
}

VoiceId MixerAudio::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    Mix_Volume(channel, MixerVolume(volume));
    const VoiceId voice = next_++;
    // A sound that ended by itself leaves its entry behind until its channel is taken again or
    // Stop is called.
    if (VoiceId previous = channelOwner_[channel]) voices_.erase(previous);
    channelOwner_[channel] = voice;
    voices_[voice] = {channel, chunk};
    return voice;
}

const MixerAudio::Voice* MixerAudio::Live(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || channelOwner_[it->second.channel] != voice) return nullptr;
    const int channel = it->second.channel;
    if (!Mix_Playing(channel) || Mix_GetChunk(channel) != it->second.chunk) return nullptr;
    return &it->second;
}

void MixerAudio::Stop(VoiceId voice) {
    if (const Voice* live = Live(voice)) Mix_HaltChannel(live->channel);
    voices_.erase(voice);
}

void MixerAudio::SetVolume(VoiceId voice, float volume) {
    if (const Voice* live = Live(voice)) Mix_Volume(live->channel, MixerVolume(volume));
}

bool MixerAudio::IsPlaying(VoiceId voice) const { return Live(voice) != nullptr; }

}  // namespace engine::sdl
