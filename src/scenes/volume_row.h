// A volume row of the pause screens: the kind's icon, the slider's track and its percentage.
#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/ui.h"

namespace sandtown {

struct VolumeRow {
    engine::Slider& slider;
    engine::Text& percent;
};

// A row of 820 x 130 with its top-left corner at `at` in `panel`; `onChange` runs when the
// value changes and `onPress` when a finger comes down on the track.
VolumeRow AddVolumeRow(engine::Object& panel, const char* name, engine::Vec2 at, const char* icon,
                       std::function<void()> onChange, std::function<void()> onPress);

}  // namespace sandtown
