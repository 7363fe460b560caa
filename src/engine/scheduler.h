// Delayed calls by name and step sequences, owned by components, in game time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {

class Scheduler {
public:
    // Runs one callback of `owner` the way the world runs every callback (faults contained).
    using Runner = std::function<void(Component& owner, const char* what, const std::function<void()>& call)>;

    void AddCall(Component& owner, std::string name, double due, std::function<void()> call);
    void CancelCalls(const Component& owner, std::string_view name);
    bool HasCall(const Component& owner, std::string_view name) const;

    void AddSequence(Component& owner, double due, SequenceStep step);

    // Fires what is due at `now`. Calls and sequences whose owner is hidden have their due
    // time pushed back by `frameTime`; those of destroyed owners are dropped. What is added
    // while ticking waits for the next tick.
    void Tick(double now, double frameTime, const Runner& run);

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        double due;
        std::uint64_t order;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct Sequence {
        Ref<Component> owner;
        double due;
        SequenceStep step;
        bool stopped = false;
    };

    std::vector<Call> calls_;
    std::vector<Sequence> sequences_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
