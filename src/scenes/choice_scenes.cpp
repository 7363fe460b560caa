// The chapter choice and the stage choice.
#include <string>

#include "engine/ui.h"
#include "foundation/language_manager.h"
#include "menus/choose_chapter_manager.h"
#include "menus/choose_stage_manager.h"
#include "menus/crown_manager.h"
#include "scenes/character_panel.h"
#include "scenes/common.h"
#include "scenes/menu_scenes.h"
#include "scenes/stage_popups.h"
#include "scenes/ui_builders.h"

namespace sandtown {

using namespace layout;

// The manager is created before the widgets because the character panel fills its summary and
// every chapter button calls back into it. Chapter numbers run from 1 to 6 in names and callbacks,
// but the manager's arrays are filled from slot 0.
void BuildChapterChoiceScene(engine::World& world) {
    Object& canvas = AddCanvas(world, "BackgroundMenu");
    auto& manager = world.CreateObject("ChooseChapter").AddComponent<ChooseChapterManager>();
    engine::Ref<ChooseChapterManager> choosing = &manager;
    BuildCharacterPanel(world, canvas, manager.summary);

    LanguageManager& texts = LanguageManager::LoadInstance();
    for (int c = 1; c <= 6; ++c) {
        // Two columns and three rows, filled row by row. Chapter 4 has column 3 % 2 = 1 and row 3
        // / 2 = 1, so it lands at x = 560, y = 890.
        const float x = 60.0f + 500.0f * ((c - 1) % 2), y = 560.0f + 330.0f * ((c - 1) / 2);
        engine::Button& block = Tappable(canvas, "Chapter" + std::to_string(c), {x, y, 460, 300},
                                         "ChapterBlock" + std::to_string(c), [choosing, c] { choosing->ChooseChapter(c); });
        Object& plate = Picture(block.Owner(), "Plate", {20, 220, 420, 70}, "PanelDark").Owner();
        engine::Text& name = Label(plate, "Name", {10, 5, 400, 60}, texts.ChapterName(c), 40, colour::kLight);
        // The name is in the player's language, so it needs the font that goes with that language.
        name.font = texts.FontChangeFonction();
        manager.ChapterBlocks[c - 1] = &block.Owner();
        // The highlight reaches 12 pixels past the block on each side, so 460 by 300 becomes 484
        // by 324. These numbers must follow any change to the block's size.
        manager.ChapterBlocksAnim[c - 1] = &Picture(block.Owner(), "Highlight", {-12, -12, 484, 324}, "Highlight").Owner();
    }
    Object& info = Picture(canvas, "Info", {40, 1560, 1000, 220}, "Panel").Owner();
    manager.chpName = &Label(info, "ChapterName", {30, 15, 940, 80}, "", 52, colour::kInk);
    manager.explain = &Label(info, "Explain", {30, 95, 940, 110}, "", 40, colour::kInk);
    engine::Button& go = Tappable(canvas, "GoStages", {290, 1795, 500, 115}, "ButtonGreen", [choosing] { choosing->StartGame(); });
    Picture(go.Owner(), "Icon", {205, 12, 90, 90}, "IconPlay");
    manager.GoStageSceneObj = &go.Owner();
    AddBackButton(world, canvas, "StartingScene");
    // This also creates the SceneManage that the back button looks up. The lookup happens at the
    // tap, so the button can be made first.
    AddCurtains(world);
}

namespace {

// Puts nine tiles on one chapter's background and registers each under [chapter - 1][k - 1] with
// the manager. Tiles 1 to 8 are numbered stages that also get a crown slot. Tile 9 is the
// marathon: it has no EachStageCrown, and nothing is written to crowns.cpt for it.
void BuildStageBlocks(engine::World& world, Object& background, int chapter, ChooseStageManager& manager,
                      CrownManager& crowns) {
    engine::Ref<ChooseStageManager> choosing = &manager;
    for (int k = 1; k <= 9; ++k) {
        // Three columns and three rows. Tile 6 has column 5 % 3 = 2 and row 5 / 3 = 1, so it lands
        // at x = 715, y = 930.
        const float x = 75.0f + 320.0f * ((k - 1) % 3), y = 640.0f + 290.0f * ((k - 1) / 3);
        // Chapter and tile are packed into one number: tile 7 of chapter 3 is stage 37. This stays
        // unambiguous because k never passes 9.
        const int stage = 10 * chapter + k;
        engine::Button& block = Tappable(background, "Stage" + std::to_string(k), {x, y, 290, 260}, "StageBlock",
                                         [choosing, stage] { choosing->ClickThisStage(stage); });
        Object& tile = block.Owner();
        if (k == 9) {
            Picture(tile, "Marathon", {85, 40, 120, 120}, "IconStar");
        } else {
            Label(tile, "Number", {15, 10, 80, 80}, std::to_string(k), 56, colour::kInk).font = layout::Font(world, "English");
            auto& slot = tile.AddComponent<EachStageCrown>();
            // House and crown both start with the CrownEmpty sprite. The slot keeps hold of the
            // two pictures, so they can be reached through crowns.cpt.
            slot.thisHouse = &Picture(tile, "House", {80, 60, 150, 150}, "CrownEmpty");
            slot.thisCrown = &Picture(tile, "Crown", {190, 10, 90, 90}, "CrownEmpty");
            crowns.cpt[chapter - 1][k - 1] = &slot;
        }
        manager.ChapterBlocks[chapter - 1][k - 1] = &tile;
        manager.ChapterBlocksAnim[chapter - 1][k - 1] = &Picture(tile, "Highlight", {-12, -12, 314, 284}, "Highlight").Owner();
    }
}

}  // namespace

// Stacks six full-screen backgrounds on one canvas, one per chapter, each carrying its own tiles.
// All six are left active here and handed to the manager through Chapters. The header, facts, info
// panel and buttons exist once and serve every chapter.
void BuildStageChoiceScene(engine::World& world) {
    Object& canvas = world.CreateObject("Canvas");
    canvas.rect = engine::kCanvas;
    auto& manager = world.CreateObject("ChooseStage").AddComponent<ChooseStageManager>();
    auto& crowns = world.CreateObject("CrownManager").AddComponent<CrownManager>();
    crowns.Empty = {"CrownEmpty"};
    crowns.Crown = {"Crown"};
    for (int c = 1; c <= 6; ++c) {
        // Chapters count from 1 in these names but the pictures from 0: the first house of chapter
        // 2 is StageHouse2_0, stored in chpHouses[1][0].
        for (int i = 0; i < 3; ++i) crowns.chpHouses[c - 1][i] = {"StageHouse" + std::to_string(c) + "_" + std::to_string(i)};
        Object& background = Picture(canvas, "Chapter" + std::to_string(c), engine::kCanvas, "Background" + std::to_string(c)).Owner();
        manager.Chapters[c - 1] = &background;
        BuildStageBlocks(world, background, c, manager, crowns);
    }
    // Added after the loop so that the panel lies in front of the backgrounds; built earlier, it
    // would be covered by them.
    BuildCharacterPanel(world, canvas, manager.summary);

    Object& header = Picture(canvas, "Header", {180, 40, 870, 130}, "Panel").Owner();
    manager.chapterName = &Label(header, "ChapterName", {20, 10, 830, 110}, "", 56, colour::kInk);
    // Three facts on one line each, drawn smaller rather than wrapped where a language runs long.
    Object& facts = Picture(canvas, "Facts", {40, 535, 1000, 90}, "PanelDark").Owner();
    manager.manaLength = &Label(facts, "ManaLength", {10, 10, 380, 70}, "", 32, colour::kLight);
    manager.mapSize = &Label(facts, "MapSize", {400, 10, 340, 70}, "", 32, colour::kLight);
    manager.chapterFatigue = &Label(facts, "Fatigue", {750, 10, 240, 70}, "", 32, colour::kLight);
    for (engine::Text* fact : {manager.manaLength.Get(), manager.mapSize.Get(), manager.chapterFatigue.Get()}) fact->wrap = false;

    Object& info = Picture(canvas, "Info", {40, 1520, 1000, 260}, "Panel").Owner();
    manager.StageName = &Label(info, "StageName", {30, 10, 940, 70}, "", 46, colour::kInk);
    manager.Explaination = &Label(info, "Explaination", {30, 80, 440, 170}, "", 34, colour::kInk, engine::Text::Align::Left);
    manager.Explaination2 = &Label(info, "Explaination2", {490, 80, 480, 170}, "", 34, colour::kInk, engine::Text::Align::Left);

    // This button and the marathon button below take the same rectangle, so a change to the place
    // or size of one has to be made to the other. Neither is given a tap action on these lines;
    // the manager receives both objects.
    engine::Button& start = Tappable(canvas, "GameStartButton", {620, 1795, 420, 115}, "ButtonGreen");
    Picture(start.Owner(), "Icon", {165, 12, 90, 90}, "IconPlay");
    manager.GameStartButton = &start.Owner();
    engine::Button& marathon = Tappable(canvas, "MarathonButton", {620, 1795, 420, 115}, "ButtonRed");
    Picture(marathon.Owner(), "Icon", {165, 12, 90, 90}, "IconStar");
    manager.MarathonButton = &marathon.Owner();
    AddBackButton(world, canvas, "ChooseChapterScene");
    // Both calls get the canvas once the tiles and buttons are on it, so what they add to it lies
    // in front. They also get the manager with its button fields already set.
    BuildBoostScreen(world, canvas, manager);
    BuildMarathonPopup(world, canvas, manager);
    AddCurtains(world);
}

}  // namespace sandtown
