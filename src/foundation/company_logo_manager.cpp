/*
 * Runs the logo scene as a small state machine stepped by Update: fade in, hold, fade out, then
 * one scene change chosen by the saved first-start value. The fades advance per call, the hold by
 * elapsed seconds.
 */
#include "foundation/company_logo_manager.h"

#include "engine/world.h"
#include "foundation/character_script.h"
#include "foundation/scene_manage.h"

namespace sandtown {

void CompanyLogoManager::Update() {
    logo->color = {1.0f, 1.0f, 1.0f, alpha};
    if (first) {
        if (alpha <= 1.0f) {
            alpha += 0.01f;
        } else {
            timer += GetWorld().DeltaTime();
            if (timer > 1.0f) {
                first = false;
                timer = 0.0f;
            }
        }
    } else if (alpha >= 0.0f) {
        alpha -= 0.01f;
    } else {
        second = true;
    }
    // Later calls set second again, so third is what keeps the scene change from being asked for
    // twice.
    if (second && third) {
        SceneManage::LoadInstance().Enumchange(CharacterScript::LoadInstance().FirstStart() != 0 ? "StartingScene"
                                                                                                : "FirstLanguageScene");
        third = false;
    }
    second = false;
}

}  // namespace sandtown
