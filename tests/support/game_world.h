// A world with an in-memory store, the test cipher key and the game's scene list, with all
// that the game carries between scenes reset: the starting point of the game's tests.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame_driver.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "content/content.h"
#include "foundation/run_state.h"
#include "foundation/variable_manager.h"
#include "scenes/prefabs.h"
#include "scenes/scene_list.h"
#include "story/all_story_check.h"

namespace sandtown::testing {

// A test key, never a real one.
inline constexpr const char* kTestCipherKey = "Ab3dEf6hIj9lMn2pQr5tUv8xYz1bCd4f";

class GameWorld {
public:
    GameWorld() {
        ResetRunState();
        VariableManager::SetCipherKey(kTestCipherKey);
        RegisterGameScenes(world.Scenes());
        content::RegisterGameContent(world.GetResources());
        RegisterGamePrefabs(world);
        engine::Log::Drain();
    }

    // Every story already started, so that the start page starts none by itself.
    void StoriesAlreadySeen() {
        AllStoryCheck& stories = AllStoryCheck::LoadInstance();
        stories.SetMaxStory(9);
        stories.SetCharacterStory("ABCDEF");
    }

    engine::World world;
    engine::FrameDriver frames{world};
};

// Replays scripted draws (each clamped into its range), then falls back to a seeded source,
// and records every range it was asked for.
class ScriptedRandom : public engine::RandomSource {
public:
    struct Request {
        int a, b;
        friend bool operator==(const Request&, const Request&) = default;
    };

    explicit ScriptedRandom(std::vector<int> script = {}, std::uint32_t seed = 1)
        : script_(std::move(script)), fallback_(seed) {}

    int Range(int a, int b) override {
        requests_.push_back({a, b});
        if (next_ < script_.size()) {
            const int value = script_[next_++];
            return b <= a ? a : std::clamp(value, a, b - 1);
        }
        return fallback_.Range(a, b);
    }

    void Script(std::vector<int> script) {
        script_ = std::move(script);
        next_ = 0;
    }
    const std::vector<Request>& Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }
    std::size_t ScriptLeft() const { return script_.size() - next_; }

private:
    std::vector<int> script_;
    std::size_t next_ = 0;
    engine::SeededRandom fallback_;
    std::vector<Request> requests_;
};

// Installs a random source for the life of the guard.
class RandomGuard {
public:
    explicit RandomGuard(std::unique_ptr<engine::RandomSource> source)
        : previous_(engine::Random::SetSource(std::move(source))) {}
    ~RandomGuard() { engine::Random::SetSource(std::move(previous_)); }

private:
    std::unique_ptr<engine::RandomSource> previous_;
};

}  // namespace sandtown::testing
