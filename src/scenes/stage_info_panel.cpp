// The stage info panel of a board.
#include "scenes/stage_info_panel.h"

#include <string>

#include "board/play/little_popup_in_game.h"
#include "board/play/plus_button_manager.h"
#include "engine/ui.h"
#include "scenes/help_bubbles.h"
#include "scenes/ui_builders.h"

namespace sandtown {
namespace {

using namespace layout;
using engine::Text;

// The panel's place on the screen. Rects of the panel's children count from this origin, so
// anything that hangs on the screen itself but has to line up with the panel must add this x and
// y.
constexpr Rect kPanel{60, 240, 960, 1380};
// The panel's icons that open a bubble, in the panel, by the bubble's number.
constexpr Rect kScaleIcon{290, 640, 90, 90};
constexpr Rect kFatigueIcon{540, 640, 90, 90};
// The icons are 110 wide at a step of 125, which leaves 15 between them. The last one, i = 2,
// starts at 810 and ends at 920, inside the panel's width of 960.
constexpr Rect BoostIcon(int i) { return {560.0f + 125.0f * static_cast<float>(i), 830, 110, 110}; }

// A bubble below an icon of the panel.
Rect BubbleUnder(Rect icon, float width) {
    // The bubbles are children of the screen, so the icon's rect is moved from panel to screen
    // coordinates first: the scale icon at 290, 640 becomes 350, 880.
    return BubbleBelow({kPanel.x + icon.x, kPanel.y + icon.y, icon.w, icon.h}, width);
}

// The label starts empty. It is returned by reference so that the caller can store it in the
// manager and still change its font.
Text& Line(Object& panel, const char* name, Rect rect, int size) {
    return Label(panel, name, rect, "", size, colour::kInk, Text::Align::Left);
}

void BuildStageLines(Object& panel, PlusButtonManager& info) {
    info.stageName = &Label(panel, "StageName", {40, 30, 880, 90}, "", 56, colour::kInk);
    info.ChapterImg = &Picture(panel, "ChapterPicture", {40, 140, 400, 260}, "ChapterBlock1");
    // Chapters count from 1 and the list from 0, so chapter c lands at index c - 1. The entries
    // are appended: building a second panel for the same manager would add six more behind the
    // first.
    for (int c = 1; c <= 6; ++c) info.chaptersprites.push_back({"ChapterBlock" + std::to_string(c)});
    info.manaLength = &Line(panel, "ManaLength", {470, 140, 460, 60}, 38);
    info.mapSize = &Line(panel, "MapSize", {470, 205, 460, 60}, 38);
    info.chapterFatigue = &Line(panel, "EntranceFatigue", {470, 270, 460, 60}, 38);
    info.phase = &Line(panel, "Phase", {470, 330, 460, 120}, 38);
}

void BuildCharacterLines(engine::World& world, Object& panel, PlusButtonManager& info, LittlePopupInGame& help) {
    info.CharacterImg = &Picture(panel, "Character", {40, 460, 220, 330}, "Character0");
    // Characters count from 0, so here the index is the character's number, without the shift of
    // the chapters.
    for (int i = 0; i < 6; ++i) info.charactersprites.push_back({"Character" + std::to_string(i)});
    info.characterName = &Line(panel, "CharacterName", {290, 470, 510, 80}, 50);
    // The manager gets the object that carries the picture, not the picture. Its sprites below are
    // shifted by one: slot 0 holds Badge1, slot 3 holds Badge4.
    info.BadgeObj = &Picture(panel, "Badge", {820, 455, 100, 100}, "Badge1").Owner();
    for (int b = 0; b < 4; ++b) info.badgeSprites[b] = {"Badge" + std::to_string(b + 1)};
    info.characterLv = &Line(panel, "Level", {290, 560, 500, 60}, 40);

    // The tap handlers outlive this function, so they copy the Ref. Capturing the local by
    // reference would leave them with a dangling one.
    engine::Ref<LittlePopupInGame> helping = &help;
    // The argument is the bubble's number: 0 for the scale, 1 for the fatigue, and 2 to 4 for the
    // boost icons in BuildBoostLine.
    Tappable(panel, "ScaleHelp", kScaleIcon, "IconScale", [helping] { helping->PopOnClickerPlusScreen(0); });
    info.conScale = &Line(panel, "Scale", {390, 640, 120, 90}, 50);
    Tappable(panel, "FatigueHelp", kFatigueIcon, "IconFatigue", [helping] { helping->PopOnClickerPlusScreen(1); });
    info.nowFatigue = &Line(panel, "Fatigue", {640, 640, 280, 90}, 46);
    // Reads the two fields back from the manager, so it has to come after both labels are made.
    for (Text* number : {info.conScale.Get(), info.nowFatigue.Get()}) number->font = layout::Font(world, "English");
    info.evolution = &Line(panel, "Awakening", {290, 745, 630, 70}, 40);
}

void BuildBoostLine(engine::World& world, Object& panel, PlusButtonManager& info, LittlePopupInGame& help) {
    info.nowBoostText = &Line(panel, "BoostLabel", {40, 840, 260, 90}, 46);
    info.nowBoostNum = &Line(panel, "BoostFactor", {300, 840, 240, 90}, 56);
    info.nowBoostNum->font = layout::Font(world, "English");
    engine::Ref<LittlePopupInGame> helping = &help;
    const char* icons[3] = {"IconWizard", "IconAd", "IconCapitalism"};
    // The bubble number is 2 + i, so the wizard opens 2, the advert 3 and the last icon 4. i is
    // captured by value because the loop variable is gone when the icon is tapped.
    for (int i = 0; i < 3; ++i)
        info.Buffs[i] = &Tappable(panel, "Boost" + std::to_string(i), BoostIcon(i), icons[i],
                                  [helping, i] { helping->PopOnClickerPlusScreen(2 + i); })
                             .Owner();
}

void BuildKitButton(Object& panel, PlusButtonManager& info) {
    engine::Ref<PlusButtonManager> opening = &info;
    Object& button = Tappable(panel, "KitButton", {40, 990, 880, 170}, "ButtonBlue", [opening] { opening->RangerClicker(); })
                         .Owner();
    Picture(button, "Icon", {25, 35, 100, 100}, "IconKit");
    info.rangerItemUse = &Label(button, "Label", {145, 10, 715, 150}, "", 38, colour::kLight, Text::Align::Left);
}

// In front of the panel, and catching every tap around its window as well.
void BuildKitPopup(Object& screen, PlusButtonManager& info) {
    // Has no sprite and a clear colour, so nothing of it is seen; it is there for the taps, which
    // the next line makes it catch. As a child of the screen it can cover the whole canvas and not
    // just the panel.
    Object& popup = Picture(screen, "KitPopup", engine::kCanvas, "", engine::Color::Clear()).Owner();
    popup.GetComponent<engine::Image>()->raycastTarget = true;
    Object& window = Picture(popup, "Window", {140, 640, 800, 560}, "Popup").Owner();
    info.rangerCheckPop = &Label(window, "Question", {40, 40, 720, 240}, "", 46, colour::kInk);

    engine::Ref<PlusButtonManager> kit = &info;
    engine::Button& use = Tappable(window, "Use", {90, 330, 360, 160}, "ButtonGreen", [kit] { kit->UseItemForRangeCount(); });
    // The image of the button itself is handed over, not that of the icon on it.
    info.ItemUseImageForChangeColor = use.Owner().GetComponent<engine::Image>();
    Picture(use.Owner(), "Icon", {25, 30, 100, 100}, "IconKit");
    info.itemUseText = &Label(use.Owner(), "Label", {135, 20, 200, 120}, "OK", 56, colour::kLight);
    Picture(Tappable(window, "Close", {490, 330, 220, 160}, "ButtonRed", [kit] { kit->RangerClicker(); }).Owner(), "Icon",
            {60, 30, 100, 100}, "IconClose");
    // The manager gets the whole popup and not its window. If only the window were switched off,
    // the clear layer would stay and go on catching taps over the panel.
    info.RangerPop = &popup;
}

}  // namespace

void AddStageInfoButton(Object& canvas, Rect rect, PlusButtonManager& info) {
    engine::Ref<PlusButtonManager> opening = &info;
    engine::Button& button = Tappable(canvas, "InfoButton", rect, "ButtonRound", [opening] { opening->PlusClicker(); });
    // The same margin is used on the four sides, taken from the width: a button of 100 by 100 gets
    // a margin of 19 and an icon of 62. A height below 0.38 of the width would make the icon's
    // height negative.
    const float inset = rect.w * 0.19f;
    Picture(button.Owner(), "Icon", {inset, inset, rect.w - 2 * inset, rect.h - 2 * inset}, "IconInfo");
}

void BuildStageInfoPanel(engine::World& world, Object& canvas, PlusButtonManager& info, LittlePopupInGame& help) {
    // The screen catches every tap that misses the panel's buttons: the board stays out of reach.
    Object& screen = Picture(canvas, "StageInfo", engine::kCanvas, "PanelDark").Owner();
    screen.GetComponent<engine::Image>()->raycastTarget = true;
    Object& panel = Picture(screen, "Panel", kPanel, "Panel").Owner();
    BuildStageLines(panel, info);
    BuildCharacterLines(world, panel, info, help);
    BuildBoostLine(world, panel, info, help);
    BuildKitButton(panel, info);
    engine::Ref<PlusButtonManager> closing = &info;
    Picture(Tappable(panel, "Close", {390, 1210, 180, 140}, "ButtonRed", [closing] { closing->PlusClicker(); }).Owner(), "Icon",
            {40, 20, 100, 100}, "IconClose");
    info.PlusScreen = &screen;

    // The popup and the bubbles are added to the screen after the panel, since they have to lie in
    // front of it.
    BuildKitPopup(screen, info);
    // The bubbles are placed from the same rects as the icons, so moving an icon moves its bubble
    // too.
    AddHelpBubbles(screen, "Help", help,
                   {{BubbleUnder(kScaleIcon, 380), &help.cstxt},
                    {BubbleUnder(kFatigueIcon, 280), &help.fatigtxt},
                    {BubbleUnder(BoostIcon(0), 300), &help.wizardtxt},
                    {BubbleUnder(BoostIcon(1), 300), &help.adtxt},
                    {BubbleUnder(BoostIcon(2), 300), &help.scrolltxt}});
}

}  // namespace sandtown
