/*
 * Registers the effects by number and the tracks by name, each with a function that builds its
 * sound when called.
 */
#include <cstdio>
#include <string>

#include "content/content.h"
#include "content/sounds/effects.h"
#include "content/sounds/song.h"
#include "content/sounds/tracks.h"

namespace sandtown::content {

// Every clip is synthesized on first play; registering only stores the recipe.
void RegisterGameSounds(engine::Resources& resources) {
    for (int index = 0; index < sounds::kEffectCount; ++index) {
        char name[16];
        std::snprintf(name, sizeof name, "Effect%02d", index);
        // The index is captured by value because the function outlives the loop variable.
        resources.AddSound(name, [index] { return sounds::MakeEffect(index); });
    }
    for (const sounds::Track& track : sounds::Tracks()) {
        resources.AddSound(std::string(track.name),
                           [compose = track.compose] { return sounds::RenderSong(compose()); });
    }
}

}  // namespace sandtown::content
