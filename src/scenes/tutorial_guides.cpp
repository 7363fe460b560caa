// The second tutorial's guides: glowing frames with a tapping hand over the buttons Leon
// names, the frame around the small screen, the shade that keeps the scene still while the
// dialog box is away, and the exercises' guides that the player taps on the practice board.
#include <algorithm>
#include <string>

#include "engine/ui.h"
#include "scenes/tutorial_parts.h"
#include "scenes/ui_builders.h"
#include "story/tutorial_two_manager.h"

namespace sandtown::tutorial_parts {
namespace {

using namespace layout;

// Where the fingertip lies in the hand's picture, as shares of its side.
constexpr engine::Vec2 kFingertip{46.0f / 256.0f, 40.0f / 256.0f};
// Hands on the small screens are drawn in the real screens' size, so they are bigger there.
constexpr float kHandOnScreen = 420.0f;
constexpr float kHandOnBoard = 170.0f;

// A tutorial object that waits for its step.
Object& Hidden(Object& guide) {
    guide.SetActive(false);
    return guide;
}

Object& Glow(Object& parent, const char* name, Rect around, float margin) {
    Object& frame =
        Picture(parent, name, {around.x - margin, around.y - margin, around.w + 2 * margin, around.h + 2 * margin}, "Highlight")
            .Owner();
    engine::AnimationClip glow = engine::AnimationClip::Pulse(1.0f, 1.02f, 0.6f);
    glow.alpha = {1.0f, 0.55f};
    frame.AddComponent<engine::Animator>().entryClip = glow;
    return frame;
}

// A guide mark over one element of a small screen, laid out in that screen's coordinates.
Object& ScreenMark(Object& layer, const char* name, Rect target) {
    Object& guide = Miniature(layer, name);
    Mark(guide, target, kHandOnScreen);
    return Hidden(guide);
}

// The mark on the first region of the region map: the hand points from the region's left
// half, so that it reaches down between the regions' numbers rather than over the fourth.
Object& RegionMark(Object& layer, Rect region) {
    Object& guide = Miniature(layer, "RegionMark");
    Glow(guide, "Frame", region, kHandOnScreen * 0.06f);
    GuideHand(guide, {region.x + region.w * 0.25f, region.y + region.h * 0.6f}, kHandOnScreen);
    return Hidden(guide);
}

// A guide the player taps: it lies over what it points at and runs one of the exercise's actions.
Object& TappedGuide(Object& layer, const char* name, Rect target, TutorialTwoManager& steps, int action) {
    engine::Ref<TutorialTwoManager> machine = &steps;
    engine::Button& button = layout::Tappable(layer, name, target, "", [machine, action] { machine->SetButtonAndChange(action); });
    button.Owner().GetComponent<engine::Image>()->color = engine::Color::Clear();
    Mark(button.Owner(), {0, 0, target.w, target.h}, kHandOnBoard);
    return Hidden(button.Owner());
}

}  // namespace

Object& Miniature(Object& parent, std::string name) {
    Object& screen = parent.AddChild(std::move(name));
    screen.rect = {kMiniOrigin.x, kMiniOrigin.y, engine::kCanvas.w, engine::kCanvas.h};
    screen.localScale = kMiniScale;
    return screen;
}

Object& GuideHand(Object& parent, engine::Vec2 tip, float size) {
    Object& hand = Picture(parent, "Hand", {tip.x - kFingertip.x * size, tip.y - kFingertip.y * size, size, size}, "GuideHand").Owner();
    engine::AnimationClip tap = engine::AnimationClip::Slide({14.0f, 14.0f}, {0.0f, 0.0f}, 0.45f);
    tap.loop = true;
    hand.AddComponent<engine::Animator>().entryClip = tap;
    return hand;
}

void Mark(Object& guide, Rect target, float handSize) {
    Glow(guide, "Frame", target, handSize * 0.06f);
    // Near the right end, so that the hand leaves a button's label in sight.
    const float inset = std::min(target.w, target.h) * 0.4f;
    GuideHand(guide, {target.x + target.w - inset, target.y + target.h * 0.6f}, handSize);
}

Object& AddOverlay(Object& layer) {
    engine::Image& shade = Picture(layer, "Overlay", engine::kCanvas, "", engine::Color{0.08f, 0.05f, 0.03f, 0.6f});
    shade.raycastTarget = true;  // only the guides answer while it is up
    return Hidden(shade.Owner());
}

std::vector<engine::Ref<Object>> AddGuides(Object& layer, Object& overlay, const PracticeBoard& board, TutorialTwoManager& steps) {
    const Rect screen{kMiniOrigin.x, kMiniOrigin.y, engine::kCanvas.w * kMiniScale, engine::kCanvas.h * kMiniScale};
    using Steps = TutorialTwoManager;
    return {
        &Hidden(Glow(layer, "ScreenFrame", screen, 26)),
        &ScreenMark(layer, "GameMark", {190, 800, 700, 230}),
        &ScreenMark(layer, "StatsMark", {190, 1080, 700, 190}),
        &ScreenMark(layer, "ShopMark", {190, 1320, 700, 190}),
        &RegionMark(layer, {60, 560, 460, 300}),
        &ScreenMark(layer, "VillageMark", {290, 1795, 500, 115}),
        &TappedGuide(layer, "WizardCellGuide", board.cells[0], steps, Steps::kPickWizardCell),
        &TappedGuide(layer, "WizardBuildGuide", board.constructors, steps, Steps::kBuildWizardCell),
        &TappedGuide(layer, "LastCellGuide", board.cells[Steps::kSecondExerciseCell], steps, Steps::kPickLastCell),
        &overlay,
        &TappedGuide(layer, "LastBuildGuide", board.constructors, steps, Steps::kBuildTheRest),
        &ScreenMark(layer, "OptionsMark", {30, 40, 130, 130}),
    };
}

}  // namespace sandtown::tutorial_parts
