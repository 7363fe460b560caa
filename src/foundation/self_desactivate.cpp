/*
 * Schedules one delayed call in Start that deactivates the owner.
 */
#include "foundation/self_desactivate.h"

#include "engine/object.h"

namespace sandtown {

void SelfDesactivate::Start() {
    Invoke("Desactivate", 2.0f, [this] { Owner().SetActive(false); });
}

}  // namespace sandtown
