/*
 * Lays out the panel of the equipped character and hands its widgets to a CharacterSummary; the
 * name, level and value texts start empty. Three value columns and the experience bar share one
 * LittlePopup. A single index from 0 to 3 selects the message, the caption field and the bubble,
 * so the tables below must keep the same order. The help buttons sit in the panel while their
 * bubbles hang from the canvas, which is why bubble places are worked out in canvas pixels.
 */
#include "scenes/character_panel.h"

#include <string>

#include "engine/ui.h"
#include "menus/character_summary.h"
#include "menus/little_popup.h"
#include "scenes/ui_builders.h"

namespace sandtown {

using namespace layout;

void BuildCharacterPanel(engine::World& world, Object& canvas, CharacterSummary& summary) {
    Object& panel = Picture(canvas, "CharacterPanel", {30, 190, 1020, 330}, "Panel").Owner();
    summary.NowCharacterImage = &Picture(panel, "Character", {30, 15, 200, 300}, "Character0");
    for (int i = 0; i < 6; ++i) summary.characterImageList.push_back({"Character" + std::to_string(i)});
    summary.CharacterNameDisplayer = &Label(panel, "Name", {250, 20, 460, 80}, "", 52, colour::kInk, engine::Text::Align::Left);
    Label(panel, "Lv", {720, 25, 90, 70}, "Lv", 40, colour::kInk).font = layout::Font(world, "English");
    summary.chrLev = &Label(panel, "Level", {800, 20, 90, 80}, "", 52, colour::kInk, engine::Text::Align::Left);
    summary.chrLev->font = layout::Font(world, "English");
    Object& badge = Picture(panel, "Badge", {890, 15, 110, 110}, "Badge1").Owner();
    summary.BadgeObj = &badge;
    // Picture names count from 1 and slots from 0: slot 0 holds Badge1, slot 3 holds Badge4.
    for (int b = 0; b < 4; ++b) summary.badgeSprites[b] = {"Badge" + std::to_string(b + 1)};

    // The values, each with an icon that opens its help bubble.
    Object& bubbles = canvas.AddChild("HelpBubbles");
    bubbles.rect = engine::kCanvas;
    auto& popup = panel.AddComponent<LittlePopup>();
    // The tap handlers outlive this function, so they copy this Ref and the index rather than
    // capture locals by reference.
    engine::Ref<LittlePopup> help = &popup;
    struct Value {
        const char* name;
        const char* icon;
        float x;
    };
    const Value values[3] = {{"Scale", "IconScale", 250}, {"Rangers", "IconRanger", 500}, {"Fatigue", "IconFatigue", 750}};
    engine::Text* shown[3] = {};
    engine::Ref<engine::Text>* fields[3] = {&summary.ConstructionScaleDisplayer, &summary.RangerCountDisplayer,
                                            &summary.FatigueDisplayer};
    engine::Ref<engine::Text>* captions[4] = {&popup.scaletxt, &popup.counttxt, &popup.fatiguetxt, &popup.expbartxt};
    for (int i = 0; i < 4; ++i) {
        // The fourth pass, i = 3, has no value column: it only makes the bubble of the experience
        // bar, whose button follows the loop.
        const float x = i < 3 ? values[i].x : 250;
        const float y = i < 3 ? 120 : 230;
        if (i < 3) {
            Tappable(panel, std::string(values[i].name) + "Help", {x, y, 90, 90}, values[i].icon, [help, i] {
                help->ChangeText(i);
                help->PopOnClicker(i);
            });
            shown[i] = &Label(panel, values[i].name, {x + 100, y, 130, 90}, "", 52, colour::kInk, engine::Text::Align::Left);
            shown[i]->font = layout::Font(world, "English");
            *fields[i] = shown[i];
        }
        // The panel stands at (30, 190) on the canvas, so that offset is added by hand, and 100
        // more clears the 90 pixel button. For i = 0 this gives x = 250 + 30 = 280 and y = 190 +
        // 120 + 100 = 410.
        Object& bubble = Picture(bubbles, "Bubble" + std::to_string(i), {x + 30, 190 + y + 100, 420, 110}, "Popup").Owner();
        engine::Text& caption = Label(bubble, "Text", {20, 10, 380, 90}, "", 42, colour::kInk);
        *captions[i] = &caption;
        popup.Pop.push_back(&bubble);
    }
    Tappable(panel, "ExpHelp", {250, 230, 90, 80}, "IconStar", [help] {
        help->ChangeText(3);
        help->PopOnClicker(3);
    });
    Object& bar = Picture(panel, "ExpBarBack", {350, 245, 640, 50}, "BarBack").Owner();
    summary.ExpBar = &Picture(bar, "ExpBar", {0, 0, 640, 50}, "BarFill");
    summary.ExpBar->fill = engine::Image::Fill::Horizontal;
}

}  // namespace sandtown
