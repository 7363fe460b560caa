// The logo scene: the logo fades in, holds for a second and fades out, then the game goes to
// the start page, or to the language choice on a first run.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class CompanyLogoManager : public engine::Component {
public:
    engine::Ref<engine::Image> logo;
    float alpha = 0.0f;
    float timer = 0.0f;
    bool first = true;    // fading in or holding
    bool second = false;  // the fade-out is over
    bool third = true;    // the scene change has not been asked for yet

protected:
    void Update() override;
};

}  // namespace sandtown
