// The scene-local singleton access that the managers share: the live instance, else one
// found in the scene, else a new object named after the manager with the component.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace sandtown {

// Manager names its on-demand object with `static constexpr const char* kObjectName`, and may
// define `static void OnCreatedOnDemand(Manager&)` for work that only a new instance does.
// Loading a scene destroys the previous scene's manager, so the next call after a scene
// change finds or creates the new scene's one.
template <class Manager>
class SceneSingleton {
public:
    static Manager& LoadInstance() {
        if (Manager* live = instance_.Get()) return *live;
        engine::World& world = engine::World::Current();
        if (Manager* found = world.FindObjectOfType<Manager>()) {
            instance_ = found;
            return *found;
        }
        engine::Object& object = world.CreateObject(Manager::kObjectName);
        Manager& created = object.template AddComponent<Manager>();
        instance_ = &created;
        if constexpr (requires { Manager::OnCreatedOnDemand(created); }) Manager::OnCreatedOnDemand(created);
        return created;
    }

private:
    static inline engine::Ref<Manager> instance_;
};

}  // namespace sandtown
