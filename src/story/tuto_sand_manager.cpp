/*
 * Highlights and uncovers the cells of the practice board, with a particle burst for the cells
 * that are built.
 */
#include "story/tuto_sand_manager.h"

#include "board/play/particle_manager.h"
#include "engine/ui.h"
#include "story/tuto_each_sand.h"

namespace sandtown {

void TutoSandManager::MakeAnim(int whichsand) { sands.at(whichsand)->GetComponent<TutoEachSand>()->clicked(); }

void TutoSandManager::Wizard() {
    ParticleManager::LoadInstance().MakeSandParticle(*sands.at(kWizardCell), "wizard");
    Reveal(kWizardCell);
    Reveal(kNeighbourCell);
}

// Cells 0 and 1 are left out because `Wizard` opens them, so this covers cells 2 to 15.
void TutoSandManager::Finish() {
    for (int cell = kNeighbourCell + 1; cell < kCells; ++cell) {
        ParticleManager::LoadInstance().MakeSandParticle(*sands.at(cell), "chapter1");
        Reveal(cell);
    }
}

// The cover turns clear and its highlight goes out, so the cell below shows.
void TutoSandManager::Reveal(int cell) {
    engine::Object& cover = *sands.at(cell);
    const engine::Color gone{1.0f, 1.0f, 1.0f, 0.0f};
    // Only the colour changes: the cover object stays active, and its animator can still take the
    // flag below.
    cover.RequireComponentInChildren<engine::Image>().color = gone;
    cover.GetComponentInChildren<engine::Animator>()->SetBool("Checked", false);
}

}  // namespace sandtown
