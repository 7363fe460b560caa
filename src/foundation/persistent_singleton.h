// A manager that lives for the whole game: the first one made is kept across scene loads, and
// the copy that every later scene brings along destroys itself.
#pragma once

#include "engine/ref.h"
#include "engine/world.h"

namespace sandtown {

// Call from the manager's Awake.
template <class Manager>
void KeepFirstAcrossScenes(engine::Ref<Manager>& instance, Manager& self) {
    if (Manager* live = instance.Get(); live && live != &self) {
        self.GetWorld().Destroy(self.Owner());
        return;
    }
    instance = &self;
    self.GetWorld().DontDestroyOnLoad(self.Owner());
}

}  // namespace sandtown
