// The shop: two tabs over its pages, the character page with the six characters and the
// selected one's values, price or enlisted mark, and the offers that pay for it with videos.
#include <array>
#include <string>

#include "board/play/manastone_manager.h"
#include "engine/ui.h"
#include "foundation/language_manager.h"
#include "menus/shop_offers.h"
#include "menus/shop_scene_manager.h"
#include "scenes/common.h"
#include "scenes/menu_scenes.h"
#include "scenes/popup_windows.h"
#include "scenes/shop_item_page.h"
#include "scenes/ui_builders.h"

namespace sandtown {
namespace {

using namespace layout;

// A tab not chosen looks pressed into the page behind.
constexpr engine::Color kTabBehind = engine::Color::FromBytes(170, 150, 125);

// The purse jolts sideways and blinks when it cannot pay.
void AddPurchaseFailure(Object& purse, ShopSceneManager& shop) {
    // The offset runs from 28 to the left back to zero, so the purse ends where it started.
    engine::AnimationClip jolt = engine::AnimationClip::Blink(0.16f, 0.64f);
    jolt.offset = {{-28, 0}, {0, 0}};
    auto& animator = purse.AddComponent<engine::Animator>();
    // Stored under a trigger name instead of as the entry clip, so it waits to be triggered. The
    // name must stay the same as the one used to trigger it.
    animator.triggerClips["purchaseFailAnim"] = jolt;
    shop.purchasefail = &animator;
}

// Builds both tab buttons first and then binds them. A tap tells the manager the page number,
// activates that page, deactivates the other and recolours the two tabs to match.
void BuildTabs(Object& canvas, ShopSceneManager& shop, Object& characterPage, Object& itemPage) {
    struct Tab {
        const char* name;
        Rect rect;
        std::array<const char*, 3> icons;
    };
    const std::array<Tab, 2> tabs{{{"CharacterTab", {40, 195, 490, 130}, {"Portrait1_0", "Portrait4_0", "Portrait6_0"}},
                                   {"ItemTab", {550, 195, 490, 130}, {"IconElixir", "IconApple", "IconAssemble"}}}};
    // The index is the page number given to ChangePage: 0 for characters, 1 for items. `tabs` and
    // `pages` must keep the same order.
    const std::array<engine::Ref<Object>, 2> pages{&characterPage, &itemPage};
    // The listeners keep copies of these references after this function ends; the raw button
    // pointers below are used only while building.
    std::array<engine::Ref<engine::Image>, 2> faces;
    std::array<engine::Button*, 2> buttons{};
    for (int i = 0; i < 2; ++i) {
        buttons[i] = &Tappable(canvas, tabs[i].name, tabs[i].rect, "Tab");
        faces[i] = buttons[i]->Owner().GetComponent<engine::Image>();
        for (int k = 0; k < 3; ++k)
            Picture(buttons[i]->Owner(), "Icon" + std::to_string(k), {75.0f + 120.0f * k, 10, 110, 110}, tabs[i].icons[k]);
    }
    // Matches the opening state, in which the character page is active and the item page hidden.
    faces[1]->color = kTabBehind;
    // The shop keeps its page flags; the tabs show the pages.
    engine::Ref<ShopSceneManager> shopping = &shop;
    // A separate loop because each listener copies the whole `faces` array. Bound in the loop
    // above, the first tab's listener would hold an empty reference for the second tab's face.
    for (int i = 0; i < 2; ++i) {
        buttons[i]->AddListener([shopping, pages, faces, i] {
            shopping->ChangePage(i);
            // For a tap on the item tab, i = 1: page 0 goes off and its tab turns dark, page 1
            // comes on and its tab turns white. A tap on the open tab sets the same state again.
            for (int k = 0; k < 2; ++k) {
                pages[k]->SetActive(k == i);
                faces[k]->color = k == i ? engine::Color::White() : kTabBehind;
            }
        });
    }
}

// One value of the selected character: its icon, its caption and its number.
engine::Text& ValueRow(engine::World& world, Object& panel, const char* name, float y, const char* icon,
                       const std::string& caption) {
    // The caption is written once, in the current language's font, while the number starts empty
    // and is returned for the caller to hand to the manager. The row ends at 400 + 580 = 980,
    // inside the 1020 wide panel.
    Object& row = panel.AddChild(name);
    row.rect = {400, y, 580, 110};
    Picture(row, "Icon", {0, 5, 100, 100}, icon);
    engine::Text& words = Label(row, "Caption", {110, 0, 320, 110}, caption, 42, colour::kInk, engine::Text::Align::Left);
    words.font = LanguageManager::LoadInstance().FontChangeFonction();
    engine::Text& value = Label(row, "Value", {440, 0, 140, 110}, "", 60, colour::kInk, engine::Text::Align::Right);
    value.font = layout::Font(world, "English");
    return value;
}

// Six tiles, 172 apart and 160 wide, in a row placed at (20, 350): the last starts at 860 and ends
// at 1020 of the row's 1040. BuildSelectionMarks repeats this start and step, so change them in
// both places.
void BuildCharacterTiles(Object& page, ShopSceneManager& shop) {
    Object& row = page.AddChild("Tiles");
    row.rect = {20, 350, 1040, 240};
    engine::Ref<ShopSceneManager> shopping = &shop;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Character" + std::to_string(i);
        Object& tile = Tappable(row, name, {172.0f * i, 0, 160, 240}, "StageBlock", [shopping, i] {
                           shopping->ClickCharacterFonction(i);
                       }).Owner();
        Picture(tile, "Picture", {20, 10, 120, 180}, name);
        shop.charNames[i] = &Label(tile, "Name", {5, 190, 150, 45}, "", 32, colour::kInk);
    }
}

// Fills the detail panel. The name, the explanation and the three numbers start empty and are
// handed to the manager; the captions are taken from the language manager at build time.
void BuildCharacterDetail(engine::World& world, Object& page, ShopSceneManager& shop) {
    LanguageManager& texts = LanguageManager::LoadInstance();
    Object& panel = Picture(page, "Detail", {30, 620, 1020, 1090}, "Panel").Owner();
    shop.MyNameDisplayer = &Label(panel, "Name", {50, 30, 920, 110}, "", 72, colour::kInk, engine::Text::Align::Left);
    shop.CharExplanationDisplayer =
        &Label(panel, "Explanation", {50, 140, 920, 90}, "", 42, colour::kInk, engine::Text::Align::Left);
    // Only the dark backing of the portrait. The six portraits belong to the selection marks,
    // which lie on the page and not in this panel.
    Picture(panel, "PortraitFrame", {40, 250, 340, 520}, "PanelDark");
    shop.ConstructionScaleDisplayer = &ValueRow(world, panel, "Scale", 290, "IconScale", texts.Scale());
    shop.RangeCountDisplayer = &ValueRow(world, panel, "Rangers", 440, "IconRanger", texts.Count());
    shop.MaxFatigueDisplayer = &ValueRow(world, panel, "MaxFatigue", 590, "IconFatigue", texts.Fatigue());

    // The buy button and the enlisted mark share this rectangle, since a character shows either
    // its price or the mark.
    const Rect button{260, 850, 500, 160};
    const IconButton buy = IconNumberButton(world, panel, "BuyButton", button, "ButtonGreen", "IconManastone",
                                            {40, 30, 100, 100}, "Price", {150, 15, 320, 130});
    shop.manaText1p = &buy.label;
    // The object, the button component and the price text are handed over separately; no handler
    // is bound here.
    shop.BuyButtonMana = &buy.button.Owner();
    shop.BuyButtonManaScript = &buy.button;

    // A picture without a button, so an enlisted character offers nothing to tap here.
    Object& enlisted = Picture(panel, "Enlisted", button, "ButtonGrey").Owner();
    Picture(enlisted, "Icon", {40, 30, 100, 100}, "IconCheck");
    shop.alreadyhavetext = &Label(enlisted, "Label", {150, 15, 320, 130}, "", 60, colour::kLight);
    shop.BigButtonAlreadyHave = &enlisted;
}

// The selected character's mark: a frame on its tile and its picture in the detail panel.
void BuildSelectionMarks(Object& page, ShopSceneManager& shop) {
    for (int i = 0; i < 6; ++i) {
        Object& mark = page.AddChild("Selected" + std::to_string(i));
        // The mark covers the whole canvas so that its two parts, far apart on the page, can use
        // page coordinates and be switched by one object.
        mark.rect = engine::kCanvas;
        // The tile's place on the page, widened by 12 on each side. For i = 2 the tile is at x =
        // 20 + 344 = 364, so the frame starts at 352 and is 160 + 24 = 184 wide.
        Picture(mark, "Frame", {20 + 172.0f * i - 12, 350 - 12, 184, 264}, "Highlight");
        // The portrait's backing lies at (30 + 40, 620 + 250) = (70, 870) on the page and measures
        // 340 by 520; this picture starts 25 further in on both axes. It must follow if the panel
        // moves.
        Picture(mark, "Portrait", {95, 895, 290, 435}, "Character" + std::to_string(i));
        mark.SetActive(false);
        shop.CharacterChecked[i] = &mark;
    }
}

// The two offers sit on objects of their own, outside the canvas. The links run both ways: each
// offer knows the shop, and the shop knows each offer.
void BuildOffers(engine::World& world, ShopSceneManager& shop) {
    auto& fatigue = world.CreateObject("ADSHOP").AddComponent<ADSHOP>();
    auto& assemble = world.CreateObject("ADSHOP2Assemble").AddComponent<ADSHOP2Assemble>();
    fatigue.shopSceneManager = &shop;
    assemble.shopSceneManager = &shop;
    shop.adshop = &fatigue;
    shop.aDSHOP2Assemble = &assemble;
}

}  // namespace

void BuildShopScene(engine::World& world) {
    Object& canvas = AddCanvas(world, "BackgroundMenu");
    LanguageManager& texts = LanguageManager::LoadInstance();
    engine::Text& title = Label(canvas, "Title", {190, 50, 520, 110}, texts.ShopScene(), 68, colour::kInk);
    title.font = texts.FontChangeFonction();
    // Created before the pages, because their builders write texts, buttons and marks straight
    // into this component's fields and capture references to it.
    ShopSceneManager& shop = world.CreateObject("ShopScene").AddComponent<ShopSceneManager>();
    engine::Text& stones = AddManastonePurse(world, canvas);
    stones.Owner().AddComponent<ManaDIsplayer>();
    // The animator goes on the parent of the number's object, so the whole purse jolts and not
    // just the digits.
    AddPurchaseFailure(*stones.Owner().Parent(), shop);

    Object& characterPage = canvas.AddChild("CharacterPage");
    characterPage.rect = engine::kCanvas;
    BuildCharacterTiles(characterPage, shop);
    BuildCharacterDetail(world, characterPage, shop);
    // Comes after the detail panel so that the portraits are added later than their backing and
    // lie over it.
    BuildSelectionMarks(characterPage, shop);
    Object& itemPage = BuildShopItemPage(world, canvas, shop);
    // Hidden to agree with the tab colours that BuildTabs sets at the start; to open on the items,
    // change both.
    itemPage.SetActive(false);
    BuildTabs(canvas, shop, characterPage, itemPage);

    AddBackButton(world, canvas, "StartingScene");
    // The popups are added after the pages, tabs and back button, so that their dark layers lie
    // over them.
    BuildShopCharacterChooser(canvas, shop);
    const AwakeningPopup awakened = AddAwakeningPopup(canvas);
    // The popup's parts are passed on one by one, as the struct itself is local. Its close button
    // still has no handler at this point.
    shop.SuperPowerPop = awakened.popup;
    shop.superpopoffbutton = awakened.close;
    shop.effimg = awakened.badge;
    shop.SuperPowerText = awakened.power;
    // The array counts from 0 and the pictures from 1, so entry 0 is "Badge1" and entry 3 is
    // "Badge4".
    for (int b = 0; b < 4; ++b) shop.badgeSprites[b] = {"Badge" + std::to_string(b + 1)};
    BuildOffers(world, shop);
    AddCurtains(world);
}

}  // namespace sandtown
