// Developer test dropdowns that overwrite stage settings.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class DropdownManager : public engine::Component {
public:
    engine::Ref<engine::Dropdown> dropdown1;  // construction scale 6, 7, 8
    engine::Ref<engine::Dropdown> dropdown2;  // extra streams 2 to 6
    engine::Ref<engine::Dropdown> dropdown3;  // monsters 0, 2, 5
    engine::Ref<engine::Dropdown> dropdown4;  // rangers 16, 20, 30, 40

    // Value-change handlers: an index outside the dropdown's table changes nothing.
    void SetDropdown1();
    void SetDropdown2();
    void SetDropdown3();
    void SetDropdown4();
};

}  // namespace sandtown
