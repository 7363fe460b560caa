// The second tutorial's step machine: on its lines it shows the guide marks, backgrounds,
// captions and slides of the tour, and it runs the two exercises on the practice board with
// the dialog box out of the way.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class Dialog;
class TutoSandManager;
class TutoSceneChange;

class TutorialTwoManager : public engine::Component {
public:
    // The actions of the button over the dialog box and of the guides' buttons.
    static constexpr int kFirstExercise = 0;       // dialog button: the guide to cell 0
    static constexpr int kPickWizardCell = 1;      // guide button: cell 0, then the guide to the build
    static constexpr int kBuildWizardCell = 2;     // guide button: the wizard's house, the dialogue goes on
    static constexpr int kSecondExercise = 3;      // dialog button: the guide to cell 2
    static constexpr int kPickLastCell = 4;        // guide button: cell 2, then the guide to the build
    static constexpr int kBuildTheRest = 5;        // guide button: the whole village, the dialogue goes on
    static constexpr int kToStartPage = 6;         // dialog button on the last line
    // The guides of the exercises: the cell to pick, then the build, for each exercise.
    static constexpr int kFirstCellGuide = 6;
    static constexpr int kFirstBuildGuide = 7;
    static constexpr int kSecondCellGuide = 8;
    static constexpr int kSecondBuildGuide = 10;
    // objs 9, shown while the dialog box is away.
    static constexpr int kOverlay = 9;
    static constexpr int kSecondExerciseCell = 2;
    // The slide between the series: none.
    static constexpr int kNoSlide = 22;

    engine::Ref<Dialog> dialogManager;
    engine::Ref<TutoSceneChange> tutoSceneChange;
    engine::Ref<TutoSandManager> tutoSandManager;
    std::vector<engine::Ref<engine::Object>> objs;  // guides 0 to 11
    engine::Ref<engine::Object> buttonOnDialog;
    engine::Ref<engine::Button> button;  // buttonOnDialog's, taken at start
    std::vector<engine::Ref<engine::Object>> SceneBacks;  // backgrounds 0 to 6
    engine::Ref<engine::Object> DialogObj;
    engine::Color dialogColor;  // the dialog box image's colour at start
    engine::Vec2 originalPos;   // the dialog box's place at start
    engine::Vec2 deletepos;     // where it hides
    engine::Ref<engine::Image> DozenImg;  // the slide
    std::vector<engine::Sprite> sprites;  // slides 0 to 22
    std::vector<engine::Ref<engine::Object>> TwoTexts;  // captions 0 to 9

    // The dialogue's line hook calls this with the step of the line that became current.
    void Tutorial2Go(int progress);
    // The handler of the armed dialog button and of the guides' buttons.
    void SetButtonAndChange(int whichaction);

protected:
    void Start() override;

private:
    void SetDialogAlpha(float alpha);
    void HideDialog();
    // The dialog box comes back and the next line begins.
    void Resume();
};

}  // namespace sandtown
