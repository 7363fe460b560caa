// The game's scene list: builders by name, each with its build index.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

using SceneBuilder = std::function<void(World&)>;

class SceneRegistry {
public:
    // Appends a scene; its build index is its position in the list.
    int Add(std::string name, SceneBuilder build);

    std::optional<int> IndexOf(std::string_view name) const;
    const std::string& NameAt(int index) const;
    const SceneBuilder& BuilderAt(int index) const;
    int Count() const { return static_cast<int>(scenes_.size()); }

private:
    struct Entry {
        std::string name;
        SceneBuilder build;
    };
    std::vector<Entry> scenes_;
};

}  // namespace engine
