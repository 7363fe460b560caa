/*
 * Spawns short-lived particle bursts from one shared template. Each request recolours the
 * template, instantiates it under the given object and schedules the copy's destruction. The
 * template is loaded in `Start` or by the first request, whichever comes first.
 */
#include "board/play/particle_manager.h"

#include <string>

#include "engine/world.h"

namespace sandtown {

std::pair<engine::Color, engine::Color> ParticleManager::ColourPair(std::string_view color) {
    using engine::Color;
    struct Pair {
        std::string_view name;
        Color first, second;
    };
    static const Pair kPairs[] = {
        {"clear", Color::FromBytes(240, 240, 240), Color::FromBytes(175, 175, 175)},
        {"chapter1", Color::FromBytes(120, 85, 45), Color::FromBytes(70, 50, 5)},
        {"chapter2", Color::FromBytes(135, 114, 100), Color::FromBytes(70, 55, 40)},
        {"chapter3", Color::FromBytes(205, 150, 110), Color::FromBytes(90, 50, 25)},
        {"chapter4", Color::FromBytes(210, 140, 125), Color::FromBytes(111, 54, 30)},
        {"chapter5", Color::FromBytes(95, 110, 115), Color::FromBytes(35, 43, 55)},
        {"chapter6", Color::FromBytes(142, 74, 63), Color::FromBytes(111, 12, 0)},
        {"monster", Color::FromBytes(245, 195, 120), Color::FromBytes(225, 117, 70)},
        {"mana", Color::FromBytes(100, 60, 75), Color::FromBytes(180, 135, 145)},
        {"wizard", Color::FromBytes(199, 233, 255), Color::FromBytes(46, 117, 204)},
    };
    for (const Pair& pair : kPairs)
        if (pair.name == color) return {pair.first, pair.second};
    // An unknown name is no error: the burst is still made, but cannot be seen.
    return {Color::Clear(), Color::Clear()};
}

void ParticleManager::Start() {
    LoadTemplate();
    objqueue.clear();
}

void ParticleManager::LoadTemplate() {
    engine::Object* prefab = GetWorld().LoadPrefab("SandParticlePref");
    // A missing prefab stops here with its name in the message, before the reference to it is used
    // below.
    if (!prefab) throw engine::MissingReference("no burst template \"SandParticlePref\"");
    SandParticle = prefab;
    sandParticleSystem = prefab->GetComponentInChildren<engine::ParticleSystem>();
}

void ParticleManager::MakeSandParticle(engine::Object& mother, std::string_view color) {
    // A manager made on first use has not started yet; it loads its template now.
    if (!SandParticle) LoadTemplate();
    // The colours are set on the template before it is instantiated, so the new burst starts with
    // them; setting them afterwards would affect the next burst instead.
    const auto [first, second] = ColourPair(color);
    sandParticleSystem->startColorMin = first;
    sandParticleSystem->startColorMax = second;

    engine::World& world = GetWorld();
    engine::Object& burst = world.Instantiate(*SandParticle, &mother);
    // Scale and position are relative to `mother`, so the burst sits at its origin.
    burst.localScale = 1.0f;
    burst.localPosition = {0.0f, 0.0f};
    objqueue.push_back(&burst);
    // One entry goes in and one comes out per call, so with an empty queue the front is the burst
    // just made, and the queue does not grow.
    engine::Ref<engine::Object> front = objqueue.front();
    objqueue.pop_front();
    if (front) world.Destroy(*front, LifeTime);
}

}  // namespace sandtown
