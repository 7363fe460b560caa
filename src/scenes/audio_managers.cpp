/*
 * Sets up the game's two sound sources, one object for effects and one for looping music. Each
 * gets an audio source and a manager that points at it, and the managers receive their clips from
 * the world's resources by name.
 */
#include "scenes/audio_managers.h"

#include <string>

#include "foundation/bgm_manager.h"
#include "foundation/sound_manager.h"

namespace sandtown {
namespace {

constexpr int kEffects = 18;

// Pads the number to two digits: 7 gives "Effect07" and 12 gives "Effect12".
std::string EffectName(int id) { return (id < 10 ? "Effect0" : "Effect") + std::to_string(id); }

}  // namespace

void AddAudioManagers(engine::World& world) {
    const engine::Resources& resources = world.GetResources();

    engine::Object& sounds = world.CreateObject("SoundManager");
    auto& effects = sounds.AddComponent<engine::AudioSource>();
    auto& soundManager = sounds.AddComponent<SoundManager>();
    soundManager.myAudio = &effects;
    // A clip's position in the list is its effect number, so the loop must run upwards from 0.
    for (int id = 0; id < kEffects; ++id) soundManager.audioClipsInspecter.push_back(resources.LoadClip(EffectName(id)));

    engine::Object& music = world.CreateObject("BgmManager");
    auto& track = music.AddComponent<engine::AudioSource>();
    track.loop = true;
    auto& bgmManager = music.AddComponent<BgmManager>();
    bgmManager.myAudio = &track;
    bgmManager.bgmMain = resources.LoadClip("bgmMain");
    bgmManager.bgmChapter1 = resources.LoadClip("bgmChapter1");
    bgmManager.bgmChapter2 = resources.LoadClip("bgmChapter2");
    bgmManager.bgmChapter3 = resources.LoadClip("bgmChapter3");
    bgmManager.bgmChapter4 = resources.LoadClip("bgmChapter4");
    bgmManager.bgmChapter5 = resources.LoadClip("bgmChapter5");
    bgmManager.bgmChapter6 = resources.LoadClip("bgmChapter6");
    bgmManager.bgmCredit = resources.LoadClip("bgmCredit");
}

}  // namespace sandtown
