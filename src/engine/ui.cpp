#include "engine/ui.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

void Button::Click() {
    World& world = GetWorld();
    lastClickTime = world.Time();
    // Handlers may rebind this button while it runs, so run a copy.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers) world.RunCallback(*this, "click handler", handler);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ == before) return;
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers)
        GetWorld().RunCallback(*this, "value handler", [&] { handler(value_); });
}

void Slider::SetValueWithoutNotify(float value) { value_ = std::clamp(value, minValue, maxValue); }

void Dropdown::SetValue(int index) {
    if (index == value_) return;
    value_ = index;
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers)
        GetWorld().RunCallback(*this, "value handler", [&] { handler(value_); });
}

void Animator::SetTrigger(const std::string& name) {
    // Only the recent history matters to the renderer and tests; keep it short.
    constexpr std::size_t kHistory = 32;
    if (triggers_.size() >= kHistory) triggers_.erase(triggers_.begin());
    triggers_.push_back(name);
    lastTriggerTime_ = GetWorld().Time();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void ParticleSystem::Play() {
    playing_ = true;
    playStart_ = GetWorld().Time();
}

}  // namespace engine
