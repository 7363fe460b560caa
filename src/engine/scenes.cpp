/*
 * Keeps scenes in a list that only grows, so a build index stays valid once given.
 */
#include "engine/scenes.h"

#include "engine/errors.h"

namespace engine {

int SceneRegistry::Add(std::string name, SceneBuilder build) {
    scenes_.push_back({std::move(name), std::move(build)});
    return Count() - 1;
}

// Compares names exactly, from the front; of two scenes with the same name, the earlier is found.
std::optional<int> SceneRegistry::IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (scenes_[i].name == name) return i;
    return std::nullopt;
}

// The reference lasts until the next Add, which may move the entries.
const std::string& SceneRegistry::NameAt(int index) const {
    if (index < 0 || index >= Count()) throw IndexError("no scene at build index " + std::to_string(index));
    return scenes_[index].name;
}

const SceneBuilder& SceneRegistry::BuilderAt(int index) const {
    if (index < 0 || index >= Count()) throw IndexError("no scene at build index " + std::to_string(index));
    return scenes_[index].build;
}

}  // namespace engine
