/*
 * Turns a dropdown's chosen index into a stage setting: each handler looks the index up in its own
 * table through Pick and passes what it finds to VariableManager.
 */
#include "foundation/dropdown_manager.h"

#include <array>
#include <optional>
#include <span>

#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

std::optional<int> Pick(const engine::Ref<engine::Dropdown>& dropdown, std::span<const int> values) {
    const int index = dropdown->Value();
    if (index < 0 || index >= static_cast<int>(values.size())) return std::nullopt;
    return values[index];
}

// An entry's position is the index that selects it: index 1 here gives scale 7, and index 3 gives
// nothing.
constexpr std::array kScales{6, 7, 8};
constexpr std::array kStreams{2, 3, 4, 5, 6};
constexpr std::array kMonsters{0, 2, 5};
constexpr std::array kRangers{16, 20, 30, 40};

}  // namespace

void DropdownManager::SetDropdown1() {
    if (auto value = Pick(dropdown1, kScales)) VariableManager::LoadInstance().SetConstructionScale(*value);
}

void DropdownManager::SetDropdown2() {
    if (auto value = Pick(dropdown2, kStreams)) VariableManager::LoadInstance().SetManaStreamNumber(*value);
}

void DropdownManager::SetDropdown3() {
    // The test is on the optional, not on the number, so index 0 still stores 0 monsters.
    if (auto value = Pick(dropdown3, kMonsters)) VariableManager::LoadInstance().SetMonsterNumber(*value);
}

void DropdownManager::SetDropdown4() {
    if (auto value = Pick(dropdown4, kRangers)) VariableManager::LoadInstance().SetRangerCount(*value);
}

}  // namespace sandtown
