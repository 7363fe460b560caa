/*
 * Opens the scene with the shade, and ends it by closing the shade and loading the next scene
 * after a delay. The skip popup is switched on and off apart from this.
 */
#include "story/tuto_scene_change.h"

#include "engine/world.h"
#include "foundation/sound_manager.h"
#include "story/story_transition.h"

namespace sandtown {
namespace {

constexpr float kCloseSeconds = 1.0f;
constexpr int kClickSound = 7;

}  // namespace

void TutoSceneChange::Start() {
    SceneOpen();
    // Only the popup is hidden: `popon` keeps its value, so the first press always shows it.
    popObj->SetActive(false);
}

void TutoSceneChange::SceneOpen() {
    animator = SceneChangeEffect->GetComponent<engine::Animator>();
    imgforRaycast = SceneChangeEffect->GetComponent<engine::Image>();
    story_transition::Open(*SceneChangeEffect);
}

void TutoSceneChange::Close() { story_transition::Close(*SceneChangeEffect); }

void TutoSceneChange::SceneEndFirst() {
    // The closing shade takes the taps during the wait, so the scene cannot be used until the next
    // one loads.
    Close();
    Invoke("ToTutoTwo", kCloseSeconds, [this] { ToTutoTwo(); });
}

void TutoSceneChange::SceneEndSecond() {
    Close();
    // The active scene's name picks the target: only "CharacterStoryScene6" goes on to the
    // credits, so renaming that scene means changing this string too.
    if (GetWorld().ActiveSceneName() == "CharacterStoryScene6")
        Invoke("ToCreditScene", kCloseSeconds, [this] { ToCreditScene(); });
    else
        Invoke("ToStartingScene", kCloseSeconds, [this] { ToStartingScene(); });
}

void TutoSceneChange::TutoExitPop() {
    PlayEffect(kClickSound);
    // The popup is set from the old value and the flag flips afterwards: false shows it and
    // becomes true.
    popObj->SetActive(!popon);
    popon = !popon;
}

void TutoSceneChange::ToTutoTwo() { GetWorld().LoadScene("TutorialScene2"); }
void TutoSceneChange::ToStartingScene() { GetWorld().LoadScene("StartingScene"); }
void TutoSceneChange::ToCreditScene() { GetWorld().LoadScene("CreditScene"); }

}  // namespace sandtown
