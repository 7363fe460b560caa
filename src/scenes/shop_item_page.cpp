// The shop's item page: the counters of the four items, the slots of the elixir, the apples and
// Rangers Assemble, the selected slot's texts with its button, and the character chooser.
#include "scenes/shop_item_page.h"

#include <array>
#include <string>

#include "engine/ui.h"
#include "menus/one_shot_effect.h"
#include "menus/shop_scene_manager.h"
#include "scenes/popup_windows.h"
#include "scenes/ui_builders.h"

namespace sandtown {
namespace {

using namespace layout;

// Lays out the four counters on one plate and hands each count text to the shop manager's matching
// field.
void BuildCounters(engine::World& world, Object& page, ShopSceneManager& shop) {
    Object& plate = Picture(page, "Counters", {30, 350, 1020, 150}, "PanelDark").Owner();
    // Item1 to Item4: Rangers Assemble, the detecting kit, Capitalism, the elixir.
    const std::array<const char*, 4> icons{"IconAssemble", "IconKit", "IconCapitalism", "IconElixir"};
    // These point at the manager's own fields, so the assignment in the loop fills the manager
    // itself; an array of plain references would only fill copies. The order must match `icons`.
    const std::array<engine::Ref<engine::Text>*, 4> counters{&shop.Item1Displayer, &shop.Item2Displayer,
                                                             &shop.Item3Displayer, &shop.Item4Displayer};
    for (int k = 0; k < 4; ++k) {
        Object& counter = plate.AddChild("Item" + std::to_string(k + 1));
        // A step of 250 puts the last counter at 15 + 750 = 765 and its right edge at 1005, which
        // leaves the same margin of 15 on the 1020 wide plate.
        counter.rect = {15.0f + 250.0f * k, 15, 240, 120};
        Picture(counter, "Icon", {0, 5, 110, 110}, icons[k]);
        engine::Text& count = Label(counter, "Count", {115, 10, 120, 100}, "0", 56, colour::kLight, engine::Text::Align::Left);
        // The count asks for the "English" font by name, whatever language the shop is shown in.
        count.font = layout::Font(world, "English");
        *counters[k] = &count;
    }
}

// The place on the screen and the slot number are separate things: the loop index sets only the x
// position, while the slot's constant names the object, goes to the click handler and indexes the
// manager's arrays. Reordering the table therefore moves tiles without changing what they select.
void BuildSlots(Object& page, ShopSceneManager& shop) {
    struct Slot {
        int number;
        const char* icon;
    };
    // Left to right order of the tiles. The numbers index `itemNames` and `ItemChecked`, so they
    // must be distinct and within those arrays.
    const std::array<Slot, 3> slots{{{ShopSceneManager::kElixirSlot, "IconElixir"},
                                     {ShopSceneManager::kApplesSlot, "IconApple"},
                                     {ShopSceneManager::kAssembleSlot, "IconAssemble"}}};
    engine::Ref<ShopSceneManager> shopping = &shop;
    for (int k = 0; k < 3; ++k) {
        const int number = slots[k].number;
        Object& tile = Tappable(page, "Slot" + std::to_string(number), {60.0f + 330.0f * k, 530, 300, 330}, "StageBlock",
                                [shopping, number] { shopping->ClickItemFonction(number); })
                           .Owner();
        Picture(tile, "Icon", {70, 20, 160, 160}, slots[k].icon);
        shop.itemNames[number] = &Label(tile, "Name", {15, 190, 270, 125}, "", 38, colour::kInk);
        // The highlight stands out by 12 on each side of the 300 by 330 tile, hence 324 by 354. It
        // starts hidden, as no slot is marked while the page is being built.
        shop.ItemChecked[number] = &Picture(tile, "Checked", {-12, -12, 324, 354}, "Highlight").Owner();
        shop.ItemChecked[number]->SetActive(false);
    }
    // Centred at x = -10 + 220 = 210, the middle of the first tile (60 + 150), which is the
    // elixir's. Swapping the slot order would leave the effect over another item.
    Object& effect = Picture(page, "LevelUpEffect", {-10, 450, 440, 440}, "AwakenEffect").Owner();
    engine::AnimationClip burst = engine::AnimationClip::Fade(1.0f, 0.0f, 1.2f);
    // The burst grows from 0.4 to 1.3 of its size while it fades out.
    burst.scale = {{0.4f, 1.3f}};
    effect.AddComponent<engine::Animator>().entryClip = burst;
    // Same length as the fade above; change both together, or the effect's time and its clip no
    // longer agree.
    effect.AddComponent<OneShotEffect>().seconds = 1.2f;
    effect.SetActive(false);
    shop.LevupParticle = &effect;
}

// Builds the lower panel, whose texts start empty and are handed to the manager. The advert button
// and the elixir's use button are laid on the same rectangle, and their objects are stored
// separately so that one can be shown in place of the other.
void BuildItemDetail(engine::World& world, Object& page, ShopSceneManager& shop) {
    Object& panel = Picture(page, "Detail", {30, 900, 1020, 810}, "Panel").Owner();
    shop.ItemNameText = &Label(panel, "Title", {40, 30, 940, 110}, "", 62, colour::kInk);
    shop.itemGagText = &Label(panel, "Gag", {40, 140, 940, 80}, "", 40, engine::Color::FromBytes(140, 100, 60));
    shop.ItemExpText = &Label(panel, "Explanation", {60, 240, 900, 280}, "", 46, colour::kInk);

    const Rect button{285, 580, 450, 160};
    // Unlike the use button below, this one gets no handler here; the manager receives its label,
    // its object and the button component itself.
    const IconButton advert = IconNumberButton(world, panel, "AdButton", button, "ButtonBlue", "IconAd",
                                               {40, 25, 110, 110}, "Label", {160, 15, 260, 130});
    shop.ItemButtonText = &advert.label;
    shop.ItemButton = &advert.button.Owner();
    shop.ItemButtonScript = &advert.button;

    engine::Ref<ShopSceneManager> shopping = &shop;
    engine::Button& use = Tappable(panel, "UseButton", button, "ButtonGreen", [shopping] {
        shopping->LevelupItemUseButtonFonction();
    });
    // Icon and label repeat the advert button's inner places, so nothing jumps when one button
    // replaces the other.
    Picture(use.Owner(), "Icon", {40, 25, 110, 110}, "IconElixir");
    shop.lvItemUseButtonText = &Label(use.Owner(), "Label", {160, 15, 260, 130}, "", 60, colour::kLight);
    shop.LevelUpUseButton = &use.Owner();
}

}  // namespace

Object& BuildShopItemPage(engine::World& world, Object& canvas, ShopSceneManager& shop) {
    // A plain object with the canvas's own rectangle, so its children can be placed in canvas
    // coordinates and the whole page switched at once. It is returned active; the scene builder
    // decides which page shows first.
    Object& page = canvas.AddChild("ItemPage");
    page.rect = engine::kCanvas;
    BuildCounters(world, page, shop);
    BuildSlots(page, shop);
    BuildItemDetail(world, page, shop);
    return page;
}

// Builds the popup with six character tiles in two rows, a message and a confirm button in two
// states. The manager is given the parts to switch and bind; only the close button gets its
// handler here.
void BuildShopCharacterChooser(Object& canvas, ShopSceneManager& shop) {
    Object& window = PopupWindow(canvas, "CharacterSelect", {90, 330, 900, 1260});
    // The dark layer, not the window: it is the part that PopupWindow hid.
    shop.ItemCharacterSelectParent = window.Parent();
    engine::Ref<ShopSceneManager> shopping = &shop;
    // Closing goes through the manager rather than switching the layer off directly, so the
    // manager learns of it.
    Picture(Tappable(window, "Close", {765, 25, 110, 110}, "ButtonRed", [shopping] {
                shopping->ActivateCharacterSelectThings(false);
            }).Owner(),
            "Icon", {15, 15, 80, 80}, "IconClose");

    for (int n = 0; n < 6; ++n) {
        const std::string name = "Character" + std::to_string(n);
        // Three to a row: the remainder gives the column and the integer division the row.
        // Character 4 is in column 1, row 1, at x = 60 + 270 = 330 and y = 150 + 360 = 510.
        engine::Button& button =
            Tappable(window, name, {60.0f + 270.0f * (n % 3), 150.0f + 360.0f * (n / 3), 240, 330}, "StageBlock");
        // `name` serves both as the tile's object name and as the picture's name, so renaming the
        // tiles would also change the picture asked for.
        Picture(button.Owner(), "Picture", {40, 15, 160, 240}, name);
        shop.charNamesSelect[n] = &Label(button.Owner(), "Name", {5, 260, 230, 60}, "", 36, colour::kInk);
        shop.ItemCharacterSelectAnim[n] = &Picture(button.Owner(), "Checked", {-12, -12, 264, 354}, "Highlight").Owner();
        shop.ItemCharacterSelectAnim[n]->SetActive(false);
        shop.ItemCharacterSelectColorButtons[n] = &button;
    }
    shop.fatiguetext = &Label(window, "Message", {30, 870, 840, 200}, "", 40, colour::kInk);
    // The object is kept beside its text so that the message can be hidden as a whole as well as
    // rewritten.
    shop.FatigueTextObj = &shop.fatiguetext->Owner();

    const Rect confirm{250, 1090, 400, 140};
    // The grey state is a plain picture with no button on it, so it has nothing to bind. It lies
    // on the same rectangle as the green button, with its check mark at reduced opacity (110 of
    // 255).
    Object& inactive = Picture(window, "ConfirmInactive", confirm, "ButtonGrey").Owner();
    Picture(inactive, "Icon", {150, 20, 100, 100}, "IconCheck", engine::Color::FromBytes(255, 255, 255, 110));
    shop.BigButtonBlack = &inactive;
    engine::Button& active = Tappable(window, "Confirm", confirm, "ButtonGreen");
    Picture(active.Owner(), "Icon", {150, 20, 100, 100}, "IconCheck");
    shop.BigButtonColor = &active.Owner();
    shop.BigButtonColorScript = &active;
}

}  // namespace sandtown
