/*
 * Handles clicks on one sand block and passes the selection to its chapter's SandScript. The
 * board's first-click and second-click flags decide the order of the calls, and a block that is no
 * longer Unknown ignores clicks.
 */
#include "board/play/each_sand_block.h"

#include "board/play/sand_script.h"
#include "foundation/variable_manager.h"

namespace sandtown {

void EachSandBlock::Awake() {
    ChangeReferenceOfSandLayerManager();
    animator = Owner().GetComponentInChildren<engine::Animator>();
    Selected = false;
    Unknown = true;
}

void EachSandBlock::ChangeReferenceOfSandLayerManager() {
    // The chapter number picks the script; without a SandObject the earlier reference stays.
    if (SandObject) sandLayerManager = SandScriptOfChapter(*SandObject, VariableManager::LoadInstance().NowChapter());
}

void EachSandBlock::SelectAfresh() {
    SandScript& board = *sandLayerManager;
    board.NowCheckedObjChange(Owner());
    board.EachClickFonction();
    Selected = true;
    animator->SetBool("Checked", true);
    board.EachClickFonction2();
}

void EachSandBlock::Clicked() {
    SandScript& board = *sandLayerManager;
    if (board.FirstClickReturn() && Unknown) {
        board.FirstClickChange(false);
        SelectAfresh();
    } else if (!board.SecondClickReturn()) {
        if (!Unknown) return;
        Selected = true;
        // Runs before NowCheckedObjChange, while the board still holds the previous block;
        // SelectAfresh registers this block first instead.
        board.EachClickFonction();  // releases the previous selection, if there is one
        animator->SetBool("Checked", true);
        board.NowCheckedObjChange(Owner());
        board.EachClickFonction2();
    } else {
        // Checked before the flag is cleared, so clicking a known block does not use up the second
        // click.
        if (!Unknown) return;
        board.SecondClickChange(false);
        SelectAfresh();
    }
}

void EachSandBlock::MakeKnown() {
    Unknown = false;
    // Alpha 0 makes the images invisible while the object itself stays active.
    const engine::Color gone{1.0f, 1.0f, 1.0f, 0.0f};
    if (auto* image = Owner().GetComponent<engine::Image>()) image->color = gone;
    if (auto* image = Owner().GetComponentInChildren<engine::Image>()) image->color = gone;
}

}  // namespace sandtown
