// Sand bursts: a one-second puff of particles in a named colour pair on a cell's cover.
#pragma once

#include <deque>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

class ParticleManager : public engine::Component, public SceneSingleton<ParticleManager> {
public:
    static constexpr const char* kObjectName = "ParticleManager";
    static constexpr float LifeTime = 1.0f;

    engine::Ref<engine::Object> SandParticle;  // the burst template, "SandParticlePref"
    engine::Ref<engine::ParticleSystem> sandParticleSystem;
    std::deque<engine::Ref<engine::Object>> objqueue;

    // A burst on `mother` (a cover), in the colours named by `color`: "clear", "chapter1" to
    // "chapter6", "monster", "mana" or "wizard"; any other name gives transparent puffs.
    void MakeSandParticle(engine::Object& mother, std::string_view color);

    // The two colours of a named pair.
    static std::pair<engine::Color, engine::Color> ColourPair(std::string_view color);

protected:
    void Start() override;

private:
    void LoadTemplate();
};

}  // namespace sandtown
