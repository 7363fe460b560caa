// What the two first tutorials add to their story scenes: the second one's layer of screens,
// slides, captions, guides and practice board, and in both the step machine with the button
// over the dialog box.
#pragma once

#include <string_view>

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

class Dialog;
class TutoSceneChange;

// The layer that the second tutorial fills, between the speakers and the dialog box; none in
// any other story scene.
engine::Object* AddTutorialLayer(engine::Object& canvas, std::string_view scene);

struct TutorialScene {
    engine::World& world;
    engine::Object& canvas;
    engine::Object* layer;  // from AddTutorialLayer
    Dialog& dialog;
    TutoSceneChange& change;
};

// The step machine of a tutorial scene and the button over its dialog box, which is added to
// the canvas now: after the box, before the skip popup and the transition. Nothing in any
// other story scene.
void AddTutorialSteps(std::string_view scene, const TutorialScene& parts);

}  // namespace sandtown
