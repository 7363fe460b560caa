// The boosts chosen for the next normal stage, kept in the preference store.
#pragma once

#include "engine/component.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

class BuffManager : public engine::Component, public SceneSingleton<BuffManager> {
public:
    static constexpr const char* kObjectName = "BuffManager";

    // 0 or 1: a write above 0 stores 1, and 0 or less is stored as it is.
    int ItemAdUse() const;  // the advert boost: income x 2
    void SetItemAdUse(int value);
    int ItemScrollUse() const;  // Capitalism: income x 3
    void SetItemScrollUse(int value);
    int ItemRangerUse() const;  // Rangers Assemble: a grade-1 clear opens the next stages at once
    void SetItemRangerUse(int value);
};

}  // namespace sandtown
