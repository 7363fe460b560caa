/*
 * Drives the second tutorial from two sides: a dialogue step applies its rows of the effects
 * table, and a button action moves an exercise on. An exercise begins on the armed dialog button,
 * which goes away with the box while a guide points at a cell. The guides' buttons then pick the
 * cell and build, and the build asks the dialogue for its next line. `Start` has to run first,
 * since it takes the button, colour and positions used later.
 */
#include "story/tutorial_two_manager.h"

#include "story/all_story_check.h"
#include "story/dialog.h"
#include "story/tuto_sand_manager.h"
#include "story/tuto_scene_change.h"
#include "story/tutorial_dialog_box.h"
#include "story/tutorial_two_steps.h"

namespace sandtown {
namespace {

constexpr float kDimmed = 0.5f;
constexpr float kSolid = 1.0f;

}  // namespace

void TutorialTwoManager::Start() {
    button = buttonOnDialog->GetComponent<engine::Button>();
    dialogColor = DialogObj->RequireComponent<engine::Image>().color;
    // Taken while the box is still in place; `Resume` puts it back exactly here.
    originalPos = DialogObj->localPosition;
    deletepos = tutorial_dialog_box::HiddenPosition(*DialogObj);
    DozenImg->sprite = sprites.at(kNoSlide);
    // Reached from the first tutorial's button the progress is still 1; a replay from the story
    // list never takes it back.
    AllStoryCheck& stories = AllStoryCheck::LoadInstance();
    // A progress of 0 or 1 becomes 2, while 5 stays 5.
    if (stories.MaxStory() <= 1) stories.SetMaxStory(2);
}

void TutorialTwoManager::Tutorial2Go(int progress) {
    using tutorial_two_steps::Change;
    // The whole table is read, since one step may own several rows; they apply in table order, and
    // a step without rows changes nothing.
    for (const tutorial_two_steps::Effect& effect : tutorial_two_steps::Effects()) {
        if (effect.step != progress) continue;
        switch (effect.change) {
            case Change::GuideOn: objs.at(effect.index)->SetActive(true); break;
            case Change::GuideOff: objs.at(effect.index)->SetActive(false); break;
            case Change::BackOn: SceneBacks.at(effect.index)->SetActive(true); break;
            case Change::BackOff: SceneBacks.at(effect.index)->SetActive(false); break;
            case Change::CaptionOn: TwoTexts.at(effect.index)->SetActive(true); break;
            case Change::CaptionOff: TwoTexts.at(effect.index)->SetActive(false); break;
            case Change::Slide: DozenImg->sprite = sprites.at(effect.index); break;
            case Change::Dim: SetDialogAlpha(kDimmed); break;
            case Change::Undim: SetDialogAlpha(kSolid); break;
            case Change::Arm: {
                engine::Ref<TutorialTwoManager> self = this;
                // The handler runs on a later tap, so it keeps its own copy of the action number.
                const int action = effect.index;
                tutorial_dialog_box::Arm(*buttonOnDialog, *button, [self, action] { self->SetButtonAndChange(action); });
                break;
            }
        }
    }
}

void TutorialTwoManager::SetButtonAndChange(int whichaction) {
    switch (whichaction) {
        case kFirstExercise:
        case kSecondExercise:
            // The button stays off through the exercise, until a later step with an `Arm` row
            // shows it again.
            buttonOnDialog->SetActive(false);
            HideDialog();
            objs.at(kOverlay)->SetActive(true);
            objs.at(whichaction == kFirstExercise ? kFirstCellGuide : kSecondCellGuide)->SetActive(true);
            break;
        case kPickWizardCell:
            objs.at(kFirstCellGuide)->SetActive(false);
            tutoSandManager->MakeAnim(TutoSandManager::kWizardCell);
            objs.at(kFirstBuildGuide)->SetActive(true);
            break;
        case kPickLastCell:
            objs.at(kSecondCellGuide)->SetActive(false);
            tutoSandManager->MakeAnim(kSecondExerciseCell);
            objs.at(kSecondBuildGuide)->SetActive(true);
            break;
        // The guide goes first, then the cells open, and only then does the dialogue move on.
        case kBuildWizardCell:
            objs.at(kFirstBuildGuide)->SetActive(false);
            tutoSandManager->Wizard();
            Resume();
            objs.at(kOverlay)->SetActive(false);
            break;
        case kBuildTheRest:
            objs.at(kSecondBuildGuide)->SetActive(false);
            tutoSandManager->Finish();
            Resume();
            objs.at(kOverlay)->SetActive(false);
            break;
        case kToStartPage:
            tutoSceneChange->SceneEndSecond();
            break;
        default:
            break;
    }
}

void TutorialTwoManager::SetDialogAlpha(float alpha) {
    // Starting from the stored colour keeps the tint and stops dimming from adding up: dimming
    // twice still gives 0.5, not 0.25.
    engine::Color colour = dialogColor;
    colour.a = alpha;
    DialogObj->RequireComponent<engine::Image>().color = colour;
}

void TutorialTwoManager::HideDialog() { DialogObj->localPosition = deletepos; }

// The box returns before the next line is asked for, so that line does not begin off screen.
void TutorialTwoManager::Resume() {
    DialogObj->localPosition = originalPos;
    dialogManager->NextSentence();
}

}  // namespace sandtown
