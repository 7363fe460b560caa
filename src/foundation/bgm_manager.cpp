/*
 * Once a frame, compares the active scene's name with the last one handled and, on a change, picks
 * the music by name in one chain of tests. The scenes with a track of their own start it afresh
 * and clear keepPlay; the menu scenes leave the sound alone and set keepPlay, which the start page
 * then reads. A scene named in no branch changes neither.
 */
#include "foundation/bgm_manager.h"

#include <string_view>

#include "engine/world.h"
#include "foundation/persistent_singleton.h"
#include "foundation/sound_manager.h"

namespace sandtown {

void BgmManager::Awake() { KeepFirstAcrossScenes(instance, *this); }

// lastScene is unset before the first call and so equals no name, which makes the first scene
// count as a change.
void BgmManager::Update() {
    const std::string& scene = GetWorld().ActiveSceneName();
    if (lastScene == scene) return;
    // The last character story runs straight into the credits on one track.
    const bool intoCredits = lastScene == "CharacterStoryScene6" && scene == "CreditScene";
    // The test above needs the previous name, so it is overwritten only after that.
    lastScene = scene;
    if (intoCredits) return;

    auto is = [&scene](std::initializer_list<std::string_view> names) {
        for (std::string_view name : names)
            if (scene == name) return true;
        return false;
    };
    if (is({"ChooseChapterScene", "ChooseStagerScene", "StatScene", "ShopScene"})) {
        keepPlay = true;
    } else if (scene == "StartingScene") {
        // Coming from ShopScene, keepPlay is true and a sounding track goes on; coming straight
        // from Chapter1Scene it is false and bgmMain starts.
        if (!(myAudio->IsPlaying() && keepPlay)) PlayTrack(bgmMain);
    } else if (is({"Chapter1Scene", "TutorialScene1", "TutorialScene2", "TutorialScene3", "CharacterStoryScene1"})) {
        PlayTrack(bgmChapter1);
        keepPlay = false;
    } else if (is({"Chapter2Scene", "StoryScene4", "CharacterStoryScene2"})) {
        PlayTrack(bgmChapter2);
        keepPlay = false;
    } else if (is({"Chapter3Scene", "StoryScene5", "CharacterStoryScene3"})) {
        PlayTrack(bgmChapter3);
        keepPlay = false;
    } else if (is({"Chapter4Scene", "StoryScene6", "CharacterStoryScene4"})) {
        PlayTrack(bgmChapter4);
        keepPlay = false;
    } else if (is({"Chapter5Scene", "StoryScene7", "CharacterStoryScene5"})) {
        PlayTrack(bgmChapter5);
        keepPlay = false;
    } else if (is({"Chapter6Scene", "StoryScene8", "StoryScene9"})) {
        PlayTrack(bgmChapter6);
        keepPlay = false;
    } else if (is({"CreditScene", "CharacterStoryScene6"})) {
        PlayTrack(bgmCredit);
        keepPlay = false;
    }
}

// Starts over even when the same track is already playing, as between TutorialScene1 and
// TutorialScene2; the volume setting is picked up at each start.
void BgmManager::PlayTrack(const engine::AudioClipRef& track) {
    engine::AudioSource& source = *myAudio;
    if (source.IsPlaying()) source.Stop();
    source.SetVolume(SoundManager::BgmVolume());
    source.clip = track;
    source.Play();
}

}  // namespace sandtown
