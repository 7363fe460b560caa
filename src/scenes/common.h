// What most scenes share: the curtains and their scene manager, a back button, a title.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

class SceneManage;

// The opening and closing curtains, drawn over everything, and the scene's SceneManage.
SceneManage& AddCurtains(engine::World& world);

// A round arrow button at the top-left corner that changes to `scene`.
void AddBackButton(engine::World& world, engine::Object& canvas, const std::string& scene);

// A full-screen canvas with a background picture.
engine::Object& AddCanvas(engine::World& world, const std::string& background);

}  // namespace sandtown
