#include "engine/scheduler.h"

#include <algorithm>
#include <memory>

#include "engine/object.h"

namespace engine {
namespace {

// Frame times are summed in double; this keeps 60 frames of 1/60 s from landing a hair
// before a 1 s due time.
constexpr double kDueSlack = 1e-6;

bool OwnerHidden(const Component& owner) { return !owner.Owner().ActiveInHierarchy(); }

}  // namespace

void Scheduler::AddCall(Component& owner, std::string name, double due, std::function<void()> call) {
    calls_.push_back({Ref<Component>(owner), std::move(name), due, nextOrder_++, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
    for (Call& call : calls_)
        if (call.owner.Get() == &owner && call.name == name) call.cancelled = true;
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return !call.cancelled && call.owner.Get() == &owner && call.name == name;
    });
}

void Scheduler::AddSequence(Component& owner, double due, SequenceStep step) {
    sequences_.push_back({Ref<Component>(owner), due, std::move(step)});
}

void Scheduler::Tick(double now, double frameTime, const Runner& run) {
    // Delayed calls: pick what is due among the calls that existed when the tick began,
    // then fire them in due order. Running a call may add or cancel calls, so entries are
    // looked up by index every time and only flagged, never erased, until the end.
    struct Due {
        double due;
        std::uint64_t order;
        std::size_t index;
    };
    std::vector<Due> due;
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        Call& call = calls_[i];
        if (call.cancelled) continue;
        Component* owner = call.owner.Get();
        if (!owner) {
            call.cancelled = true;
        } else if (OwnerHidden(*owner)) {
            call.due += frameTime;
        } else if (now + kDueSlack >= call.due) {
            due.push_back({call.due, call.order, i});
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (const Due& entry : due) {
        Call& call = calls_[entry.index];
        Component* owner = call.owner.Get();
        if (call.cancelled || !owner) continue;
        call.cancelled = true;  // one shot
        const std::string name = call.name;
        const std::function<void()> fire = std::move(call.call);
        run(*owner, name.c_str(), fire);
    }
    std::erase_if(calls_, [](const Call& call) { return call.cancelled; });

    // Sequences: at most one step each per tick.
    const std::size_t sequenceCount = sequences_.size();
    for (std::size_t i = 0; i < sequenceCount; ++i) {
        if (sequences_[i].stopped) continue;
        Component* owner = sequences_[i].owner.Get();
        if (!owner) {
            sequences_[i].stopped = true;
            continue;
        }
        if (OwnerHidden(*owner)) {
            sequences_[i].due += frameTime;
            continue;
        }
        if (now + kDueSlack < sequences_[i].due) continue;
        auto step = std::make_shared<SequenceStep>(sequences_[i].step);
        std::optional<float> wait;
        bool finished = true;
        run(*owner, "sequence step", [&] {
            wait = (*step)();
            finished = false;
        });
        Sequence& sequence = sequences_[i];
        if (finished || !wait) {
            sequence.stopped = true;  // ended, or the step failed
        } else {
            sequence.due = now + *wait;
        }
    }
    std::erase_if(sequences_, [](const Sequence& sequence) { return sequence.stopped; });
}

}  // namespace engine
