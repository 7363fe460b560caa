/*
 * Carries volumes between the sliders, the saved settings, the audio outputs and the percentage
 * texts.
 */
#include "foundation/volume_sliders.h"

#include "foundation/bgm_manager.h"
#include "foundation/number_text.h"
#include "foundation/sound_manager.h"

namespace sandtown {

// The cast drops the fraction: 0.756 shows as 75.
int VolumePercent(float value) { return static_cast<int>(value * 100.0f); }

void ShowSavedVolumes(engine::Slider& music, engine::Text& musicPercent, engine::Slider& effects,
                      engine::Text& effectsPercent) {
    music.SetValue(SoundManager::BgmVolume());
    effects.SetValue(SoundManager::SoundVolume());
    // Read back from the slider, so the text matches what the slider holds after SetValue.
    musicPercent.text = FormatInt(VolumePercent(music.Value()));
    effectsPercent.text = FormatInt(VolumePercent(effects.Value()));
}

void ApplyMusicVolume(const engine::Slider& slider, BgmManager* music, engine::Text& percent) {
    const float value = slider.Value();
    SoundManager::SetBgmVolume(value);
    // Without a music manager the volume is still saved, just not heard at once.
    if (music) music->myAudio->SetVolume(SoundManager::BgmVolume());
    percent.text = FormatInt(VolumePercent(value));
    SoundManager::SetMusicMute(value == 0.0f);
}

void ApplyEffectsVolume(const engine::Slider& slider, SoundManager* sounds, engine::Text& percent) {
    const float value = slider.Value();
    SoundManager::SetSoundVolume(value);
    if (sounds) sounds->myAudio->SetVolume(SoundManager::SoundVolume());
    percent.text = FormatInt(VolumePercent(value));
    // Only an exact 0 mutes: 0.004 shows as 0 percent but leaves the flag off.
    SoundManager::SetSoundMute(value == 0.0f);
}

}  // namespace sandtown
