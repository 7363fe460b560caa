// The line hooks of the two first tutorials: the prologue's pictures, and the steps that the
// tutorials' step machines take on their lines.
#include "story/dialog.h"
#include "story/tutorial_one_manager.h"
#include "story/tutorial_two_manager.h"
#include "story/tutorial_two_steps.h"

namespace sandtown {
namespace {

constexpr int kFirstTutorialLastLine = 12;

}  // namespace

void Dialog::ChangeByIndexFonction1(int line) {
    static constexpr PictureCue kCues[] = {{0, 1, "change"}, {1, 2, "change"}, {2, 3, "change"}, {3, 4, "change"}};
    PlayPictureCues(kCues, line);
    if (line == kFirstTutorialLastLine) tutorialOneManager->Tutorial1Go(TutorialOneManager::kLastLineStep);
}

void Dialog::ChangeByIndexFonction2(int line) {
    if (const auto step = tutorial_two_steps::StepOfLine(line)) tutorialTwoManager->Tutorial2Go(*step);
}

}  // namespace sandtown
