/*
 * Hands a component's delayed calls and sequences to its world's scheduler, with waits turned into
 * due times on the world's clock, and makes class names readable for logs.
 */
#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/object.h"
#include "engine/world.h"

namespace engine {

// Needs an owner, which a fresh copy does not have yet.
World& Component::GetWorld() const { return owner_->GetWorld(); }

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    World& world = GetWorld();
    world.GetScheduler().AddCall(*this, std::move(name), world.Time() + seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { GetWorld().GetScheduler().CancelCalls(*this, name); }

bool Component::IsInvoking(std::string_view name) const { return GetWorld().GetScheduler().HasCall(*this, name); }

void Component::StartSequence(SequenceStep step) {
    std::optional<float> wait = step();
    // A sequence that ends with its first step never reaches the scheduler.
    if (!wait) return;
    World& world = GetWorld();
    world.GetScheduler().AddSequence(*this, world.Time() + *wait, std::move(step));
}

std::string ClassName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // engine::Camera becomes Camera; a template name stays whole, as the last "::" may sit inside
    // its arguments.
    if (auto colons = name.rfind("::"); colons != std::string::npos && name.find('<') == std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

}  // namespace engine
