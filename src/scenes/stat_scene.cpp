// The stats screen: the six character tiles, the detail panel of the selected character,
// and the popups of the fatigue refill, the level-up and the awakening.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/ui.h"
#include "foundation/character_script.h"
#include "foundation/developer_mode.h"
#include "foundation/language_manager.h"
#include "menus/one_shot_effect.h"
#include "menus/stat_scene_manager.h"
#include "scenes/common.h"
#include "scenes/menu_scenes.h"
#include "scenes/popup_windows.h"
#include "scenes/ui_builders.h"

namespace sandtown {
namespace {

using namespace layout;

// The icon is a centred square, 40 smaller than the button's shorter side: a button of 320 by 140
// gets an icon of 100 at 110, 20. The shorter side must be over 40, or nothing is left for the
// icon. Without `onClick` the button is made with an empty handler.
engine::Button& IconButton(Object& parent, const char* name, Rect rect, const char* picture, const char* icon,
                           std::function<void()> onClick = {}) {
    engine::Button& button = Tappable(parent, name, rect, picture, std::move(onClick));
    const float side = std::min(rect.w, rect.h) - 40;
    Picture(button.Owner(), "Icon", {(rect.w - side) / 2, (rect.h - side) / 2, side, side}, icon);
    return button;
}

void BuildTiles(Object& canvas, CharacterScript& characters) {
    Object& row = canvas.AddChild("Tiles");
    row.rect = {20, 200, 1040, 240};
    LanguageManager& texts = LanguageManager::LoadInstance();
    engine::Ref<CharacterScript> tiles = &characters;
    for (int i = 0; i < 6; ++i) {
        // A step of 172 leaves 12 between tiles of 160. The sixth starts at 860 and ends at 1020,
        // inside the row's 1040.
        const Rect slot{172.0f * i, 0, 160, 240};
        // What shows where a character not owned hides its tile.
        Object& locked = Picture(row, "Locked" + std::to_string(i), slot, "StageBlock", engine::Color::FromBytes(150, 140, 130)).Owner();
        Picture(locked, "Lock", {40, 80, 80, 80}, "Lock");

        // Serves as the tile's object name and as the name of its picture, so renaming one means
        // splitting the two.
        const std::string name = "Character" + std::to_string(i);
        Object& tile = Tappable(row, name, slot, "StageBlock", [tiles, i] { tiles->ClickCharacterFonction(i); }).Owner();
        Picture(tile, "Picture", {20, 10, 120, 180}, name);
        engine::Text& label = Label(tile, "Name", {5, 190, 150, 45}, texts.CharacterName(i), 32, colour::kInk);
        label.font = texts.FontChangeFonction();
        // Two separate marks: the frame shows which tile is selected, the check which character is
        // equipped. They can be on different tiles, and both start hidden.
        characters.CharacterChecked[i] = &Picture(tile, "Selected", {-12, -12, 184, 264}, "Highlight").Owner();
        characters.CharacterColorButtons[i] = &Picture(tile, "Equipped", {100, -20, 76, 76}, "IconCheck").Owner();
        characters.CharacterChecked[i]->SetActive(false);
        characters.CharacterColorButtons[i]->SetActive(false);
        // The tile itself, with its picture, name and marks as children. Switching it off takes
        // them along and uncovers the lock built in the same slot before it.
        characters.CharacterBlackButtons[i] = &tile;
    }
}

// One value of the panel: its icon, its caption and its number.
engine::Text& ValueRow(engine::World& world, Object& panel, const char* name, float y, const char* icon,
                       const std::string& caption, engine::Text** captionLabel = nullptr) {
    Object& row = panel.AddChild(name);
    row.rect = {40, y, 940, 110};
    Picture(row, "Icon", {0, 5, 100, 100}, icon);
    engine::Text& words = Label(row, "Caption", {120, 0, 470, 110}, caption, 44, colour::kInk, engine::Text::Align::Left);
    words.font = LanguageManager::LoadInstance().FontChangeFonction();
    if (captionLabel) *captionLabel = &words;
    engine::Text& value = Label(row, "Value", {600, 0, 200, 110}, "", 60, colour::kInk, engine::Text::Align::Left);
    value.font = layout::Font(world, "English");
    return value;
}

void BuildPanel(engine::World& world, Object& canvas, StatSceneManager& manager) {
    engine::Ref<StatSceneManager> stats = &manager;
    LanguageManager& texts = LanguageManager::LoadInstance();
    // Looked up once and shared by the number labels that are made directly in this function.
    // ValueRow fetches the same font for its own.
    const engine::FontRef digits = layout::Font(world, "English");
    Object& panel = Picture(canvas, "Detail", {30, 470, 1020, 1280}, "Panel").Owner();

    manager.MyNameDisplayer = &Label(panel, "Name", {50, 35, 620, 110}, "", 72, colour::kInk, engine::Text::Align::Left);
    Label(panel, "Lv", {690, 50, 90, 90}, "Lv", 48, colour::kInk).font = digits;
    manager.LevelDisplayer = &Label(panel, "Level", {780, 35, 190, 110}, "", 72, colour::kInk, engine::Text::Align::Left);
    manager.LevelDisplayer->font = digits;
    manager.CharacterExplainDisplayer =
        &Label(panel, "Explanation", {50, 150, 920, 90}, "", 42, colour::kInk, engine::Text::Align::Left);

    manager.ConstructionScaleDisplayer = &ValueRow(world, panel, "Scale", 260, "IconScale", texts.Scale());
    manager.RangeCountDisplayer = &ValueRow(world, panel, "Rangers", 380, "IconRanger", texts.Count());
    // Filled in by the ValueRow call on the next line, so it may be read only after it. The row is
    // built with an empty caption, and the manager gets both labels.
    engine::Text* grade = nullptr;
    manager.PremierCountDisplayer = &ValueRow(world, panel, "Perfect", 500, "Crown", "", &grade);
    manager.GradeTitleDisplayer = grade;

    engine::Text& fatigue = ValueRow(world, panel, "Fatigue", 620, "IconFatigue", texts.Fatigue());
    // The owner of the returned label is its Value object, and the parent of that is the row. The
    // slash, the maximum and the refill button are added there, so their rects count from the row.
    Object& fatigueRow = *fatigue.Owner().Parent();
    // Moves the number so that it ends at 680, where the slash begins; the maximum starts at 720,
    // where the slash ends. With the first aligned right and the second left, both stay close to
    // the slash however many digits they have.
    fatigue.Owner().rect = {540, 0, 140, 110};
    fatigue.alignment = engine::Text::Align::Right;
    manager.FatigueDisplayer = &fatigue;
    Label(fatigueRow, "Slash", {680, 0, 40, 110}, "/", 60, colour::kInk).font = digits;
    manager.MaxFatigueDisplayer = &Label(fatigueRow, "Max", {720, 0, 140, 110}, "", 60, colour::kInk, engine::Text::Align::Left);
    manager.MaxFatigueDisplayer->font = digits;
    manager.SalarieButton = &IconButton(fatigueRow, "RefillButton", {850, 5, 100, 100}, "ButtonGreen", "IconFatigue",
                                        [stats] { stats->SalarieClicker(); })
                                 .Owner();

    Object& exp = panel.AddChild("Exp");
    exp.rect = {40, 750, 940, 120};
    Picture(exp, "Icon", {0, 10, 100, 100}, "IconStar");
    Object& bar = Picture(exp, "Bar", {120, 20, 680, 80}, "BarBack").Owner();
    manager.ExpBar = &Picture(bar, "Fill", {0, 0, 680, 80}, "BarFill");
    // Lets the bar show a share of its picture from one side while its rect keeps the full 680.
    // The value label comes after it, so that it stays readable over the fill.
    manager.ExpBar->fill = engine::Image::Fill::Horizontal;
    manager.ExpDisplayer = &Label(bar, "Value", {0, 0, 680, 80}, "", 48, colour::kInk);
    manager.ExpDisplayer->font = digits;
    manager.LevelupButton =
        &IconButton(exp, "LevelUpButton", {820, 0, 120, 120}, "ButtonGreen", "IconLevelUp", [stats] { stats->LvUpClicker(); })
             .Owner();

    Object& awakening = panel.AddChild("Awakening");
    awakening.rect = {40, 900, 940, 130};
    manager.BadgeObj = &Picture(awakening, "Badge", {0, 0, 130, 130}, "Badge1").Owner();
    // Badge pictures count from 1 and the slots from 0, so slot b holds badge b + 1.
    for (int b = 0; b < 4; ++b) manager.badgeSprites[b] = {"Badge" + std::to_string(b + 1)};
    manager.AwakenPowerDisplayer = &Label(awakening, "Power", {150, 0, 790, 130}, "", 52, colour::kInk, engine::Text::Align::Left);

    Object& effect = Picture(panel, "LevelUpEffect", {560, -120, 440, 440}, "AwakenEffect").Owner();
    engine::AnimationClip burst = engine::AnimationClip::Fade(1.0f, 0.0f, 1.2f);
    // Added to the fade, so that the effect grows from 0.4 to 1.3 of its size while it disappears.
    burst.scale = {{0.4f, 1.3f}};
    effect.AddComponent<engine::Animator>().entryClip = burst;
    // The same 1.2 seconds as the clip above; change both together, or the effect and its
    // animation no longer end at the same time.
    effect.AddComponent<OneShotEffect>().seconds = 1.2f;
    // Hidden until the manager shows it, so that the clip does not run when the scene opens.
    effect.SetActive(false);
    manager.LevupParticle = &effect;
}

// One button shared by two owners: the stats manager gets its label, and CharacterScript gets the
// object and the Button component. No action is bound here.
void BuildEquipButton(Object& panel, StatSceneManager& manager, CharacterScript& characters) {
    engine::Button& equip = Tappable(panel, "EquipButton", {260, 1080, 500, 150}, "ButtonGreen");
    manager.EquipDisplayer = &Label(equip.Owner(), "Label", {20, 10, 460, 130}, "", 60, colour::kLight);
    characters.EquipButton = &equip.Owner();
    characters.EquipButtonScript = &equip;
}

// Two windows of the same layout, then the awakening popup. The button that opens the refill
// window and the one that closes it make the same call, SalarieClicker, and LvUpClicker does the
// same for the level-up.
void BuildPopups(Object& canvas, StatSceneManager& manager) {
    engine::Ref<StatSceneManager> stats = &manager;
    Object& refill = PopupWindow(canvas, "FatiguePopup", {140, 640, 800, 640});
    manager.SalarieText = &Label(refill, "Text", {60, 60, 680, 340}, "", 48, colour::kInk);
    IconButton(refill, "PayButton", {110, 440, 320, 140}, "ButtonGreen", "IconManastone", [stats] { stats->PaySalarie(); });
    IconButton(refill, "CloseButton", {470, 440, 220, 140}, "ButtonRed", "IconClose", [stats] { stats->SalarieClicker(); });
    // PopupWindow returns the window that takes the content. What the manager has to show and hide
    // is its parent, which holds the window; the level-up popup is handled the same way.
    manager.FatiguePopup = refill.Parent();

    Object& levelUp = PopupWindow(canvas, "LvUpPopup", {140, 640, 800, 640});
    manager.LvUpText = &Label(levelUp, "Text", {60, 60, 680, 340}, "", 48, colour::kInk);
    IconButton(levelUp, "ConfirmButton", {110, 440, 320, 140}, "ButtonGreen", "IconLevelUp", [stats] { stats->LevelUpFonction(); });
    IconButton(levelUp, "CloseButton", {470, 440, 220, 140}, "ButtonRed", "IconClose", [stats] { stats->LvUpClicker(); });
    manager.LvUpPopup = levelUp.Parent();

    // This popup comes ready-made from its own builder, so its parts are simply passed on to the
    // manager.
    const AwakeningPopup awakened = AddAwakeningPopup(canvas);
    manager.effimg = awakened.badge;
    manager.SuperPowerText = awakened.power;
    manager.superpopoffbutton = awakened.close;
    manager.SuperPowerPop = awakened.popup;
}

void BuildDeveloperControls(Object& canvas, StatSceneManager& manager, CharacterScript& characters) {
    engine::Ref<StatSceneManager> stats = &manager;
    engine::Ref<CharacterScript> tiles = &characters;
    // The places 0 and 1 keep the two developer buttons apart.
    AddDeveloperButton(canvas, "DeveloperGiveMana", 0, "ButtonGrey", "+1000 stones, +33.4 exp", [stats] { stats->TestGiveMana(); });
    AddDeveloperButton(canvas, "DeveloperPerfect", 1, "ButtonGrey", "Character 1: +1 perfect", [tiles] { tiles->TestClicker(); });
}

}  // namespace

void BuildStatScene(engine::World& world) {
    Object& canvas = AddCanvas(world, "BackgroundMenu");
    LanguageManager& texts = LanguageManager::LoadInstance();
    engine::Text& title = Label(canvas, "Title", {190, 50, 520, 110}, texts.StatScene(), 68, colour::kInk);
    title.font = texts.FontChangeFonction();

    StatSceneManager& manager = world.CreateObject("StatScene").AddComponent<StatSceneManager>();
    CharacterScript& characters = world.CreateObject("CharacterScript").AddComponent<CharacterScript>();
    // The two managers need each other, so both are created first and linked before any button
    // that calls them is built.
    manager.characterScript = &characters;
    characters.statSceneManager = &manager;

    manager.ManastoneDisplayer = &AddManastonePurse(world, canvas);

    BuildTiles(canvas, characters);
    BuildPanel(world, canvas, manager);
    // Finds the panel by the name that BuildPanel gave it. It has to run after BuildPanel, and the
    // two names have to match, since the result is dereferenced at once.
    BuildEquipButton(*canvas.FindChild("Detail"), manager, characters);
    if (DeveloperMode::enabled) BuildDeveloperControls(canvas, manager, characters);
    AddBackButton(world, canvas, "StartingScene");
    // Added after the panel and the back button, so that the popups lie in front of both.
    BuildPopups(canvas, manager);
    AddCurtains(world);
}

}  // namespace sandtown
