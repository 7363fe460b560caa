// Audio output through SDL_mixer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;

namespace engine::sdl {

class MixerAudio final : public AudioBackend {
public:
    // The device's output, or none when no audio device opens (the reason is logged).
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    MixerAudio(int frequency, unsigned short format, int channels);

    struct Converted {
        std::vector<unsigned char> samples;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
    };
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    const Voice* Live(VoiceId voice) const;

    int frequency_;
    unsigned short format_;
    int channels_;
    std::map<std::string, Converted> converted_;
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    VoiceId next_ = 1;
};

}  // namespace engine::sdl
