// The one-of-many marks that the menus show beside the chosen tile, slot or character.
#pragma once

#include <array>
#include <cstddef>

#include "engine/object.h"
#include "engine/ref.h"

namespace sandtown {

// Hides every shown mark of `marks` and shows mark i. Places the scene leaves unset are passed
// over; showing one of them, or an i past the end, throws.
template <std::size_t N>
void MarkOnly(std::array<engine::Ref<engine::Object>, N>& marks, int i) {
    for (auto& mark : marks)
        if (engine::Object* shown = mark.Get(); shown && shown->ActiveSelf()) shown->SetActive(false);
    marks.at(i)->SetActive(true);
}

}  // namespace sandtown
