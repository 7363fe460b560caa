// The music: one track at a time, chosen when the active scene's name changes.
#pragma once

#include <optional>
#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace sandtown {

// The first music manager that a scene creates plays for the whole run; any later one
// removes itself.
class BgmManager : public engine::Component {
public:
    static inline engine::Ref<BgmManager> instance;

    engine::Ref<engine::AudioSource> myAudio;
    std::optional<std::string> lastScene;  // the scene the music was last chosen for
    // Whether the track playing may go on into the start page: set by the menu scenes,
    // cleared by every scene that starts its own track.
    bool keepPlay = true;
    engine::AudioClipRef bgmMain, bgmChapter1, bgmChapter2, bgmChapter3, bgmChapter4, bgmChapter5, bgmChapter6,
        bgmCredit;

protected:
    void Awake() override;
    void Update() override;

private:
    void PlayTrack(const engine::AudioClipRef& track);
};

}  // namespace sandtown
