// The currency: manastones, kept in the preference store, and its display.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

class ManastoneManager : public engine::Component, public SceneSingleton<ManastoneManager> {
public:
    static constexpr const char* kObjectName = "GoldManager";

    // Absent 0; stored at most 100000; a value below 0 is stored as it is.
    int Manastone() const;
    void SetManastone(int value);
    // Adds `level` once, again from level 13 on, and a third time from level 25 on.
    void GoldGain(int level);
};

// Shows the manastones held, every frame, in the text element of its own object.
class ManaDIsplayer : public engine::Component {
public:
    engine::Ref<engine::Text> mytext;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace sandtown
