// What most scenes share: the curtains and their scene manager, a back button, a title, the
// manastones held, the developer controls.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sandtown {

class SceneManage;

// The four languages as the language pickers show them: each in its own name, its font and
// its flag, in the order of the language setting.
struct LanguageChoice {
    const char* name;
    const char* font;
    const char* flag;
};
inline constexpr std::array<LanguageChoice, 4> kLanguageChoices{{{"한국어", "Korean", "LanguageFlagKo"},
                                                                 {"English", "English", "LanguageFlagEn"},
                                                                 {"Français", "LiberationSans SDF", "LanguageFlagFr"},
                                                                 {"日本語", "Japanese", "LanguageFlagJa"}}};

// The opening and closing curtains, drawn over everything, and the scene's SceneManage.
SceneManage& AddCurtains(engine::World& world);

// A round arrow button at the top-left corner that changes to `scene`.
void AddBackButton(engine::World& world, engine::Object& canvas, const std::string& scene);

// The story transition's shade over the whole canvas, hidden until it plays.
engine::Object& AddStoryTransitionEffect(engine::Object& canvas);

// A full-screen canvas with a background picture.
engine::Object& AddCanvas(engine::World& world, const std::string& background);

// The manastones held, at the top-right corner: the text element that shows their number.
engine::Text& AddManastonePurse(engine::World& world, engine::Object& canvas);

// A developer control at the bottom of the screen, in the left (0) or right (1) place.
void AddDeveloperButton(engine::Object& canvas, const char* name, int place, const char* picture, std::string label,
                        std::function<void()> onClick);

}  // namespace sandtown
