#include "story/tutorial_one_manager.h"

#include "story/all_story_check.h"
#include "story/tuto_scene_change.h"
#include "story/tutorial_dialog_box.h"

namespace sandtown {

void TutorialOneManager::Start() {
    button = buttonOnDialog->GetComponent<engine::Button>();
    deletepos = tutorial_dialog_box::HiddenPosition(*DialogObj);
    // Opened from the story list or by hand, the first tutorial still counts as begun; a replay
    // never takes progress back.
    AllStoryCheck& stories = AllStoryCheck::LoadInstance();
    if (stories.MaxStory() <= 0) stories.SetMaxStory(1);
}

void TutorialOneManager::Tutorial1Go(int progress) {
    if (progress != kLastLineStep) return;
    engine::Ref<TutorialOneManager> self = this;
    tutorial_dialog_box::Arm(*buttonOnDialog, *button, [self] { self->SetButtonAndChange(kToSecondTutorial); });
}

void TutorialOneManager::SetButtonAndChange(int whichaction) {
    if (whichaction != kToSecondTutorial) return;
    DialogObj->localPosition = deletepos;
    tutoSceneChange->SceneEndFirst();
}

}  // namespace sandtown
