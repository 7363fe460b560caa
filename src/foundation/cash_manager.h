// The four item counters, kept protected in the preference store.
#pragma once

#include "engine/component.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

// A write stores 9999 for any value above 10000 (10000 itself is kept), and negative values
// unchanged; every counter reads 0 when absent.
class CashManager : public engine::Component, public SceneSingleton<CashManager> {
public:
    static constexpr const char* kObjectName = "CashManager";

    int Item1() const;  // Rangers Assemble
    void SetItem1(int value);
    int Item2() const;  // Mana Detecting Kit
    void SetItem2(int value);
    int Item3() const;  // Capitalism
    void SetItem3(int value);
    int Item4() const;  // Elixer of Experience
    void SetItem4(int value);
};

}  // namespace sandtown
