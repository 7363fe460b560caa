/*
 * Builds a playable chapter as a tree of objects and connects the components that run it.
 * BuildChapterScene looks up the chapter's board table, and the helpers above it each build one
 * layer or panel from that table and store references in the managers that will use them. Cells,
 * covers and memo marks are three layers over the same square, created in cell order so that one
 * number finds the same place in each. Creation order matters twice: the stored chapter must be
 * settled before the covers exist, and later children of the canvas lie in front of earlier ones.
 */
#include "scenes/chapter_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/generation/mana_manager.h"
#include "board/generation/sprite_tank.h"
#include "board/play/chapter_stage_board.h"
#include "board/play/each_sand_block.h"
#include "board/play/little_popup_in_game.h"
#include "board/play/memo_screen_manager.h"
#include "board/play/particle_manager.h"
#include "board/play/pause_game.h"
#include "board/play/player_manager.h"
#include "board/play/plus_button_manager.h"
#include "board/play/sand_script.h"
#include "board/play/reward_manager.h"
#include "board/play/ui_manager.h"
#include "engine/ui.h"
#include "foundation/variable_manager.h"
#include "scenes/common.h"
#include "scenes/help_bubbles.h"
#include "scenes/pause_screen.h"
#include "scenes/picture_names.h"
#include "scenes/result_panel.h"
#include "scenes/stage_info_panel.h"
#include "scenes/ui_builders.h"

namespace sandtown {
namespace {

using engine::Color;
using namespace layout;

// The board fills a 1000 x 1000 square in the middle of the canvas.
constexpr Rect kBoardArea{40.0f, 460.0f, 1000.0f, 1000.0f};
// The corner buttons end at x 190 and begin at x 890, so the top bar, from 210 to 870, keeps a gap
// of 20 on both sides.
constexpr Rect kPauseButton{30.0f, 36.0f, 160.0f, 160.0f};
constexpr Rect kInfoButton{890.0f, 36.0f, 160.0f, 160.0f};

// The picture of a mana-stone cell: its piece of the stone it belongs to.
std::string StonePicture(const ChapterBoardTable& table, int chapter, int cell) {
    // The position in stoneCells serves as the piece number for chapter 2, so the order of that
    // list decides which part of the stone a cell shows. A cell outside the list would give the
    // list's size as its index, so callers check IsStone first.
    const auto& stones = table.stoneCells;
    const int index = static_cast<int>(std::find(stones.begin(), stones.end(), cell) - stones.begin());
    switch (chapter) {
        case 2: return "StoneQuad4_" + std::to_string(index);  // one 4 x 4 stone, listed row by row
        case 3:
        case 5: return pictures::kSingleStoneCover;
        default: {
            // 2 x 2 stones, each starting on an even row and column.
            const int row = (cell / table.width) % 2, column = (cell % table.width) % 2;
            // Pieces count 0 and 1 along the top, 2 and 3 along the bottom. On a board 10 wide,
            // cell 13 is at row 1, column 3, so it gets 1 * 2 + 1 = piece 3.
            return pictures::StoneCover(row * 2 + column);
        }
    }
}

bool IsStone(const ChapterBoardTable& table, int cell) {
    return std::find(table.stoneCells.begin(), table.stoneCells.end(), cell) != table.stoneCells.end();
}

// The rectangle is relative to a parent that itself sits at kBoardArea, as the board, the sand
// grid and the memo layer do, which keeps the three aligned. On a board 10 wide a cell is 100
// across, and cell 23 lands at x 300, y 200. The row division has to stay in integers, or cells
// would slide down along their row.
Rect CellRect(const ChapterBoardTable& table, int n) {
    const float size = kBoardArea.w / static_cast<float>(table.width);
    return {size * static_cast<float>(n % table.width), size * static_cast<float>(n / table.width), size, size};
}

// Loads the picture lists by piece number, so index i in a list is piece i of its set. The red
// lists use the same sets and counts as the blue ones, with the broken flag on.
void FillSpriteTank(SpriteTank& tank, int chapter) {
    auto pieces = [](bool broken, const char* set, int count) {
        std::vector<engine::Sprite> sprites;
        for (int i = 0; i < count; ++i) sprites.push_back({pictures::StreamPiece(broken, set, i)});
        return sprites;
    };
    tank.BlueTop = pieces(false, "Top", 6);
    tank.BlueMid = pieces(false, "Mid", 12);
    tank.BlueBot = pieces(false, "Bot", 10);
    tank.RedTop = pieces(true, "Top", 6);
    tank.RedMid = pieces(true, "Mid", 12);
    tank.RedBot = pieces(true, "Bot", 10);
    for (int i = 0; i < 8; ++i) tank.House.push_back({pictures::House(i)});
    tank.Monster = {pictures::kMonster};
    tank.Wizard = {pictures::kWizard};
    // Chapter 5 gets a list with one picture. The other chapters get four, in the piece order that
    // StonePicture uses for 2 x 2 stones, so code that indexes this list must allow for both
    // lengths.
    if (chapter == 5) {
        tank.ManaStone = {{pictures::kSingleStoneCover}};
    } else {
        for (int piece = 0; piece < 4; ++piece) tank.ManaStone.push_back({pictures::StoneCover(piece)});
    }
}

// Returns the generator through its base class, so the scene can wire it without knowing the
// chapter. A number outside 1 to 5 falls through to the chapter 6 generator.
ManaManager& AddGeneratorOfChapter(Object& object, int chapter) {
    switch (chapter) {
        case 1: return object.AddComponent<Chapter1ManaManager>();
        case 2: return object.AddComponent<Chapter2ManaManager>();
        case 3: return object.AddComponent<Chapter3ManaManager>();
        case 4: return object.AddComponent<Chapter4ManaManager>();
        case 5: return object.AddComponent<Chapter5ManaManager>();
        default: return object.AddComponent<Chapter6ManaManager>();
    }
}

// Follows the same mapping as AddGeneratorOfChapter, including the fallback to chapter 6. The two
// switches must change together, because the board and the generator of a scene are chosen from
// the same number.
SandScript& AddSandScriptOfChapter(Object& object, int chapter) {
    switch (chapter) {
        case 1: return object.AddComponent<Chapter1SandScript>();
        case 2: return object.AddComponent<Chapter2SandScript>();
        case 3: return object.AddComponent<Chapter3SandScript>();
        case 4: return object.AddComponent<Chapter4SandScript>();
        case 5: return object.AddComponent<Chapter5SandScript>();
        default: return object.AddComponent<Chapter6SandScript>();
    }
}

// The board cells: "Pixel (" is seven characters, and the cell number sits between it and ")".
CellList BuildCells(Object& canvas, const ChapterBoardTable& table, int chapter) {
    Object& board = canvas.AddChild("Board");
    board.rect = kBoardArea;
    CellList cells;
    for (int n = 0; n < table.Cells(); ++n) {
        Object& cell = board.AddChild("Pixel (" + std::to_string(n) + ")");
        // Each cell starts with this tag, mana-stone cells included, so at this point the tag does
        // not tell what a cell holds.
        cell.SetTag("House");
        cell.rect = CellRect(table, n);
        auto& image = cell.AddComponent<engine::Image>();
        image.sprite = {IsStone(table, n) ? StonePicture(table, chapter, n) : pictures::kGround};
        // The cells are only looked at; taps belong to the covers in front of them.
        image.raycastTarget = false;
        cell.AddComponent<EachPixel>();
        // Appended in number order, so cells[n] is cell n. The generator receives the list in this
        // order.
        cells.push_back(&cell);
    }
    return cells;
}

// The covers: a sand block per cell, tapped to select, with its selection highlight.
std::vector<engine::Ref<Object>> BuildCovers(Object& sandGrid, const ChapterBoardTable& table, int chapter,
                                             Object& sandObject) {
    std::vector<engine::Ref<Object>> covers;
    const std::string sand = "Sand" + std::to_string(chapter);
    for (int n = 0; n < table.Cells(); ++n) {
        // The mana stones of chapters 2 and 3 keep their own pictures on the cover.
        const bool stone = IsStone(table, n);
        const std::string picture = stone && (chapter == 2 || chapter == 3) ? StonePicture(table, chapter, n) : sand;
        engine::Button& button = Tappable(sandGrid, "Sand (" + std::to_string(n) + ")", CellRect(table, n), picture);
        Object& cover = button.Owner();
        auto& block = cover.AddComponent<EachSandBlock>();
        block.SandObject = &sandObject;
        // The handler outlives this loop pass, so it captures its own copy of the reference
        // instead of the local variable.
        engine::Ref<EachSandBlock> tapped = &block;
        button.AddListener([tapped] { tapped->Clicked(); });

        // The highlight is a child of the cover, so its rectangle starts at 0, 0 and takes the
        // cover's size.
        engine::Image& highlight = Picture(cover, "Highlight", {0, 0, cover.rect.w, cover.rect.h}, "SandSelected");
        auto& animator = highlight.Owner().AddComponent<engine::Animator>();
        // The off clip holds the alpha at 0 with no duration, so an unselected cover shows no
        // highlight and deselecting does not fade. The on clip pulses the size between 1 and 0.94,
        // and the next line adds an alpha swing between 1 and 0.7.
        animator.boolOffClips["Checked"] = engine::AnimationClip::Fade(0.0f, 0.0f, 0.0f);
        animator.boolClips["Checked"] = engine::AnimationClip::Pulse(1.0f, 0.94f, 0.5f);
        animator.boolClips["Checked"].alpha = {1.0f, 0.7f};
        // Covers keep cell order too, so Sands[n] lies over cell n.
        covers.push_back(&cover);
    }
    return covers;
}

// The counters of the head-up display, in a row under the top bar, each with the help bubble
// that its tap opens.
constexpr Rect kCounters{40, 225, 1000, 190};
// Tiles start 255 apart, which leaves 20 between them, and the last one ends at 765 + 235 = 1000,
// the full width of the row.
constexpr float kCounterWidth = 235.0f;
// The bubble number is both what a tap passes to the popup and the slot that CounterBubbles fills
// for the tile.
struct CounterTile {
    const char* name;
    float x;
    const char* icon;
    int bubble;
};
// Bubble numbers do not follow the order on screen: the first tile opens bubble 1 and the second
// bubble 0. BuildHud picks tiles by position in this table, so reordering the rows means changing
// the indices there as well.
constexpr CounterTile kCounterTiles[4] = {
    {"ManaStreams", 0, "IconMana", 1}, {"Houses", 255, "IconHouse", 0},
    {"Monsters", 510, "IconMonster", 3}, {"Rangers", 765, "IconRanger", 2},
};

// One counter of the head-up display: a tile with an icon and a number.
engine::Text& Counter(Object& row, const CounterTile& counter, LittlePopupInGame& help) {
    // The tap handler keeps copies of the reference and the number, since both locals are gone by
    // the time a tap comes.
    engine::Ref<LittlePopupInGame> helping = &help;
    const int bubble = counter.bubble;
    Object& tile = Tappable(row, counter.name, {counter.x, 0, kCounterWidth, 190}, "Panel",
                            [helping, bubble] { helping->PopOnClicker(bubble); })
                       .Owner();
    Picture(tile, "Icon", {16, 47, 96, 96}, counter.icon);
    return Label(tile, "Value", {110, 30, 115, 130}, "0", 62, colour::kInk);
}

// The counters' bubbles by bubble number, each under its tile.
std::vector<BubblePlace> CounterBubbles(LittlePopupInGame& help) {
    // Ordered by bubble number, not by tile: house, mana, ranger, monster. This order has to agree
    // with the bubble column of kCounterTiles.
    engine::Ref<engine::Text>* captions[4] = {&help.housetxt, &help.manatxt, &help.rangertxt, &help.monstertxt};
    // Slots are written by bubble number, so the table must use each of 0 to 3 once. The Monsters
    // tile, third in the row, fills slot 3 with a bubble under x 40 + 510 = 550 and the monster
    // caption.
    std::vector<BubblePlace> places(4);
    for (const CounterTile& counter : kCounterTiles)
        places[counter.bubble] = {BubbleBelow({kCounters.x + counter.x, kCounters.y, kCounterWidth, kCounters.h}, 320),
                                  captions[counter.bubble]};
    return places;
}

void BuildHud(engine::World& world, Object& canvas, UIManager& hud, LittlePopupInGame& help) {
    // The pause button takes the top-left corner (kPauseButton), the info button the top-right.
    Object& top = Picture(canvas, "TopBar", {210, 36, 660, 160}, "Panel").Owner();
    engine::Text& phase = Label(top, "Phase", {20, 20, 320, 120}, "", 46, colour::kInk, engine::Text::Align::Left);
    phase.wrap = false;  // one line, drawn smaller when the marathon's houses run long
    engine::Text& quality = Label(top, "Quality", {345, 12, 130, 50}, "", 34, colour::kInk);
    engine::Text& grade = Label(top, "TownLevel", {345, 58, 130, 90}, "1", 72, colour::kInk);
    grade.font = layout::Font(world, "English");
    Object& bar = Picture(top, "QualityBarBack", {485, 55, 150, 50}, "BarBack").Owner();
    engine::Image& fill = Picture(bar, "QualityBar", {0, 0, 150, 50}, "BarFill");
    // Horizontal fill lets the bar show a part of its width without resizing the picture.
    fill.fill = engine::Image::Fill::Horizontal;

    Object& counters = canvas.AddChild("Counters");
    counters.rect = kCounters;
    // The indices 0 to 3 tie these displays to the rows of kCounterTiles.
    hud.ManaStreamDisplayer = &Counter(counters, kCounterTiles[0], help);
    hud.HouseDisplayer = &Counter(counters, kCounterTiles[1], help);
    hud.MonsterDisplayer = &Counter(counters, kCounterTiles[2], help);
    hud.RangerCountDisplayer = &Counter(counters, kCounterTiles[3], help);
    for (engine::Text* value : {hud.ManaStreamDisplayer.Get(), hud.HouseDisplayer.Get(), hud.MonsterDisplayer.Get(),
                                hud.RangerCountDisplayer.Get()})
        value->font = layout::Font(world, "English");

    hud.PhaseDisplayer = &phase;
    hud.quality = &quality;
    hud.TownLevelDisplayer = &grade;
    hud.QualityBar = &fill;
}

// An action button: a big tile with an icon, its label, and its two Korean captions.
Object& ActionButton(engine::World& world, Object& row, const char* name, Rect rect, const char* picture,
                     const char* icon, std::function<void()> onClick, engine::Text*& label, UIManager& hud,
                     const char* koreanTitle, const char* koreanLine) {
    engine::Button& button = Tappable(row, name, rect, picture, std::move(onClick));
    Object& object = button.Owner();
    Picture(object, "Icon", {20, 45, 110, 110}, icon);
    // The label goes back through the pointer parameter because the return value is the button's
    // object. It shares its area with the two Korean captions created below, so the label and the
    // captions are meant to be alternatives.
    label = &Label(object, "Label", {135, 10, rect.w - 150, rect.h - 20}, "", 46, colour::kLight);
    const engine::FontRef korean = layout::Font(world, "Korean");
    engine::Text& title = Label(object, "KoreanTitle", {135, 30, rect.w - 150, 80}, koreanTitle, 50, colour::kLight);
    engine::Text& line = Label(object, "KoreanLine", {135, 110, rect.w - 150, 60}, koreanLine, 30, colour::kLight);
    title.font = korean;
    line.font = korean;
    // Both captions are registered with the head-up display, which adds two entries per button and
    // four after BuildActions.
    hud.KoreanTextImg.push_back(&title.Owner());
    hud.KoreanTextImg.push_back(&line.Owner());
    return object;
}

void BuildActions(engine::World& world, Object& canvas, PlayerManager& player, UIManager& hud) {
    Object& actions = canvas.AddChild("Actions");
    actions.rect = {40, 1495, 1000, 210};
    engine::Ref<PlayerManager> acting = &player;
    // ActionButton sets these pointers through its reference parameter, so they may be handed to
    // the head-up display only after both buttons are built.
    engine::Text* rangersLabel = nullptr;
    engine::Text* constructorsLabel = nullptr;
    player.RangersButton = &ActionButton(world, actions, "RangersButton", {0, 0, 485, 210}, "ButtonBlue", "IconRanger",
                                         [acting] { acting->SendRangers(); }, rangersLabel, hud, "조사단 파견",
                                         "물줄기만 찾아냅니다");
    player.ConstructorsButton = &ActionButton(world, actions, "ConstructorsButton", {515, 0, 485, 210}, "ButtonGreen",
                                              "IconConstructor", [acting] { acting->SendConstructors(); },
                                              constructorsLabel, hud, "건설단 파견", "집을 짓고 이웃을 엽니다");
    hud.sendrangers = rangersLabel;
    hud.sendconstructors = constructorsLabel;
}

void BuildMemo(Object& canvas, const ChapterBoardTable& table, MemoScreenManager& memo, Object& sandObject) {
    Object& layer = canvas.AddChild("MemoScreen");
    layer.rect = kBoardArea;
    for (int n = 0; n < table.Cells(); ++n) {
        const Rect cell = CellRect(table, n);
        // An inset of 22 percent on each side leaves a mark 56 percent of the cell wide: on a cell
        // of 100, the mark is 56 across and starts 22 in.
        const float inset = cell.w * 0.22f;
        engine::Image& mark = Picture(layer, "Memo (" + std::to_string(n) + ")",
                                      {cell.x + inset, cell.y + inset, cell.w - 2 * inset, cell.h - 2 * inset},
                                      pictures::MemoShape(0));
        mark.Owner().AddComponent<EachMemo>();
        // MemoPixels follows cell order like the cells and covers, so a mark's index is its cell
        // number.
        memo.MemoPixels.push_back(&mark.Owner());
    }
    for (int i = 0; i < 12; ++i) memo.MemoBlockSprites.push_back({pictures::MemoShape(i)});

    engine::Ref<MemoScreenManager> editing = &memo;
    Tappable(canvas, "MemoButton", {40, 1730, 160, 160}, "ButtonRound", [editing] { editing->MemoModeClicker(); });
    Picture(*canvas.FindChild("MemoButton"), "Icon", {30, 30, 100, 100}, "IconMemo");

    Object& popup = Picture(canvas, "MemoUIPop", {220, 1722, 820, 176}, "Popup").Owner();
    // The popup's own picture takes the taps that fall between its buttons, so they do not reach
    // whatever lies behind it.
    popup.RequireComponent<engine::Image>().raycastTarget = true;
    // Shapes are numbered from 1 for the picture names and the handler, while the arrays start at
    // 0, hence k - 1. The buttons sit at x 20, 138, 256 and 374, and the last ends at 484, short
    // of the colours at 496.
    for (int k = 1; k <= 4; ++k) {
        engine::Button& shape = Tappable(popup, "Shape" + std::to_string(k), {20.0f + 118.0f * (k - 1), 28, 110, 120},
                                         pictures::MemoButton(k), [editing, k] { editing->ChangeMemoBlock(k); });
        memo.Layer3[k - 1] = shape.Owner().GetComponent<engine::Image>();
        memo.FourButtons[k - 1] = {pictures::MemoButton(k)};
    }
    // There is one selected picture for each of the twelve shapes, not one for each of the four
    // buttons; MemoPictureOfShape says which picture belongs to a shape.
    for (int shape = 0; shape < 12; ++shape)
        memo.ButtonSelected[shape] = {pictures::MemoButtonSelected(MemoPictureOfShape(shape))};
    // The swatches take their tints from the manager's own colours, so a button shows the colour
    // whose index it passes to ColorChange.
    const Color colours[3] = {memo.Color1, memo.Color2, memo.Color3};
    for (int c = 0; c < 3; ++c) {
        engine::Button& swatch = Tappable(popup, "Colour" + std::to_string(c + 1), {496.0f + 94.0f * c, 38, 90, 90},
                                          pictures::kMemoColourButton, [editing, c] { editing->ColorChange(c); });
        swatch.Owner().RequireComponent<engine::Image>().color = colours[c];
    }
    memo.Layer2 = &Picture(popup, "Swatch", {780, 28, 24, 120}, "", memo.Color1);
    // Must match the strip created just above, which shows the current colour from the start.
    memo.NowColor = memo.Color1;
    memo.MemoUIPop = &popup;
    memo.MemoScreen = &layer;
    memo.SandObject = &sandObject;
}

void BuildEffects(Object& canvas, PlayerManager& player) {
    // Creates a full-board picture whose clip fades it from opaque to clear in 0.7 seconds. It is
    // left inactive, so it stays out of sight until it is switched on.
    auto flash = [&canvas](const char* name, const char* picture) -> Object& {
        Object& effect = Picture(canvas, name, kBoardArea, picture).Owner();
        effect.AddComponent<engine::Animator>().entryClip = engine::AnimationClip::Fade(1.0f, 0.0f, 0.7f);
        effect.SetActive(false);
        return effect;
    };
    player.LighteningEffectObjRed = &flash("LightningRed", "LightningRed");
    player.LighteningEffectObjBlue = &flash("LightningBlue", "LightningBlue");

    Object& awakening = Picture(canvas, "SuperPowerEffect", {190, 610, 700, 700}, "AwakenEffect").Owner();
    engine::AnimationClip glow = engine::AnimationClip::Pulse(0.85f, 1.1f, 0.8f);
    // Adds an alpha swing to the pulse, so the glow brightens and dims as it grows and shrinks.
    glow.alpha = {0.6f, 1.0f};
    awakening.AddComponent<engine::Animator>().entryClip = glow;
    awakening.SetActive(false);
    player.SuperPowerEffectobj = &awakening;

    // The badge is a banner across the top of the board, with the power's name over it.
    Object& badge = Picture(canvas, "AwakenBadge", {40, 470, 1000, 140}, "PanelDark").Owner();
    Picture(badge, "Star", {20, 10, 120, 120}, "IconStar");
    badge.AddComponent<engine::Animator>().entryClip = engine::AnimationClip::Fade(0.0f, 1.0f, 0.3f);
    badge.SetActive(false);
    player.effbadgeimg = &badge;
    // The text is a child of the canvas and not of the badge, so switching the badge on or off
    // leaves it alone; the two have to be handled separately. Its x of 190 clears the star, which
    // ends at 180.
    engine::Text& text = Label(canvas, "AwakenText", {190, 480, 820, 120}, "", 52, colour::kGold, engine::Text::Align::Left);
    player.effText = &text;
}

}  // namespace

// Expects a chapter that BoardTableOfChapter knows. The steps build from back to front on the
// canvas, and the managers are linked to each other once they exist.
void BuildChapterScene(engine::World& world, int chapter) {
    const ChapterBoardTable& table = BoardTableOfChapter(chapter);

    // First in the scene: its creation call settles the stored chapter before the covers'
    // creation calls read it.
    VariableManager& variables = world.CreateObject("VariableManager").AddComponent<VariableManager>();
    variables.SceneChapter = chapter;

    Object& canvas = world.CreateObject("Canvas");
    // The fixed rectangles in this file assume a canvas of this size.
    canvas.rect = {0.0f, 0.0f, 1080.0f, 1920.0f};
    Picture(canvas, "Background", {0, 0, 1080, 1920}, "Background" + std::to_string(chapter));

    Object& tankObject = world.CreateObject("SpriteTank");
    SpriteTank& tank = tankObject.AddComponent<SpriteTank>();
    FillSpriteTank(tank, chapter);

    // Built before the sand grid, so the covers lie in front of the cells.
    CellList cells = BuildCells(canvas, table, chapter);
    Object& sandObject = world.CreateObject("SandObject");
    SandScript& board = AddSandScriptOfChapter(sandObject, chapter);
    Object& sandGrid = canvas.AddChild("SandGrid");
    sandGrid.rect = kBoardArea;
    sandGrid.SetActive(false);  // the generator shows it once the board is built
    board.Sands = BuildCovers(sandGrid, table, chapter, sandObject);

    Object& manaObject = world.CreateObject("ManaObject");
    ManaManager& generator = AddGeneratorOfChapter(manaObject, chapter);
    generator.spriteTank = &tank;
    // The list is moved out, so `cells` must not be used after this line.
    generator.Pixels = std::move(cells);
    generator.SandGrid = &sandGrid;

    variables.ManaObject = &manaObject;
    variables.stageBoard = &ChapterStageBoard();

    Object& managers = world.CreateObject("Managers");
    UIManager& hud = managers.AddComponent<UIManager>();
    hud.SandObject = &sandObject;
    PlayerManager& player = managers.AddComponent<PlayerManager>();
    player.SandObject = &sandObject;
    MemoScreenManager& memo = managers.AddComponent<MemoScreenManager>();
    managers.AddComponent<ParticleManager>();

    PlusButtonManager& info = managers.AddComponent<PlusButtonManager>();
    // Two separate popups on one object: the first serves the counters, the second the info panel.
    // Each keeps its own captions and bubble numbers, so they must not be swapped in the calls
    // below.
    LittlePopupInGame& hudHelp = managers.AddComponent<LittlePopupInGame>();
    LittlePopupInGame& infoHelp = managers.AddComponent<LittlePopupInGame>();

    BuildHud(world, canvas, hud, hudHelp);
    AddStageInfoButton(canvas, kInfoButton, info);
    // The memo layer comes after the sand grid, so its marks appear on top of the covers, and
    // before the effects, which play over both.
    BuildMemo(canvas, table, memo, sandObject);
    BuildActions(world, canvas, player, hud);
    BuildEffects(canvas, player);

    // The reward manager must exist before the result panel is built, since the panel is wired to
    // it and to the info manager.
    RewardManager& reward = managers.AddComponent<RewardManager>();
    reward.SandGrid = &sandGrid;
    BuildResultPanel(world, canvas, reward, info);
    BuildPauseScreen(world, canvas, kPauseButton, managers.AddComponent<PauseGame>());
    // In front of the pause button, so that an open bubble or panel takes every tap.
    AddHelpBubbles(canvas, "HudHelp", hudHelp, CounterBubbles(hudHelp));
    BuildStageInfoPanel(world, canvas, info, infoHelp);
    AddCurtains(world);

    // The board object was made before the managers because they refer to it, so its own links to
    // them can only be filled in here.
    board.playerManager = &player;
    board.manaManager = &generator;
    board.spriteTank = &tank;
    board.memoScreenManager = &memo;
    // The board and the player share one memo manager, so both work on the same marks.
    player.memoScreenManager = &memo;
}

}  // namespace sandtown
