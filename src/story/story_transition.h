// The effect that opens and closes a story scene, which the start page also plays before it
// loads one: a full-screen shade whose animator fades it away ("open") or in ("close").
// While it closes it catches every tap, so nothing below can be pressed on the way out.
#pragma once

#include "engine/object.h"

namespace sandtown::story_transition {

inline constexpr const char* kOpen = "open";
inline constexpr const char* kClose = "close";

// The effect object carries an image (the shade) and an animator with both triggers.
void Open(engine::Object& effect);
void Close(engine::Object& effect);

}  // namespace sandtown::story_transition
