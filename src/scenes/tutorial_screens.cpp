// The screens the second tutorial tours: small copies of the start page, the region map and
// a chosen village, built from the real screens' pictures at their places, and the boards
// that the stats, shop and board slides are shown on.
#include <string>

#include "engine/ui.h"
#include "foundation/language_manager.h"
#include "scenes/tutorial_parts.h"
#include "scenes/ui_builders.h"

namespace sandtown::tutorial_parts {
namespace {

using namespace layout;

// A screen's backdrop inside a dark bezel, so it reads as a screen within the scene.
Object& Screen(Object& layer, const char* name, const char* background) {
    Object& screen = Miniature(layer, name);
    Picture(screen, "Bezel", {-36, -36, 1152, 1992}, "PanelDark");
    Picture(screen, "Background", engine::kCanvas, background);
    return screen;
}

void MiniButton(Object& screen, const char* name, Rect rect, const char* picture, const char* icon, Rect iconRect) {
    Object& button = Picture(screen, name, rect, picture).Owner();
    Picture(button, "Icon", iconRect, icon);
}

// The wide buttons of the start page carry their labels, so that what Leon names is there.
void LabelledButton(Object& screen, const char* name, Rect rect, const char* picture, const char* icon,
                    const std::string& label, const engine::FontRef& font) {
    MiniButton(screen, name, rect, picture, icon, {40, (rect.h - 110) / 2, 110, 110});
    Label(*screen.FindChild(name), "Label", {170, 10, rect.w - 200, rect.h - 20}, label, 60, colour::kLight).font = font;
}

Object& StartPage(engine::World& world, Object& layer) {
    Object& screen = Screen(layer, "StartPage", "StartBackground");
    Picture(screen, "TitleEmblem", {140, 170, 800, 500}, "TitleEmblem");
    Label(screen, "Title", {190, 535, 700, 120}, "SANDTOWN", 78, colour::kLight).font = layout::Font(world, "English");
    MiniButton(screen, "OptionsButton", {30, 40, 130, 130}, "ButtonRound", "IconPause", {25, 25, 80, 80});
    MiniButton(screen, "LeaderboardButton", {185, 40, 130, 130}, "ButtonRound", "IconStar", {25, 25, 80, 80});
    LanguageManager& texts = LanguageManager::LoadInstance();
    const engine::FontRef font = texts.FontChangeFonction();
    LabelledButton(screen, "GameButton", {190, 800, 700, 230}, "ButtonGreen", "IconPlay", texts.ChooseGameScene(), font);
    LabelledButton(screen, "StatsButton", {190, 1080, 700, 190}, "ButtonBlue", "IconStats", texts.StatScene(), font);
    LabelledButton(screen, "ShopButton", {190, 1320, 700, 190}, "ButtonBlue", "IconShop", texts.ShopScene(), font);
    return screen;
}

// The equipped character's panel at the top of the region map and of a region's villages.
void CharacterPanel(Object& screen) {
    Object& panel = Picture(screen, "CharacterPanel", {30, 190, 1020, 330}, "Panel").Owner();
    Picture(panel, "Character", {30, 15, 200, 300}, "Character0");
    Picture(panel, "Badge", {890, 15, 110, 110}, "Badge1");
    const std::pair<const char*, float> values[] = {{"IconScale", 250}, {"IconRanger", 500}, {"IconFatigue", 750}};
    for (const auto& [icon, x] : values) Picture(panel, icon, {x, 120, 90, 90}, icon);
    Picture(panel, "IconStar", {250, 230, 90, 80}, "IconStar");
    Picture(panel, "ExpBarBack", {350, 245, 640, 50}, "BarBack");
}

Object& RegionMap(Object& layer) {
    Object& screen = Screen(layer, "RegionMap", "BackgroundMenu");
    CharacterPanel(screen);
    for (int c = 1; c <= 6; ++c) {
        const float x = 60.0f + 500.0f * ((c - 1) % 2), y = 560.0f + 330.0f * ((c - 1) / 2);
        Object& tile = Picture(screen, "Chapter" + std::to_string(c), {x, y, 460, 300}, "ChapterBlock" + std::to_string(c)).Owner();
        Picture(tile, "Plate", {20, 220, 420, 70}, "PanelDark");
        // The regions after the first still lie under the sand.
        if (c > 1) Picture(tile, "Lock", {170, 60, 120, 120}, "Lock");
    }
    Picture(screen, "Info", {40, 1560, 1000, 220}, "Panel");
    MiniButton(screen, "GoStages", {290, 1795, 500, 115}, "ButtonGreen", "IconPlay", {205, 12, 90, 90});
    return screen;
}

Object& VillageInfo(engine::World& world, Object& layer) {
    Object& screen = Screen(layer, "VillageInfo", "Background1");
    Picture(screen, "Header", {180, 40, 870, 130}, "Panel");
    CharacterPanel(screen);
    // The chosen village's stream length, map size and entrance fatigue, in a glowing strip.
    Object& facts = Picture(screen, "Facts", {40, 535, 1000, 90}, "PanelDark").Owner();
    const std::pair<const char*, float> facets[] = {{"IconMana", 130}, {"Sand1", 460}, {"IconFatigue", 790}};
    for (const auto& [picture, x] : facets) Picture(facts, picture, {x, 5, 80, 80}, picture);
    Picture(facts, "Highlight", {-14, -14, 1028, 118}, "Highlight");
    for (int k = 1; k <= 9; ++k) {
        const float x = 75.0f + 320.0f * ((k - 1) % 3), y = 640.0f + 290.0f * ((k - 1) / 3);
        Object& tile = Picture(screen, "Stage" + std::to_string(k), {x, y, 290, 260}, "StageBlock").Owner();
        if (k == 1) {
            Label(tile, "Number", {15, 10, 80, 80}, "1", 56, colour::kInk).font = layout::Font(world, "English");
            Picture(tile, "House", {80, 60, 150, 150}, "CrownEmpty");
            Picture(tile, "Highlight", {-12, -12, 314, 284}, "Highlight");
        } else {
            Picture(tile, "Lock", {85, 60, 120, 120}, "Lock");
        }
    }
    Picture(screen, "Info", {40, 1520, 1000, 260}, "Panel");
    MiniButton(screen, "GameStartButton", {620, 1795, 420, 115}, "ButtonGreen", "IconPlay", {165, 12, 90, 90});
    return screen;
}

// The board a series of slides is shown on, with the series' sign at its corner. It hides
// whatever screen is left on behind it.
Object& SlideBoard(Object& layer, const char* name, const char* icon) {
    Object& back = Picture(layer, name, {40, 24, 1000, 858}, "Panel").Owner();
    Object& sign = Picture(back, "Sign", {16, 16, 130, 130}, "ButtonRound").Owner();
    Picture(sign, "Icon", {25, 25, 80, 80}, icon);
    return back;
}

}  // namespace

std::vector<engine::Ref<Object>> AddScreens(engine::World& world, Object& layer) {
    std::vector<engine::Ref<Object>> screens{&StartPage(world, layer), &RegionMap(layer), &VillageInfo(world, layer),
                                             &SlideBoard(layer, "StatsSlides", "IconStats"),
                                             &SlideBoard(layer, "ShopSlides", "IconShop"),
                                             &SlideBoard(layer, "BoardSlides", "IconHouse")};
    for (std::size_t i = 1; i < screens.size(); ++i) screens[i]->SetActive(false);
    return screens;
}

}  // namespace sandtown::tutorial_parts
