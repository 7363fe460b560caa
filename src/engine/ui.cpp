/*
 * Gives the interface components their behaviour. A control stores its new value, moves the parts
 * that show it and then tells its listeners through World::RunCallback, working from a copy of the
 * list because a listener may change the original. Animator keeps triggers and flags, and LookAt
 * computes the look from them and the given time without storing anything.
 */
#include "engine/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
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
    // Compared after clamping, so pushing a slider past the end it already rests on tells nobody.
    if (value_ == before) return;
    const std::vector<Handler> handlers = handlers_;
    // The value is read as each handler is called: if an earlier handler sets it again, the later
    // ones get the newer value.
    for (const Handler& handler : handlers)
        GetWorld().RunCallback(*this, "value handler", [&] { handler(value_); });
}

void Slider::Press() {
    const std::vector<std::function<void()>> handlers = pressHandlers_;
    for (const auto& handler : handlers) GetWorld().RunCallback(*this, "press handler", handler);
}

void Slider::SetValueWithoutNotify(float value) {
    // std::clamp needs minValue <= maxValue.
    value_ = std::clamp(value, minValue, maxValue);
    // An empty range counts as share 0 instead of dividing by zero.
    const float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
    if (Image* fill = fillRect.Get()) fill->fillAmount = share;
    if (Object* handle = handleRect.Get()) {
        // The handle travels the track less its own length, so at share 1 it ends flush: a track
        // of 200 and a handle of 20 at share 0.5 give 90.
        const Rect& track = Owner().rect;
        if (vertical) {
            handle->rect.y = share * (track.h - handle->rect.h);
        } else {
            handle->rect.x = share * (track.w - handle->rect.w);
        }
    }
}

// How far the content can travel: its height beyond the window's, or 0 when it fits or is missing.
float ScrollView::Overflow() const {
    const Object* inside = content.Get();
    return inside ? std::max(0.0f, inside->rect.h - Owner().rect.h) : 0.0f;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    const float before = verticalNormalizedPosition_;
    verticalNormalizedPosition_ = std::clamp(position, 0.0f, 1.0f);
    // localPosition counts upwards: scrolling down lifts the content.
    if (Object* inside = content.Get()) inside->localPosition.y = (1.0f - verticalNormalizedPosition_) * Overflow();
    // The content has been placed by now, so setting the same position again refits content whose
    // height has changed, without calling handlers.
    if (verticalNormalizedPosition_ == before) return;
    const std::vector<Handler> handlers = handlers_;
    const Vec2 now{0.0f, verticalNormalizedPosition_};
    for (const Handler& handler : handlers) GetWorld().RunCallback(*this, "scroll handler", [&] { handler(now); });
}

void ScrollView::Drag(float pixels) {
    const float overflow = Overflow();
    // With an overflow of 400, a drag of 40 pixels down adds 0.1, towards the top. Content that
    // fits does not scroll, which also avoids dividing by zero.
    if (overflow > 0.0f) SetVerticalNormalizedPosition(verticalNormalizedPosition_ + pixels / overflow);
}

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
    // The oldest goes first; LookAt plays the newest entry, so the look does not depend on what is
    // dropped.
    if (triggers_.size() >= kHistory) triggers_.erase(triggers_.begin());
    triggers_.push_back(name);
    lastTriggerTime_ = GetWorld().Time();
}

AnimationClip AnimationClip::Fade(float from, float to, float seconds) {
    AnimationClip clip;
    clip.duration = seconds;
    clip.alpha = {from, to};
    return clip;
}

AnimationClip AnimationClip::Slide(Vec2 from, Vec2 to, float seconds) {
    AnimationClip clip;
    clip.duration = seconds;
    clip.offset = {from, to};
    return clip;
}

AnimationClip AnimationClip::Pulse(float from, float to, float seconds) {
    AnimationClip clip;
    clip.duration = seconds;
    clip.loop = true;
    clip.scale = {from, to};
    return clip;
}

AnimationClip AnimationClip::Blink(float period, float seconds) {
    AnimationClip clip;
    clip.duration = seconds;
    clip.blinkPeriod = period;
    return clip;
}

namespace {

// Applies `clip`, `elapsed` seconds in, on top of `look`.
void Apply(const AnimationClip& clip, double elapsed, AnimatedLook& look) {
    // A clip without a duration counts as finished, so it shows its second values at once.
    double t = clip.duration > 0.0f ? elapsed / clip.duration : 1.0;
    if (clip.loop) {
        // Back and forth, so a looping clip has no jump.
        const double phase = t - 2.0 * std::floor(t / 2.0);
        // t = 1.25 becomes 0.75 on the way back, and 2.25 becomes 0.25 on the next way out.
        t = phase <= 1.0 ? phase : 2.0 - phase;
    }
    t = std::clamp(t, 0.0, 1.0);
    // Smoothstep: slow at both ends, so 0.25 eases to 0.15625 while 0, 0.5 and 1 stay put.
    const float eased = static_cast<float>(t * t * (3.0 - 2.0 * t));
    auto mix = [eased](float a, float b) { return a + (b - a) * eased; };
    // Opacity and scale multiply and offsets add, so clips playing together combine instead of
    // replacing each other.
    if (clip.alpha) look.alpha *= mix(clip.alpha->first, clip.alpha->second);
    if (clip.offset) {
        look.offset.x += mix(clip.offset->first.x, clip.offset->second.x);
        look.offset.y += mix(clip.offset->first.y, clip.offset->second.y);
    }
    if (clip.scale) look.scale *= mix(clip.scale->first, clip.scale->second);
    // Blinking uses the plain elapsed time and stops with the duration, even for a looping clip.
    if (clip.blinkPeriod > 0.0f && elapsed < clip.duration)
        look.hidden = look.hidden || std::fmod(elapsed, clip.blinkPeriod) >= clip.blinkPeriod * 0.5;
}

}  // namespace

AnimatedLook Animator::LookAt(double now) const {
    AnimatedLook look;
    if (entryClip) Apply(*entryClip, now - Owner().ActivatedAt(), look);
    // If the newest trigger has no clip, an earlier trigger's clip stops showing too.
    if (!triggers_.empty()) {
        if (auto clip = triggerClips.find(triggers_.back()); clip != triggerClips.end())
            Apply(clip->second, now - lastTriggerTime_, look);
    }
    // Bool clips get `now` itself as elapsed time, not the time since the flag changed; one that
    // does not loop rests at its end once `now` passes its duration.
    for (const auto& [name, clip] : boolClips)
        if (GetBool(name)) Apply(clip, now, look);
    for (const auto& [name, clip] : boolOffClips)
        if (!GetBool(name)) Apply(clip, now, look);
    return look;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    // A flag that was never set reads as false, so its boolOffClips play.
    return it != bools_.end() && it->second;
}

void ParticleSystem::Play() {
    playing_ = true;
    playStart_ = GetWorld().Time();
}

}  // namespace engine
