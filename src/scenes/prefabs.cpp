#include "scenes/prefabs.h"

#include "engine/ui.h"

namespace sandtown {

void RegisterGamePrefabs(engine::World& world) {
    // The sand burst: a puff centred on the cell it is put on.
    world.RegisterPrefab("SandParticlePref", [](engine::Object& burst) {
        burst.anchor = {0.5f, 0.5f};
        burst.rect = {-45.0f, -45.0f, 90.0f, 90.0f};
        auto& particles = burst.AddComponent<engine::ParticleSystem>();
        particles.particleCount = 14;
        particles.lifetime = 0.9f;
    });
}

}  // namespace sandtown
