// The second tutorial's script of steps: which line starts which step, and what each step
// changes in the scene, in the order the changes are made.
#pragma once

#include <optional>
#include <span>

namespace sandtown::tutorial_two_steps {

enum class Change {
    GuideOn,     // objs[index]
    GuideOff,
    BackOn,      // SceneBacks[index]
    BackOff,
    CaptionOn,   // TwoTexts[index]
    CaptionOff,
    Slide,       // the slide image shows sprites[index]
    Dim,         // the dialog box half see-through
    Undim,
    Arm,         // the button over the dialog box runs action `index`
};

struct Effect {
    int step;
    Change change;
    int index = 0;
};

// The step that line `line` starts, if it starts one.
std::optional<int> StepOfLine(int line);

// Every step's changes, grouped by step in rising order.
std::span<const Effect> Effects();

}  // namespace sandtown::tutorial_two_steps
