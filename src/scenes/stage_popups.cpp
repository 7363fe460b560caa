/*
 * Builds two panels, each on a shade that stops taps, and wires them to managers that it creates
 * in the world. Both builders follow the same path: they make a manager and its video offer, link
 * the two, then add labels and buttons whose handlers call the manager through an engine::Ref.
 * Last, they add a listener to a button that ChooseStageManager already holds, so the stage
 * screen's start and marathon buttons must be set before these functions run. The small helpers
 * above them build what the panels share: shade, close button, sparks and the pair of ready and
 * start buttons.
 */
#include "scenes/stage_popups.h"

#include <array>
#include <string>

#include "board/play/boost_screen_offer.h"
#include "board/play/buff_manager.h"
#include "engine/ui.h"
#include "foundation/variable_manager.h"
#include "menus/choose_stage_manager.h"
#include "menus/game_service_script.h"
#include "menus/marathon_offer.h"
#include "menus/marathon_pop_ui.h"
#include "scenes/leaderboard_view.h"
#include "scenes/ui_builders.h"

namespace sandtown {
namespace {

using namespace layout;

// A full-screen shade that keeps taps away from the screen below, with a panel on it.
Object& Backdrop(Object& canvas, const char* name, Rect panel, Object*& inside) {
    // Two objects come out of this: the shade is returned, to be shown or hidden as a whole, and
    // the panel on it goes into `inside`, where the caller adds its content. `inside` is set on
    // every call, so the caller may start with null.
    Object& shade = Picture(canvas, name, engine::kCanvas, "", engine::Color::FromBytes(20, 14, 8, 170)).Owner();
    shade.GetComponent<engine::Image>()->raycastTarget = true;
    inside = &Picture(shade, "Panel", panel, "Panel").Owner();
    return shade;
}

void CloseButton(Object& panel, std::function<void()> onClick) {
    // Placed from the panel's right edge, 110 wide with 25 to spare: on a panel of 960 it spans
    // 825 to 935. The panel's rect must be set before this call.
    Picture(Tappable(panel, "Close", {panel.rect.w - 135, 25, 110, 110}, "ButtonRed", std::move(onClick)).Owner(), "Icon",
            {15, 15, 80, 80}, "IconClose");
}

// Sparks at the corners of `rect`, shown when something is taken: they fade each time they
// are shown, and leave the middle (a label, a button) clear.
Object& Burst(Object& parent, const char* name, Rect rect) {
    Object& burst = parent.AddChild(name);
    burst.rect = rect;
    constexpr float kSpark = 100.0f;
    for (int corner = 0; corner < 4; ++corner) {
        // Even corners are on the left, odd ones on the right, and the first two share the upper
        // edge. Half a spark is taken off so that each is centred on its corner: for a width of
        // 540, x is -50 or 490.
        const float x = corner % 2 == 0 ? -kSpark / 2 : rect.w - kSpark / 2;
        const float y = corner < 2 ? -kSpark / 2 : rect.h - kSpark / 2;
        Picture(burst, "Spark" + std::to_string(corner), {x, y, kSpark, kSpark}, "Spark");
    }
    burst.AddComponent<engine::Animator>().entryClip = engine::AnimationClip::Fade(1.0f, 0.0f, 0.9f);
    // Starts hidden, so that the fade is not spent while the screen is being built.
    burst.SetActive(false);
    return burst;
}

// The ready and the start button share one place and one label; only one is shown.
struct ReadyAndStart {
    Object* ready;
    Object* start;
    engine::Text* label;
};

// Both buttons get the same rect, so exactly one of them should be active at a time; it begins
// with the ready button.
ReadyAndStart ReadyStartButtons(Object& panel, Rect rect, std::function<void()> onReady, std::function<void()> onStart) {
    Object& ready = Tappable(panel, "OkButton", rect, "ButtonBlue", std::move(onReady)).Owner();
    Object& start = Tappable(panel, "GameStartButton", rect, "ButtonGreen", std::move(onStart)).Owner();
    start.SetActive(false);
    // A child of the panel and not of either button, so the label stays when one button is swapped
    // for the other. It is added last to lie over both.
    engine::Text& label = Label(panel, "ButtonLabel", {rect.x + 20, rect.y + 10, rect.w - 40, rect.h - 20}, "", 50,
                                colour::kLight);
    return {&ready, &start, &label};
}

// The labels of a tile that change later. `count` is null for the advert tile, so check it before
// use.
struct TileTexts {
    engine::Text* name;
    engine::Text* count;
};

// i sets the tile's place, its icon, its face and the choice reported on a tap, and has to be 0 to
// 2. The tiles start at x 45, 340 and 635.
TileTexts BuildBoostTile(BuffManager& boosts, Object& panel, int i) {
    // Indexed by the choice numbers of BuffManager, so these two lists have to follow if its
    // constants change.
    static constexpr std::array<const char*, 3> kIcons{"IconAd", "IconCapitalism", "IconAssemble"};
    static constexpr std::array<const char*, 3> kFaces{"ButtonGreen", "ButtonBlue", "ButtonRed"};
    engine::Ref<BuffManager> choosing = &boosts;
    Object& tile = Tappable(panel, "Tile" + std::to_string(i), {45.0f + 295.0f * i, 170, 275, 360}, "ButtonGrey",
                            [choosing, i] { choosing->ClickItemFonction(i); })
                       .Owner();
    // Added before the icon and the labels: when shown, the coloured face covers the grey one of
    // the button but leaves them visible.
    boosts.ItemColorButtons[i] = &Picture(tile, "Color", {0, 0, 275, 360}, kFaces[i]).Owner();
    boosts.ItemColorButtons[i]->SetActive(false);
    Picture(tile, "Icon", {57, 40, 160, 160}, kIcons[i]);
    TileTexts texts{&Label(tile, "Name", {10, 215, 255, 130}, "", 40, colour::kLight), nullptr};
    // The advert tile has no count: a video is never held.
    if (i != BuffManager::kAdvert) texts.count = &Label(tile, "Count", {170, 5, 100, 60}, "", 40, colour::kLight);
    // The frame reaches 12 beyond the tile on each side, hence 275 + 24 = 299 and 360 + 24 = 384.
    boosts.ItemChecked[i] = &Picture(tile, "Checked", {-12, -12, 299, 384}, "Highlight").Owner();
    boosts.ItemChecked[i]->SetActive(false);
    return texts;
}

// The three use popups have the same rect, one per choice, and start hidden. Showing two at once
// would put one on top of the other.
void BuildUsePopup(BuffManager& boosts, Object& panel, int i) {
    engine::Ref<BuffManager> choosing = &boosts;
    Object& popup = Picture(panel, "UsePop" + std::to_string(i), {60, 830, 840, 340}, "Popup").Owner();
    popup.GetComponent<engine::Image>()->raycastTarget = true;
    boosts.UsePopTexts[i] = &Label(popup, "Question", {30, 20, 780, 190}, "", 40, colour::kInk);
    Picture(Tappable(popup, "Use", {300, 215, 240, 105}, "ButtonGreen", [choosing, i] { choosing->UseItemFonction(i); })
                .Owner(),
            "Icon", {75, 7, 90, 90}, "IconPlay");
    boosts.UseButtonPop[i] = &popup;
    popup.SetActive(false);
}

}  // namespace

void BuildBoostScreen(engine::World& world, Object& canvas, ChooseStageManager& stages) {
    // The manager has an object of its own instead of sitting on the screen, so hiding the screen
    // does not switch the manager off.
    auto& boosts = world.CreateObject("BuffManager").AddComponent<BuffManager>();
    auto& offer = world.CreateObject("BoostScreenAd").AddComponent<BoostScreenAd>();
    offer.buffmanager = &boosts;
    boosts.boostScreenAd = &offer;
    engine::Ref<BuffManager> choosing = &boosts;
    // Starting the stage is left to ChooseStageManager: the start button calls it directly and
    // does not go through the boosts.
    engine::Ref<ChooseStageManager> starting = &stages;

    Object* panel = nullptr;
    Object& screen = Backdrop(canvas, "BuffScreen", {60, 250, 960, 1440}, panel);
    boosts.BuffScreen = &screen;
    boosts.BoostSelect = &Label(*panel, "BoostSelect", {40, 35, 760, 110}, "", 60, colour::kInk);
    CloseButton(*panel, [choosing] { choosing->CloseBuffScene(); });

    const TileTexts advert = BuildBoostTile(boosts, *panel, BuffManager::kAdvert);
    const TileTexts capitalism = BuildBoostTile(boosts, *panel, BuffManager::kCapitalism);
    const TileTexts assemble = BuildBoostTile(boosts, *panel, BuffManager::kAssemble);
    boosts.WatchAd = advert.name;
    boosts.Capitalism = capitalism.name;
    boosts.Assemble = assemble.name;
    // The numbers in these names skip the advert: 1 is capitalism and 2 is assemble.
    boosts.ItemCount1 = capitalism.count;
    boosts.ItemCount2 = assemble.count;
    // Dereferences both pointers, so the advert's null count must stay out of this list.
    for (engine::Text* count : {capitalism.count, assemble.count}) count->font = layout::Font(world, "English");
    // Spans the three tiles together, from x 45 to 910, where the last tile ends.
    boosts.UseItemParticle = &Burst(*panel, "UseItemParticle", {45, 170, 865, 360});

    boosts.Bonus = &Label(*panel, "Bonus", {40, 570, 880, 80}, "", 48, colour::kInk);
    boosts.Explanation = &Label(*panel, "Explanation", {40, 650, 880, 170}, "", 42, colour::kInk);
    for (int i = 0; i < 3; ++i) BuildUsePopup(boosts, *panel, i);
    // The fatigue gate answers here, where the start button is.
    stages.buffexplanation = &Label(*panel, "BuffExplanation", {40, 1185, 880, 90}, "", 38, colour::kInk);

    const ReadyAndStart buttons = ReadyStartButtons(*panel, {210, 1285, 540, 125}, [choosing] { choosing->OkButtonFunction(); },
                                                    [starting] { starting->GoGameScene(); });
    boosts.OkButton = buttons.ready;
    boosts.GameStartButton = buttons.start;
    boosts.TouchToStart = buttons.label;
    boosts.OkButtonParticle = &Burst(*panel, "OkButtonParticle", {210, 1285, 540, 125});

    // The stage screen's start button leads here.
    boosts.RewardChooseButton = stages.GameStartButton;
    // This is the stage screen's button, not the start button of the same name stored in `boosts`
    // above. It is dereferenced here, so it must exist and carry a Button.
    stages.GameStartButton->GetComponent<engine::Button>()->AddListener([choosing] { choosing->BuffChooseStart(); });
    screen.SetActive(false);
}

void BuildMarathonPopup(engine::World& world, Object& canvas, ChooseStageManager& stages) {
    auto& popup = world.CreateObject("MarathonPopUI").AddComponent<MarathonPopUI>();
    auto& offer = world.CreateObject("AdWatchMarathon").AddComponent<AdWatchMarathon>();
    offer.marathonPopUI = &popup;
    popup.adWatchMarathon = &offer;
    popup.chooseStageManager = &stages;
    engine::Ref<MarathonPopUI> marathon = &popup;

    Object* panel = nullptr;
    popup.MarathonPop = &Backdrop(canvas, "MarathonPop", {60, 200, 960, 1520}, panel);
    CloseButton(*panel, [marathon] { marathon->MarathonPopupFonction(); });
    // The index into `texts` is what ties a label to its content, and it does not follow the order
    // on the panel: the subtitle is 7, the character's name 6 and the button's label 8. Adding a
    // label must not shift the others.
    popup.texts[0] = &Label(*panel, "Rule", {40, 35, 760, 100}, "", 58, colour::kInk);
    popup.texts[7] = &Label(*panel, "Subtitle", {40, 145, 880, 150}, "", 38, colour::kInk);

    Object& portrait = Picture(*panel, "CharacterFrame", {50, 320, 330, 520}, "PanelDark").Owner();
    popup.CharacterImg = &Picture(portrait, "Character", {15, 15, 300, 420}, "Character0");
    popup.texts[6] = &Label(portrait, "Name", {10, 440, 310, 70}, "", 44, colour::kLight);

    const engine::Text::Align left = engine::Text::Align::Left;
    popup.texts[1] = &Label(*panel, "Streams", {410, 330, 510, 90}, "", 40, colour::kInk, left);
    popup.texts[2] = &Label(*panel, "Monsters", {410, 430, 510, 90}, "", 40, colour::kInk, left);
    popup.texts[3] = &Label(*panel, "Length", {410, 530, 510, 90}, "", 40, colour::kInk, left);
    Picture(*panel, "ScaleIcon", {410, 650, 90, 90}, "IconScale");
    popup.texts[4] = &Label(*panel, "Scale", {510, 650, 130, 90}, "", 48, colour::kInk, left);
    Picture(*panel, "RangerIcon", {660, 650, 90, 90}, "IconRanger");
    popup.texts[5] = &Label(*panel, "Rangers", {760, 650, 160, 90}, "", 48, colour::kInk, left);
    // The scale and the rangers, the two labels that stand beside an icon. Both must be set before
    // this loop.
    for (int i : {4, 5}) popup.texts[i]->font = layout::Font(world, "English");

    Object& ranking = Picture(*panel, "RankingPlate", {40, 880, 880, 260}, "PanelDark").Owner();
    popup.Ranking = &Label(ranking, "Ranking", {30, 20, 560, 90}, "", 46, colour::kGold, left);
    popup.MyRanking = &Label(ranking, "MyRanking", {30, 130, 820, 100}, "", 46, colour::kLight, left);
    // Only the first chapter's marathon has an online board so far.
    AddGameServiceScript(world);
    // The chapter is read at the moment of the tap, not while the popup is built, so the choice
    // follows the current chapter.
    auto showBoard = [marathon] {
        if (VariableManager::LoadInstance().NowChapter() == 1) {
            GManagerScript::LoadInstance().ShowUI();
        } else {
            marathon->NotReadyPopupFonction();
        }
    };
    Picture(Tappable(ranking, "Leaderboard", {650, 15, 200, 105}, "ButtonBlue", showBoard).Owner(), "Icon",
            {55, 7, 90, 90}, "IconStar");

    const ReadyAndStart buttons =
        ReadyStartButtons(*panel, {210, 1250, 540, 130}, [marathon] { marathon->OkButtonFunction(); }, {});
    popup.OkButton = buttons.ready;
    popup.GameStartButton = buttons.start;
    popup.texts[8] = buttons.label;
    popup.OkButtonParticle = &Burst(*panel, "OkButtonParticle", {210, 1250, 540, 130});

    // "Coming soon", over the popup; a tap on it closes it.
    Object& notReady = Tappable(canvas, "NotReadyPop", {190, 820, 700, 280}, "Popup", [marathon] {
                           marathon->NotReadyPopupFonction();
                       }).Owner();
    popup.NotReadyText = &Label(notReady, "Text", {30, 30, 640, 220}, "", 56, colour::kInk);
    popup.NotReadyPop = &notReady;
    notReady.SetActive(false);

    stages.MarathonButton->GetComponent<engine::Button>()->AddListener([marathon] { marathon->MarathonPopupFonction(); });
}

}  // namespace sandtown
