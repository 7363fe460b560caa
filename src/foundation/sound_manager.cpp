/*
 * Plays effects through one surviving manager and keeps the audio settings in the preference
 * store. Awake settles which manager survives, Start then fills the shared clip table and sets the
 * source's volume, and PlayEffect relies on both having run. Effects played are also noted in a
 * journal, which TakePlayedEffects hands over and empties.
 */
#include "foundation/sound_manager.h"

#include <algorithm>
#include <utility>

#include "engine/errors.h"
#include "engine/world.h"
#include "foundation/persistent_singleton.h"
#include "foundation/saved_values.h"

namespace sandtown {

void SoundManager::Awake() { KeepFirstAcrossScenes(instance, *this); }

void SoundManager::Start() {
    audioClips = audioClipsInspecter;
    myAudio->SetVolume(SoundVolume());
}

void SoundManager::PlaySound(int whichsound) {
    // Muted calls return before the range check, so a bad id throws only while effects are on.
    if (SoundMute()) return;
    if (whichsound < 0 || whichsound >= static_cast<int>(audioClips.size()))
        throw engine::IndexError("no sound effect " + std::to_string(whichsound) + " in a table of " +
                                 std::to_string(audioClips.size()));
    // An empty table entry plays nothing but still enters the journal.
    if (const engine::AudioClipRef& clip = audioClips[whichsound]) myAudio->PlayOneShot(*clip);
    constexpr std::size_t kJournal = 256;
    // Drops the oldest entry to keep the newest 256: after 300 effects with no TakePlayedEffects
    // between them, the first 44 are gone.
    if (played_.size() >= kJournal) played_.erase(played_.begin());
    played_.push_back(whichsound);
}

float SoundManager::SoundVolume() { return saved::ReadFloat("SoundVolume", 0.5f); }
void SoundManager::SetSoundVolume(float value) { saved::WriteFloat("SoundVolume", std::min(value, 1.0f)); }
float SoundManager::BgmVolume() { return saved::ReadFloat("BgmVolume", 0.3f); }
void SoundManager::SetBgmVolume(float value) { saved::WriteFloat("BgmVolume", std::min(value, 1.0f)); }
bool SoundManager::SoundMute() { return saved::ReadInt("SoundMute", 0) != 0; }
void SoundManager::SetSoundMute(bool value) { saved::WriteInt("SoundMute", value ? 1 : 0); }
bool SoundManager::MusicMute() { return saved::ReadInt("MusicMute", 0) != 0; }
void SoundManager::SetMusicMute(bool value) { saved::WriteInt("MusicMute", value ? 1 : 0); }

void PlayEffect(int id) { SoundManager::instance->PlaySound(id); }

std::vector<int> SoundManager::TakePlayedEffects() { return std::exchange(played_, {}); }

}  // namespace sandtown
