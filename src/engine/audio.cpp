/*
 * Passes each source's requests to its world's audio backend, and supplies a silent backend that
 * tracks only looping voices.
 */
#include "engine/audio.h"

#include <algorithm>
#include <utility>

#include "engine/world.h"

namespace engine {

VoiceId NullAudioBackend::Play(const AudioClip& clip, float, bool loop) {
    constexpr std::size_t kHistory = 256;
    // Drops the oldest name once 256 are held, so a long run cannot grow the list.
    if (played_.size() >= kHistory) played_.erase(played_.begin());
    played_.push_back(clip.name);
    const VoiceId voice = next_++;
    if (loop) looping_.push_back(voice);
    return voice;
}

void NullAudioBackend::Stop(VoiceId voice) { std::erase(looping_, voice); }

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) GetWorld().Audio().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    Stop();
    if (clip) voice_ = GetWorld().Audio().Play(*clip, volume_, loop);
}

void AudioSource::Stop() {
    // voice_ is zeroed as the old id is handed over, so a repeated Stop does nothing.
    if (voice_) GetWorld().Audio().Stop(std::exchange(voice_, 0));
}

bool AudioSource::IsPlaying() const { return voice_ && GetWorld().Audio().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    // The new voice's id is not kept, so Stop and SetVolume do not reach a one-shot.
    GetWorld().Audio().Play(oneShot, volume_ * volumeScale, false);
}

}  // namespace engine
