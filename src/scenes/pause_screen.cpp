#include "scenes/pause_screen.h"

#include <functional>
#include <string>
#include <utility>

#include "board/play/marathon_manager.h"
#include "board/play/moving_object.h"
#include "board/play/pause_game.h"
#include "engine/ui.h"
#include "foundation/number_text.h"
#include "foundation/scene_manage.h"
#include "menus/game_rules_manager.h"
#include "scenes/ui_builders.h"
#include "scenes/volume_row.h"

namespace sandtown {
namespace {

using namespace layout;

// The rules pages shown in a stage, by rules page: the rangers, the constructors, and the
// streams with the grade.
constexpr int kStageRulePages[3] = {3, 4, 5};

// Where a page shows. The pages stand further apart on their strip than a page is wide; the
// window onto the strip is one page, so that only the page at rest shows.
constexpr Rect kPage{110, 190, 860, 1450};
// The strip moves its local units (canvas pixels) by this many per unit of a move, which
// makes a slide of about half a second with bounces of some 40 pixels.
constexpr float kPixelsPerMove = 20.0f;
// Behind the pages and the gaps between them: the dark of the rules screen, made opaque, so
// that a slide shows nothing of the pause menu between two pages.
constexpr engine::Color kStripBacking = engine::Color::FromBytes(42, 29, 20);

constexpr Rect kPreviousButton{40, 1230, 170, 130};
constexpr Rect kNextButton{650, 1230, 170, 130};

void GoHome() {
    // Every way out of a marathon leads to the start page, which ends it.
    SceneManage::LoadInstance().Enumchange(MarathonManager::MarathonMode ? "StartingScene" : "ChooseStagerScene");
}

// An arrow tile; it is a button when it has something to do.
void Arrow(Object& page, const char* name, Rect rect, const char* picture, const char* icon,
           std::function<void()> onClick = {}) {
    Object& tile = onClick ? Tappable(page, name, rect, picture, std::move(onClick)).Owner()
                           : Picture(page, name, rect, picture).Owner();
    Picture(tile, "Icon", {35, 15, 100, 100}, icon);
}

// Page k of the strip; only the arrows towards an existing neighbour are offered.
void RulePage(engine::World& world, Object& strip, int k, MovingObject& slider, RulePageWords& words) {
    // Page k fills the window when the strip rests at its page position.
    const Rect place{-MovingObject::kPagePositions[k], 0, kPage.w, kPage.h};
    Object& page = Picture(strip, "Page" + std::to_string(k), place, "Panel").Owner();
    Picture(page, "Picture", {30, 50, 800, 622}, "RulePicture" + std::to_string(kStageRulePages[k]));
    words.captions.emplace_back(kStageRulePages[k], &Label(page, "Caption", {40, 700, 780, 480}, "", 44, colour::kInk));
    Label(page, "PageText", {280, 1250, 300, 90}, FormatInt(k + 1) + " / 3", 48, colour::kInk).font =
        layout::Font(world, "English");

    engine::Ref<MovingObject> sliding = &slider;
    const bool previous = k > 0, next = k < 2;
    if (previous) Arrow(page, "Previous", kPreviousButton, "Button", "IconArrowLeft", [sliding] { sliding->SetGoingLeft(); });
    if (next) Arrow(page, "Next", kNextButton, "Button", "IconArrowRight", [sliding] { sliding->SetGoingRight(); });

    // While the strip moves, its arrows look out of use.
    Object& fake = page.AddChild("FakeButtons");
    fake.rect = {0, 0, kPage.w, kPage.h};
    if (previous) Arrow(fake, "Previous", kPreviousButton, "ButtonGrey", "IconArrowLeft");
    if (next) Arrow(fake, "Next", kNextButton, "ButtonGrey", "IconArrowRight");
    fake.SetActive(false);
    slider.FakeImages[static_cast<std::size_t>(k)] = &fake;
}

Object& BuildRulesScreen(engine::World& world, Object& screen, PauseGame& pause) {
    Object& rules = Picture(screen, "GameRuleScreen", engine::kCanvas, "PanelDark").Owner();
    rules.GetComponent<engine::Image>()->raycastTarget = true;
    auto& slider = rules.AddComponent<MovingObject>();
    auto& words = rules.AddComponent<RulePageWords>();
    Object& window = rules.AddChild("PageWindow");
    window.rect = kPage;
    window.AddComponent<engine::RectMask>();
    Object& strip = window.AddChild("Pages");
    strip.rect = {0, 0, kPage.w, kPage.h};
    strip.localPosition = {MovingObject::kPagePositions[0], 0.0f};
    const float first = -MovingObject::kPagePositions[0], last = -MovingObject::kPagePositions[2];
    Picture(strip, "Backing", {first, 0, last + kPage.w - first, kPage.h}, "", kStripBacking);
    for (int k = 0; k < 3; ++k) RulePage(world, strip, k, slider, words);
    slider.MyRect = &strip;
    slider.localUnitsPerMove = kPixelsPerMove;

    engine::Ref<PauseGame> pausing = &pause;
    Picture(Tappable(rules, "Close", {470, 1690, 140, 130}, "ButtonRed", [pausing] { pausing->GameRuleClicker(); }).Owner(),
            "Icon", {25, 20, 90, 90}, "IconClose");

    // In front of everything on the rules screen, so that nothing is tapped mid-slide.
    Object& blocker = Picture(rules, "PreventClick", engine::kCanvas, "", engine::Color::Clear()).Owner();
    blocker.GetComponent<engine::Image>()->raycastTarget = true;
    blocker.SetActive(false);
    slider.PreventClick = &blocker;
    return rules;
}

}  // namespace

void BuildPauseScreen(engine::World& world, Object& canvas, Rect buttonRect, PauseGame& pause) {
    engine::Ref<PauseGame> pausing = &pause;
    engine::Button& button = Tappable(canvas, "PauseButton", buttonRect, "ButtonRound", [pausing] { pausing->PauseClicker(); });
    const float inset = buttonRect.w * 0.19f;
    Picture(button.Owner(), "Icon", {inset, inset, buttonRect.w - 2 * inset, buttonRect.h - 2 * inset}, "IconPause");

    // The screen catches every tap that misses its buttons, so the board under it is out of reach.
    Object& screen = Picture(canvas, "PauseScreen", engine::kCanvas, "PanelDark").Owner();
    screen.GetComponent<engine::Image>()->raycastTarget = true;
    // As wide as a rules page, which then hides it whole.
    Object& panel = Picture(screen, "Panel", {kPage.x, 330, kPage.w, 1230}, "Panel").Owner();
    pause.pause = &Label(panel, "Title", {40, 30, 780, 110}, "", 62, colour::kInk);

    pause.bgm = &Label(panel, "BgmLabel", {40, 160, 780, 60}, "", 44, colour::kInk, engine::Text::Align::Left);
    const VolumeRow music = AddVolumeRow(panel, "Music", {20, 220}, "IconMusic", [pausing] { pausing->SetBgmVolume(); },
                                         [pausing] { pausing->ClickSoundForVolume(); });
    pause.effect = &Label(panel, "EffectLabel", {40, 380, 780, 60}, "", 44, colour::kInk, engine::Text::Align::Left);
    const VolumeRow effects = AddVolumeRow(panel, "Effects", {20, 440}, "IconSound", [pausing] { pausing->SetSoundVolume(); },
                                           [pausing] { pausing->ClickSoundForVolume(); });
    pause.bgmSlider = &music.slider;
    pause.SoundSlider = &effects.slider;
    pause.bgmNum = &music.percent;
    pause.effectNum = &effects.percent;

    auto row = [&panel](const char* name, float y, const char* picture, std::function<void()> onClick) -> engine::Text& {
        engine::Button& tile = Tappable(panel, name, {130, y, 600, 150}, picture, std::move(onClick));
        return Label(tile.Owner(), "Label", {20, 10, 560, 130}, "", 52, colour::kLight);
    };
    pause.GameRule = &row("Rules", 640, "ButtonBlue", [pausing] { pausing->GameRuleClicker(); });
    pause.gohome = &row("GoHome", 820, "ButtonBlue", GoHome);
    pause.backGame = &row("Back", 1000, "ButtonGreen", [pausing] { pausing->PauseClicker(); });

    pause.pauseScreen = &screen;
    pause.GameRuleScreen = &BuildRulesScreen(world, screen, pause);
}

}  // namespace sandtown
