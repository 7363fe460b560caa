// Components: the behaviour attached to objects, called by the engine at fixed moments.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/ref.h"

namespace engine {

class Object;
class World;

// One step of a sequence: does its work and returns how long to wait before the next step,
// or nothing to end the sequence.
using SequenceStep = std::function<std::optional<float>()>;

// A class's name as the logs show it: unqualified, unless it is a template.
std::string ClassName(const std::type_info& type);

// Call order, for every component:
//  - Awake: when it is added, or, for the components of a scene being built, once the whole
//    scene exists (so an Awake can find a manager that stands later in the scene).
//  - Start: once, after every Awake of its scene and before its first Update; for an object
//    that is hidden then, when the object is first shown. A component added inside a callback
//    starts at the next start point (the start of the next frame), never inside that callback.
//  - Update: once per frame while its object is active in the hierarchy and it is enabled,
//    in creation order.
//  - OnDestroy: when it is freed at the end of the frame in which it was destroyed.
// An exception thrown from any of these, from a delayed call or from a button handler is
// caught by the engine, logged with the object and component, and ends only that callback.
class Component : public Tracked {
public:
    ~Component() override = default;

    Object& Owner() const { return *owner_; }
    World& GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsDestroyed() const { return IsGone(); }

    // Delayed calls by name, in game time. A second Invoke with a name already pending adds
    // another call; CancelInvoke(name) cancels every pending call of that name. A call fires
    // once, on the first frame at or after its due time, however long that frame was. While
    // the object is hidden its calls wait (their remaining time stands still); when the
    // component is destroyed they are dropped.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // A sequence runs its first step at once, inside this call, then each following step
    // after the wait the previous one returned (at most one step per frame). It pauses and
    // ends like a delayed call.
    void StartSequence(SequenceStep step);

    // The name shown in logs: the class name.
    std::string TypeName() const { return ClassName(typeid(*this)); }

    // A copy for a new object, made when a template is instantiated; components that cannot be
    // copied give none.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    Component() = default;
    // Copies the settings, not the place in the world: the copy has no owner and has not run.
    Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace engine
