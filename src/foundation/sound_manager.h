// Sound effects by number, on one effects source, and the saved volumes and mute flags.
#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "foundation/run_state.h"

namespace sandtown {

// The first sound manager that a scene creates plays every effect for the whole run; any
// later one removes itself.
class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> instance;
    // The shared table: the live manager's list, once it has started.
    static inline std::vector<engine::AudioClipRef> audioClips;

    engine::Ref<engine::AudioSource> myAudio;
    std::vector<engine::AudioClipRef> audioClipsInspecter;  // in effect-number order

    // Plays entry `whichsound` of the shared table once, on top of what is playing, unless
    // effects are muted. An id outside the table throws IndexError.
    void PlaySound(int whichsound);

    static float SoundVolume();  // absent 0.5, stored at most 1
    static void SetSoundVolume(float value);
    static float BgmVolume();  // absent 0.3, stored at most 1
    static void SetBgmVolume(float value);
    static bool SoundMute();
    static void SetSoundMute(bool value);
    static bool MusicMute();
    static void SetMusicMute(bool value);

    // Effect numbers played since the last call (for the scripted driver).
    static std::vector<int> TakePlayedEffects();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline std::vector<int>& played_ = runState.playedEffects;
};

// Plays an effect through the run's sound manager (every scene has one from the logo on).
void PlayEffect(int id);

}  // namespace sandtown
