// The second tutorial's captions: wordless callouts that pop in beside a screen or a slide
// and say what Leon is talking about with an icon, a number or a small copy of the board's
// grade display.
#include <string>

#include "engine/ui.h"
#include "scenes/tutorial_parts.h"
#include "scenes/ui_builders.h"

namespace sandtown::tutorial_parts {
namespace {

using namespace layout;

// In the band above a slide, between the series' sign and the grade display on the left and
// the skip button on the right, so that no caption hides a part of the slide.
constexpr Rect kCorner{740, 32, 140, 140};

void PopIn(Object& caption) {
    engine::AnimationClip pop = engine::AnimationClip::Fade(0.0f, 1.0f, 0.25f);
    pop.scale = {0.6f, 1.0f};
    caption.AddComponent<engine::Animator>().entryClip = pop;
}

Object& Medallion(Object& layer, const char* name, const char* icon, Rect iconRect = {25, 25, 90, 90}) {
    Object& medallion = Picture(layer, name, kCorner, "ButtonRound").Owner();
    Picture(medallion, "Icon", iconRect, icon);
    PopIn(medallion);
    return medallion;
}

engine::Text& Number(engine::World& world, Object& parent, Rect rect, std::string text, int size) {
    engine::Text& number = Label(parent, "Number", rect, std::move(text), size, colour::kInk);
    number.font = layout::Font(world, "English");
    return number;
}

// The six regions numbered on the region map.
Object& RegionNumbers(engine::World& world, Object& layer) {
    Object& numbers = Miniature(layer, "RegionNumbers");
    for (int c = 1; c <= 6; ++c) {
        const float x = 60.0f + 500.0f * ((c - 1) % 2), y = 560.0f + 330.0f * ((c - 1) / 2);
        Object& badge = Picture(numbers, "Region" + std::to_string(c), {x - 20, y - 20, 130, 130}, "ButtonRound").Owner();
        Number(world, badge, {0, 0, 130, 130}, std::to_string(c), 72);
    }
    PopIn(numbers);
    return numbers;
}

// What a sand block may hide.
Object& UnderTheSand(Object& layer) {
    Object& strip = Picture(layer, "UnderTheSand", {560, 32, 340, 140}, "PanelDark").Owner();
    const char* icons[] = {"IconHouse", "IconMonster", "IconMana"};
    for (int i = 0; i < 3; ++i) Picture(strip, icons[i], {25 + 100.0f * i, 25, 90, 90}, icons[i]);
    PopIn(strip);
    return strip;
}

// The board's own grade display, as the top of a board shows it.
Object& Grade(engine::World& world, Object& layer) {
    Object& panel = Picture(layer, "Grade", {380, 30, 320, 130}, "Panel").Owner();
    Number(world, panel, {20, 10, 110, 110}, "1", 80);
    Object& bar = Picture(panel, "BarBack", {130, 40, 165, 50}, "BarBack").Owner();
    Picture(bar, "BarFill", {0, 0, 165, 50}, "BarFill");
    PopIn(panel);
    return panel;
}

// The wizard doubles the pay.
Object& Wizard(engine::World& world, Object& layer) {
    Object& wizard = Medallion(layer, "WizardCaption", "IconWizard", {30, 8, 80, 80});
    Number(world, wizard, {20, 84, 100, 46}, "X2", 38);
    return wizard;
}

// The first of a village's areas, as the board's head-up display counts them.
Object& Areas(engine::World& world, Object& layer) {
    Object& areas = Picture(layer, "AreaCaption", kCorner, "ButtonRound").Owner();
    Number(world, areas, {0, 0, kCorner.w, kCorner.h}, "1 / 3", 44);
    PopIn(areas);
    return areas;
}

}  // namespace

// Built in index order, which is also the order they are drawn in.
std::vector<engine::Ref<Object>> AddCaptions(engine::World& world, Object& layer) {
    std::vector<engine::Ref<Object>> captions{
        &RegionNumbers(world, layer),
        &Medallion(layer, "DeputyCaption", "Character0", {38, 18, 64, 96}),
        &Medallion(layer, "AdvertCaption", "IconAd"),
        &UnderTheSand(layer),
        &Medallion(layer, "MonsterCaption", "IconMonster"),
        &Wizard(world, layer),
        &Areas(world, layer),
        &Medallion(layer, "RewardCaption", "Crown"),
        &Medallion(layer, "ResultCaption", "IconManastone"),
        &Grade(world, layer),
    };
    for (const auto& caption : captions) caption->SetActive(false);
    return captions;
}

}  // namespace sandtown::tutorial_parts
