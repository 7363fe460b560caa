// Audio: sources on objects, played through a backend (SDL_mixer in the window, a silent one
// in tests and headless runs).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/resources.h"

namespace engine {

using VoiceId = std::uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip from its beginning; 0 when it could not be played.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

// Plays nothing. A looping voice counts as playing until it is stopped; a one-shot ends at once.
// Keeps the names of the clips it was asked to play.
class NullAudioBackend final : public AudioBackend {
public:
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override;

    const std::vector<std::string>& Played() const { return played_; }

private:
    VoiceId next_ = 1;
    std::vector<VoiceId> looping_;
    std::vector<std::string> played_;
};

class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;

    float Volume() const { return volume_; }
    // Also applies to what the source is playing now.
    void SetVolume(float volume);
    // Starts `clip` from its beginning, stopping what the source played before.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Plays a clip once on top of whatever the source is playing.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);

protected:
    void OnDestroy() override { Stop(); }

private:
    VoiceId voice_ = 0;
    float volume_ = 1.0f;
};

}  // namespace engine
