// The two first tutorials' step machines in their scenes. The first one only hands over to
// the second from its last line. The second tours the game on its layer and ends with two
// exercises on a practice board, the dialog box out of the way while the player taps.
#include "scenes/tutorial_scenes.h"

#include <array>

#include "engine/ui.h"
#include "scenes/tutorial_parts.h"
#include "scenes/ui_builders.h"
#include "story/dialog.h"
#include "story/tuto_sand_manager.h"
#include "story/tuto_scene_change.h"
#include "story/tutorial_one_manager.h"
#include "story/tutorial_two_manager.h"

namespace sandtown {
namespace {

using namespace layout;

constexpr std::string_view kFirstTutorial = "TutorialScene1";
constexpr std::string_view kSecondTutorial = "TutorialScene2";

// The slides of the tour in their order: the stats screen, the shop, the board (borrowing the
// rule pages where they tell the same thing), the practice village. The last one, shown
// between the series, shows nothing.
constexpr std::array<const char*, 23> kSlides{
    "SlideDeputies", "SlideDeputyCard",   "SlideScaleAndRangers", "SlideLevel",   "SlideFatigue",  "SlideTooTired",
    "SlideAwakening", "SlideForHire",     "SlideElixir",          "SlideAdverts", "RulePicture1",  "RulePicture3",
    "SlideConstructors", "RulePicture4",  "RulePicture5",         "RulePicture6", "RulePicture7",  "SlideWizard",
    "SlideAreas",     "SlideLastArea",    "RulePicture8",         "SlideResult",  "SlideNone",
};

// The button over the dialog box, hidden until a step arms it, with a hand that asks for the
// touch. `width` is how much of the box it covers from the left.
Object& DialogButton(Object& canvas, const Object& box, float width) {
    engine::Button& button = layout::Tappable(canvas, "DialogButton", {box.rect.x, box.rect.y, width, box.rect.h}, "");
    Object& object = button.Owner();
    object.RequireComponent<engine::Image>().color = engine::Color::Clear();
    // Under the second line of the words, so that the hand leaves two lines clear.
    tutorial_parts::GuideHand(object, {width * 0.6f, box.rect.h * 0.66f}, 170.0f);
    object.SetActive(false);
    return object;
}

void AddFirstTutorial(const TutorialScene& parts) {
    auto& steps = parts.world.CreateObject("TutorialManager").AddComponent<TutorialOneManager>();
    Object& box = parts.dialog.DialogImg->Owner();
    // The continue button stays free: on the last line it still ends the story the usual way.
    steps.buttonOnDialog = &DialogButton(parts.canvas, box, parts.dialog.continueButton->rect.x);
    steps.DialogObj = &box;
    steps.tutoSceneChange = &parts.change;
    parts.dialog.tutorialOneManager = &steps;
}

void AddSecondTutorial(const TutorialScene& parts) {
    using namespace tutorial_parts;
    auto& steps = parts.world.CreateObject("TutorialManager").AddComponent<TutorialTwoManager>();
    Object& layer = *parts.layer;
    Object& overlay = AddOverlay(layer);
    steps.SceneBacks = AddScreens(parts.world, layer);
    const PracticeBoard board = AddPracticeBoard(layer);
    steps.SceneBacks.push_back(board.board);
    steps.tutoSandManager = board.sands;
    steps.DozenImg = &layout::Picture(layer, "Slide", kSlideArea, "SlideNone");
    for (const char* slide : kSlides) steps.sprites.push_back({slide});
    steps.TwoTexts = AddCaptions(parts.world, layer);
    steps.objs = AddGuides(layer, overlay, board, steps);

    Object& box = parts.dialog.DialogImg->Owner();
    // Over the whole box, continue button and all: while an exercise is offered, the only way
    // on is to take it.
    steps.buttonOnDialog = &DialogButton(parts.canvas, box, box.rect.w);
    steps.DialogObj = &box;
    steps.dialogManager = &parts.dialog;
    steps.tutoSceneChange = &parts.change;
    parts.dialog.tutorialTwoManager = &steps;
}

}  // namespace

Object* AddTutorialLayer(Object& canvas, std::string_view scene) {
    if (scene != kSecondTutorial) return nullptr;
    Object& layer = canvas.AddChild("Tutorial");
    layer.rect = engine::kCanvas;
    return &layer;
}

void AddTutorialSteps(std::string_view scene, const TutorialScene& parts) {
    if (scene == kFirstTutorial) AddFirstTutorial(parts);
    if (scene == kSecondTutorial) AddSecondTutorial(parts);
}

}  // namespace sandtown
