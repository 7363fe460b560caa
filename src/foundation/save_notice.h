// The notice that the game's saves do not reach the disk: a card at the foot of every
// screen, in the player's language, saying that progress is not being saved and why. It is
// shown for as long as the world's save health reports a failure, kept across scene loads,
// drawn in front of everything and catches no tap, so the game plays on under it.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/rewarded_video_screen.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sandtown {

class SaveNotice : public engine::Component {
public:
    static constexpr const char* kObjectName = "SaveNotice";
    static constexpr int kSortingOrder = engine::RewardedVideoScreen::kSortingOrder + 1;

    // Makes the notice, shown at once if saving fails already, and has the save health show
    // and hide it from then on.
    static SaveNotice& Install(engine::World& world);

protected:
    // Follows a change of language while shown.
    void Update() override { Refresh(); }

private:
    void Build();
    // Shown or hidden by the save health, with the texts of its failure.
    void Refresh();

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> reason_;
};

}  // namespace sandtown
