// The credits: eight pages, each open for six seconds, then the way back to the start page.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class SceneManage;

class CreditManager : public engine::Component {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Animator> backgroundAnimator;  // triggers "Open" and "Close"
    std::array<engine::Sprite, 8> backSprites;
    engine::Ref<engine::Object> EndButton;
    engine::Ref<SceneManage> sceneManage;
    int a = 0;  // the page shown, 0 to 8

    void EndBUttonFonction();

protected:
    void Start() override;

private:
    void ShowPicture();
    void ClosePicture();
};

// The words of each credits page, in the player's language.
class CreditPageCaption : public engine::Component {
public:
    engine::Ref<CreditManager> credits;
    engine::Ref<engine::Text> caption;

protected:
    void Update() override;
};

}  // namespace sandtown
