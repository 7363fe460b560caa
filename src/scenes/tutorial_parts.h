// The pieces of the second tutorial's scene, laid out on its layer between the speakers and
// the dialog box: the screens it tours (small copies of the real ones, and the boards the
// slides are shown on), the practice board, the captions and the guides.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace sandtown {

class TutoSandManager;
class TutorialTwoManager;

namespace tutorial_parts {

// The small screens are the real layouts scaled down into the space above the speakers.
inline constexpr engine::Vec2 kMiniOrigin{313.0f, 40.0f};
inline constexpr float kMiniScale = 0.42f;
// Where the slides show, over the series' boards and the practice board.
inline constexpr engine::Rect kSlideArea{90.0f, 168.0f, 900.0f, 700.0f};

// A child whose children are laid out in the real screens' coordinates, drawn small.
engine::Object& Miniature(engine::Object& parent, std::string name);
// A pointing hand whose fingertip taps `tip` again and again; `size` is its side.
engine::Object& GuideHand(engine::Object& parent, engine::Vec2 tip, float size);
// A glowing frame around `target` (in the guide's own coordinates), with a hand
// pointing into it.
void Mark(engine::Object& guide, engine::Rect target, float handSize);

// SceneBacks 0 to 5: the start page, the region map, a chosen village, then the boards
// behind the stats, shop and board slides. Only the start page shows at first.
std::vector<engine::Ref<engine::Object>> AddScreens(engine::World& world, engine::Object& layer);

// What the exercises' guides point at on the practice board.
struct PracticeBoard {
    engine::Object* board;  // SceneBacks 6
    TutoSandManager* sands;
    std::array<engine::Rect, 16> cells;
    engine::Rect constructors;  // the button that sends constructors
};
// SceneBacks 6, hidden at first: sixteen covered cells, the wizard under the first, and the
// two buttons.
PracticeBoard AddPracticeBoard(engine::Object& layer);

// TwoTexts 0 to 9: wordless callouts beside the screens and slides, all hidden at first.
std::vector<engine::Ref<engine::Object>> AddCaptions(engine::World& world, engine::Object& layer);

// objs 9, hidden at first: a shade over the scene that catches every tap but the guides'.
engine::Object& AddOverlay(engine::Object& layer);

// objs 0 to 11: the guide marks of the tour, the overlay shown while the dialog box is away
// (objs 9, which must lie under everything else, so `overlay` comes first on the layer), and
// the exercises' guides, whose buttons run the step machine's actions.
std::vector<engine::Ref<engine::Object>> AddGuides(engine::Object& layer, engine::Object& overlay, const PracticeBoard& board,
                                                   TutorialTwoManager& steps);

}  // namespace tutorial_parts
}  // namespace sandtown
