// Weak references to objects and components that know when their target has been destroyed.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/errors.h"

namespace engine {

// Base of everything a Ref can point at. Its token turns false when the target is destroyed
// and expires when the target is freed at the end of that frame; either way a Ref reads empty.
class Tracked {
public:
    Tracked() = default;
    // A copy is a new target with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    const std::shared_ptr<bool>& LifeToken() const { return token_; }

protected:
    void MarkGone() { *token_ = false; }
    bool IsGone() const { return !*token_; }

private:
    std::shared_ptr<bool> token_ = std::make_shared<bool>(true);
};

// A reference that reads as empty once its target is destroyed. Using an empty one through
// -> or * throws MissingReference, which the engine reports like any failed callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) alive_ = target->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        auto alive = alive_.lock();
        return alive && *alive ? target_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) throw MissingReference(std::string("missing reference to ") + typeid(T).name());
        return *target;
    }

    T* target_ = nullptr;
    std::weak_ptr<bool> alive_;
};

}  // namespace engine
