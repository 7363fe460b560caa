#include "scenes/chapter_scene.h"

#include <algorithm>
#include <string>

#include "board/generation/mana_manager.h"
#include "board/generation/sprite_tank.h"
#include "engine/ui.h"
#include "foundation/variable_manager.h"
#include "scenes/picture_names.h"

namespace sandtown {
namespace {

// The board fills a 1000 x 1000 square in the middle of the canvas.
constexpr engine::Rect kBoardArea{40.0f, 460.0f, 1000.0f, 1000.0f};

// The picture of a mana-stone cell: its piece of the stone it belongs to.
std::string StonePicture(const ChapterBoardTable& table, int chapter, int cell) {
    const auto& stones = table.stoneCells;
    const int index = static_cast<int>(std::find(stones.begin(), stones.end(), cell) - stones.begin());
    switch (chapter) {
        case 2: return "StoneQuad4_" + std::to_string(index);  // one 4 x 4 stone, listed row by row
        case 3:
        case 5: return pictures::kSingleStoneCover;
        case 4: {
            // Four 2 x 2 stones listed row by row across the board.
            const int row = (cell / table.width) % 2, column = (cell % table.width) % 2;
            return pictures::StoneCover(row * 2 + column);
        }
        default: return pictures::StoneCover(index % 4);  // listed stone by stone
    }
}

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
    if (chapter == 5) {
        tank.ManaStone = {{pictures::kSingleStoneCover}};
    } else {
        for (int piece = 0; piece < 4; ++piece) tank.ManaStone.push_back({pictures::StoneCover(piece)});
    }
}

ManaManager& AddGeneratorOfChapter(engine::Object& object, int chapter) {
    switch (chapter) {
        case 1: return object.AddComponent<Chapter1ManaManager>();
        case 2: return object.AddComponent<Chapter2ManaManager>();
        case 3: return object.AddComponent<Chapter3ManaManager>();
        case 4: return object.AddComponent<Chapter4ManaManager>();
        case 5: return object.AddComponent<Chapter5ManaManager>();
        default: return object.AddComponent<Chapter6ManaManager>();
    }
}

}  // namespace

void BuildChapterScene(engine::World& world, int chapter) {
    const ChapterBoardTable& table = BoardTableOfChapter(chapter);
    const float cellSize = kBoardArea.w / static_cast<float>(table.width);

    engine::Object& canvas = world.CreateObject("Canvas");
    canvas.rect = {0.0f, 0.0f, 1080.0f, 1920.0f};

    engine::Object& board = canvas.AddChild("Board");
    board.rect = kBoardArea;
    std::vector<engine::Ref<engine::Object>> cells;
    for (int n = 0; n < table.Cells(); ++n) {
        // "Pixel (" is seven characters: the cell number sits between it and the ")".
        engine::Object& cell = board.AddChild("Pixel (" + std::to_string(n) + ")");
        cell.SetTag("House");
        cell.rect = {cellSize * static_cast<float>(n % table.width), cellSize * static_cast<float>(n / table.width),
                     cellSize, cellSize};
        const bool stone = std::find(table.stoneCells.begin(), table.stoneCells.end(), n) != table.stoneCells.end();
        cell.AddComponent<engine::Image>().sprite = {stone ? StonePicture(table, chapter, n) : pictures::kGround};
        cell.AddComponent<EachPixel>();
        cells.push_back(&cell);
    }

    engine::Object& sandGrid = canvas.AddChild("SandGrid");
    sandGrid.rect = kBoardArea;
    sandGrid.SetActive(false);

    engine::Object& tankObject = world.CreateObject("SpriteTank");
    SpriteTank& tank = tankObject.AddComponent<SpriteTank>();
    FillSpriteTank(tank, chapter);

    world.CreateObject("VariableManager").AddComponent<VariableManager>();

    engine::Object& manaObject = world.CreateObject("ManaObject");
    ManaManager& generator = AddGeneratorOfChapter(manaObject, chapter);
    generator.spriteTank = &tank;
    generator.Pixels = std::move(cells);
    generator.SandGrid = &sandGrid;
}

}  // namespace sandtown
