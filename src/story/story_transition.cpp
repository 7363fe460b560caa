/*
 * Plays the shade's open or close animation and sets whether the shade takes taps meanwhile.
 */
#include "story/story_transition.h"

#include "engine/ui.h"

namespace sandtown::story_transition {
namespace {

void Play(engine::Object& effect, const char* trigger, bool catchesInput) {
    effect.SetActive(true);
    // An effect without an image or an animator just goes without that part.
    if (auto* shade = effect.GetComponent<engine::Image>()) shade->raycastTarget = catchesInput;
    if (auto* animator = effect.GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

void Open(engine::Object& effect) { Play(effect, kOpen, false); }
void Close(engine::Object& effect) { Play(effect, kClose, true); }

}  // namespace sandtown::story_transition
