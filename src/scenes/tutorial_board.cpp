// The second tutorial's practice village: a four by four board of the first region, every
// cell a house (the first one with the wizard in it) under a sand cover, and the two buttons
// that a real board sends its crews with.
#include <string>

#include "engine/ui.h"
#include "scenes/picture_names.h"
#include "scenes/tutorial_parts.h"
#include "scenes/ui_builders.h"
#include "story/tuto_each_sand.h"
#include "story/tuto_sand_manager.h"

namespace sandtown::tutorial_parts {
namespace {

using namespace layout;

constexpr int kSide = 4;
constexpr float kCell = 145.0f;
constexpr engine::Vec2 kBoardOrigin{250.0f, 80.0f};

Rect CellRect(int n) {
    return {kBoardOrigin.x + kCell * static_cast<float>(n % kSide), kBoardOrigin.y + kCell * static_cast<float>(n / kSide),
            kCell, kCell};
}

// A village that hides no stream: the wizard's house first, then houses of every kind.
std::string CellPicture(int n) {
    if (n == TutoSandManager::kWizardCell) return pictures::kWizard;
    return pictures::House((n * 5 + n / kSide) % 8);
}

// The cover of a cell, with the highlight that pulses while the cell is picked.
Object& Cover(Object& sands, int n) {
    Object& cover = Picture(sands, "Sand (" + std::to_string(n) + ")", CellRect(n), "Sand1").Owner();
    cover.AddComponent<TutoEachSand>();
    engine::Image& highlight = Picture(cover, "Highlight", {0, 0, kCell, kCell}, "SandSelected");
    auto& animator = highlight.Owner().AddComponent<engine::Animator>();
    animator.boolOffClips["Checked"] = engine::AnimationClip::Fade(0.0f, 0.0f, 0.0f);
    engine::AnimationClip picked = engine::AnimationClip::Pulse(1.0f, 0.9f, 0.45f);
    picked.alpha = {1.0f, 0.6f};
    animator.boolClips["Checked"] = picked;
    return cover;
}

void CrewButton(Object& board, const char* name, Rect rect, const char* picture, const char* icon) {
    Object& button = Picture(board, name, rect, picture).Owner();
    Picture(button, "Icon", {(rect.w - 100) / 2, (rect.h - 100) / 2, 100, 100}, icon);
}

}  // namespace

PracticeBoard AddPracticeBoard(Object& layer) {
    Object& board = Picture(layer, "PracticeBoard", {220, 50, 640, 790}, "Panel").Owner();
    board.SetActive(false);
    // The board's children lie in the layer's coordinates, like the guides that point at them.
    Object& cells = board.AddChild("Cells");
    cells.rect = {-board.rect.x, -board.rect.y, 0, 0};
    Object& covers = board.AddChild("Sands");
    covers.rect = cells.rect;
    auto& sands = board.AddComponent<TutoSandManager>();
    PracticeBoard practice{&board, &sands, {}, {550, 680, 280, 130}};
    for (int n = 0; n < TutoSandManager::kCells; ++n) {
        practice.cells[n] = CellRect(n);
        Picture(cells, "Pixel (" + std::to_string(n) + ")", CellRect(n), CellPicture(n));
        sands.sands.push_back(&Cover(covers, n));
    }
    CrewButton(cells, "RangersButton", {250, 680, 280, 130}, "ButtonBlue", "IconRanger");
    CrewButton(cells, "ConstructorsButton", practice.constructors, "ButtonGreen", "IconConstructor");
    return practice;
}

}  // namespace sandtown::tutorial_parts
