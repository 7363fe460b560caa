// Hiding a played effect.
#include "menus/one_shot_effect.h"

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

void OneShotEffect::Update() {
    if (GetWorld().Time() - Owner().ActivatedAt() >= seconds) Owner().SetActive(false);
}

}  // namespace sandtown
