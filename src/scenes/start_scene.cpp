// The start page: the way to the game, the stats and the shop, and the options menu with its
// volumes, languages, story list, rules and credits; the stories start from here.
#include <array>
#include <string>

#include "board/play/manastone_manager.h"
#include "engine/ui.h"
#include "foundation/developer_mode.h"
#include "foundation/scene_manage.h"
#include "menus/game_rules_manager.h"
#include "menus/game_service_script.h"
#include "menus/levelup_alarm.h"
#include "menus/pause_main.h"
#include "menus/start_page_manager.h"
#include "scenes/common.h"
#include "scenes/leaderboard_view.h"
#include "scenes/menu_scenes.h"
#include "scenes/story_list.h"
#include "story/all_story_main_check.h"
#include "scenes/ui_builders.h"
#include "scenes/volume_row.h"

namespace sandtown {
namespace {

using namespace layout;

// Returns the label and not the button, because the page fills in the words later. Code that needs
// the button goes through the label's owner to its parent. The icon is centred in height: 60 from
// the edge for a height of 230, 40 for 190.
engine::Text& BigButton(Object& canvas, const char* name, Rect rect, const char* picture, const char* icon,
                        std::function<void()> onClick) {
    engine::Button& button = Tappable(canvas, name, rect, picture, std::move(onClick));
    Picture(button.Owner(), "Icon", {40, (rect.h - 110) / 2, 110, 110}, icon);
    return Label(button.Owner(), "Label", {170, 10, rect.w - 200, rect.h - 20}, "", 60, colour::kLight);
}

void BuildRules(engine::World& world, Object& canvas, PauseMain& menu) {
    Object& screen = Picture(canvas, "GameRuleScreen", engine::kCanvas, "PanelDark").Owner();
    screen.GetComponent<engine::Image>()->raycastTarget = true;
    Object& page = Picture(screen, "Page", {50, 190, 980, 1540}, "Panel").Owner();
    auto& rules = screen.AddComponent<GameRulesManager>();
    for (int i = 0; i < 8; ++i) {
        // Both languages get the same eight pictures, with slot 0 holding RulePicture1. The words
        // stand apart in the caption label, so the pictures need no second set.
        rules.KoreanSprites[i] = {"RulePicture" + std::to_string(i + 1)};
        rules.EnglishSprites[i] = {"RulePicture" + std::to_string(i + 1)};
    }
    rules.BackgroundImg = &Picture(page, "Picture", {90, 60, 800, 622}, "RulePicture1");
    engine::Text& words = Label(page, "Caption", {60, 720, 860, 480}, "", 44, colour::kInk);
    rules.PageText = &Label(page, "PageText", {340, 1250, 300, 90}, "", 48, colour::kInk);
    rules.PageText->font = layout::Font(world, "English");
    engine::Ref<GameRulesManager> turning = &rules;
    Picture(Tappable(page, "PageLeft", {70, 1230, 170, 130}, "Button", [turning] { turning->PageLeft(); }).Owner(),
            "Icon", {40, 15, 100, 100}, "IconArrowLeft");
    Picture(Tappable(page, "PageRight", {740, 1230, 170, 130}, "Button", [turning] { turning->PageRight(); }).Owner(),
            "Icon", {40, 15, 100, 100}, "IconArrowRight");
    // Closing goes through PauseMain, the same call as the Rules row of the options, and not
    // through the manager that turns the pages.
    engine::Ref<PauseMain> closing = &menu;
    Picture(Tappable(page, "Close", {420, 1380, 140, 130}, "ButtonRed", [closing] { closing->GameRuleClicker(); }).Owner(),
            "Icon", {25, 20, 90, 90}, "IconClose");
    // GameRulesManager is given the picture and the page number but not the caption. This
    // component links the caption's label to the rules, so it needs both fields set.
    auto& caption = screen.AddComponent<RulePageCaption>();
    caption.rules = &rules;
    caption.caption = &words;
    menu.GameRuleScreen = &screen;
    menu.gameRulesManager = &rules;
}

// Builds the options button and the screen, then the story list and the rules. `menu` receives the
// parts as they are made, while `page` is needed for its texts when the language changes.
void BuildOptions(engine::World& world, Object& canvas, PauseMain& menu, StartPageManager& page,
                  AllStoryMainCheck& stories) {
    engine::Ref<PauseMain> options = &menu;
    Picture(Tappable(canvas, "OptionsButton", {30, 40, 130, 130}, "ButtonRound", [options] { options->PauseClicker(); })
                .Owner(),
            "Icon", {25, 25, 80, 80}, "IconPause");

    Object& screen = Picture(canvas, "PauseScreen", engine::kCanvas, "PanelDark").Owner();
    screen.GetComponent<engine::Image>()->raycastTarget = true;
    Object& panel = Picture(screen, "Panel", {90, 230, 900, 1460}, "Panel").Owner();
    menu.pause = &Label(panel, "Title", {40, 30, 820, 110}, "", 62, colour::kInk);

    // The handlers pass no volume along: the menu is given the slider and the percent label of
    // both rows below. The second handler is the same for music and effects.
    const VolumeRow music = AddVolumeRow(panel, "Music", {40, 170}, "IconMusic", [options] { options->SetBgmVolume(); },
                                         [options] { options->ClickSoundForVolume(); });
    const VolumeRow effects = AddVolumeRow(panel, "Effects", {40, 320}, "IconSound", [options] { options->SetSoundVolume(); },
                                           [options] { options->ClickSoundForVolume(); });
    menu.bgmSlider = &music.slider;
    menu.SoundSlider = &effects.slider;
    menu.bgmNum = &music.percent;
    menu.effectNum = &effects.percent;

    menu.langue = &Label(panel, "Langue", {40, 480, 820, 80}, "", 46, colour::kInk);
    // i picks the flag, the name and the font from kLanguageChoices and is also the number given
    // to ChangeLanguageButton, so the order of that table matters. The flags start at 50, 255, 460
    // and 665, and the last ends at 850 on a panel of 900.
    for (int i = 0; i < 4; ++i) {
        engine::Button& button = Tappable(panel, "Language" + std::to_string(i), {50.0f + 205.0f * i, 570, 185, 130},
                                          kLanguageChoices[i].flag, [options, i] { options->ChangeLanguageButton(i); });
        // The mark reaches 8 beyond the flag on each side: 185 + 16 = 201 and 130 + 16 = 146.
        menu.LanguageButtons[i] = &Picture(button.Owner(), "Mark", {-8, -8, 201, 146}, "Highlight");
        // A name keeps the font of its own language, whichever language is chosen. Its box is
        // wider than the flag but has the same centre: 40 + 102.5 equals 50 + 92.5.
        Label(panel, std::string("LanguageName") + std::to_string(i), {40.0f + 205.0f * i, 700, 205, 60}, kLanguageChoices[i].name,
              34, colour::kInk)
            .font = layout::Font(world, kLanguageChoices[i].font);
    }
    engine::Ref<StartPageManager> start = &page;
    // The labels of the start page belong to StartPageManager, so the menu needs this hook to have
    // them set again after a change of language.
    menu.onLanguageChanged = [start] { start->TextSetting(); };

    // The return type has to be spelled out: a lambda with a deduced type would return a copy of
    // the label, and the addresses taken below need the label itself. Capturing by reference is
    // fine here because `row` is not kept after this function.
    auto row = [&](const char* name, float y, const char* picture, std::function<void()> onClick) -> engine::Text& {
        engine::Button& button = Tappable(panel, name, {150, y, 600, 150}, picture, std::move(onClick));
        return Label(button.Owner(), "Label", {20, 10, 560, 130}, "", 52, colour::kLight);
    };
    menu.story = &row("Stories", 790, "ButtonBlue", [options] { options->StoryClicker(); });
    menu.gamerules = &row("Rules", 950, "ButtonBlue", [options] { options->GameRuleClicker(); });
    menu.credit = &row("Credits", 1110, "ButtonBlue", [] { SceneManage::LoadInstance().Enumchange("CreditScene"); });
    menu.backGame = &row("Back", 1270, "ButtonGreen", [options] { options->PauseClicker(); });
    menu.pauseScreen = &screen;
    // The story list and the rules go onto the canvas after the options screen, so that they open
    // in front of it.
    BuildStoryList(world, canvas, menu, stories);
    BuildRules(world, canvas, menu);
}

// A pulsing level-up sign on the stats button's corner while some experience is full.
void AddLevelupAlarm(Object& statsButton) {
    // Relative to the button, which is 700 wide: the sign spans 600 to 730 and starts 40 above, so
    // it sticks out over the corner.
    Object& notice = Picture(statsButton, "LevelUpAlarm", {600, -40, 130, 130}, "IconLevelUp").Owner();
    notice.AddComponent<engine::Animator>().entryClip = engine::AnimationClip::Pulse(0.9f, 1.1f, 0.6f);
    // The alarm sits on the button and not on the sign, so it stays active while the sign is
    // hidden.
    auto& alarm = statsButton.AddComponent<LevelupAlarm>();
    alarm.LvupAlarm = &notice;
    engine::Ref<LevelupAlarm> erase = &alarm;
    // A further listener beside the one that opens the stats, which the button got when it was
    // made.
    statsButton.GetComponent<engine::Button>()->AddListener([erase] { erase->EraseAlarm(); });
}

void BuildDeveloperControls(Object& canvas, StartPageManager& page) {
    engine::Ref<StartPageManager> start = &page;
    // The number after the name is the button's place among the developer controls, so it must
    // differ between the two.
    AddDeveloperButton(canvas, "DeveloperOpenAll", 0, "ButtonGrey", "Open every stage", [start] { start->Cheat(); });
    AddDeveloperButton(canvas, "DeveloperReset", 1, "ButtonRed", "Delete the profile", [start] { start->ResetPlayerPref(); });
}

}  // namespace

void BuildStartScene(engine::World& world) {
    Object& canvas = AddCanvas(world, "StartBackground");
    Picture(canvas, "TitleEmblem", {140, 170, 800, 500}, "TitleEmblem");
    Label(canvas, "Title", {190, 535, 700, 120}, "SANDTOWN", 78, colour::kLight).font = layout::Font(world, "English");

    // The displayer is put on the object that carries the purse's number.
    AddManastonePurse(world, canvas).Owner().AddComponent<ManaDIsplayer>();

    // Signing in reports the first chapter's marathon best and opens the leaderboards.
    engine::Ref<GameServiceScript> signing = &AddGameServiceScript(world);
    Picture(Tappable(canvas, "LeaderboardButton", {185, 40, 130, 130}, "ButtonRound", [signing] { signing->SignIn(); }).Owner(),
            "Icon", {25, 25, 80, 80}, "IconStar");

    // One object carries both the page's manager and the options menu.
    Object& managers = world.CreateObject("StartPage");
    StartPageManager& page = managers.AddComponent<StartPageManager>();
    engine::Ref<StartPageManager> start = &page;
    // The numbers of the text fields do not follow the order on the page: the game is text3, the
    // stats text1 and the shop text2. Swapping them would put the words on the wrong buttons.
    page.text3 = &BigButton(canvas, "GameButton", {190, 800, 700, 230}, "ButtonGreen", "IconPlay", [start] { start->ClickGame(); });
    page.text1 = &BigButton(canvas, "StatsButton", {190, 1080, 700, 190}, "ButtonBlue", "IconStats",
                            [] { SceneManage::LoadInstance().Enumchange("StatScene"); });
    // Needs text1 to be set. The label's owner is the label object, and its parent is the stats
    // button itself.
    AddLevelupAlarm(*page.text1->Owner().Parent());
    page.text2 = &BigButton(canvas, "ShopButton", {190, 1320, 700, 190}, "ButtonBlue", "IconShop",
                            [] { SceneManage::LoadInstance().Enumchange("ShopScene"); });
    if (DeveloperMode::enabled) BuildDeveloperControls(canvas, page);

    PauseMain& menu = managers.AddComponent<PauseMain>();
    // Made before the options because the story list is built with it; the transition below uses
    // the same instance.
    auto& stories = canvas.AddComponent<AllStoryMainCheck>();
    BuildOptions(world, canvas, menu, page, stories);
    AddStoryTransition(canvas, stories);
    // Added last, after the page and its overlays are in place.
    AddCurtains(world);
}

}  // namespace sandtown
