// The opening and closing of a story scene, the scene that follows it, and its skip popup.
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class TutoSceneChange : public engine::Component {
public:
    engine::Ref<engine::Object> SceneChangeEffect;  // the story transition's shade
    engine::Ref<engine::Animator> animator;         // the shade's, taken at opening
    engine::Ref<engine::Image> imgforRaycast;       // the shade's, taken at opening
    bool popon = false;                             // the skip popup is showing
    engine::Ref<engine::Object> popObj;             // the skip popup

    void SceneOpen();
    // Both close the scene and load the next one 1 s later: the second tutorial, or (second)
    // the credits after the last character story and the start page after any other.
    void SceneEndFirst();
    void SceneEndSecond();
    // The skip button's handler: shows the popup, or hides it when it is showing.
    void TutoExitPop();

protected:
    void Start() override;

private:
    void Close();
    void ToTutoTwo();
    void ToStartingScene();
    void ToCreditScene();
};

}  // namespace sandtown
