// The second tutorial's practice board: sixteen covered cells that the two exercises reveal,
// the wizard's cell first and then the rest of the village.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace sandtown {

class TutoSandManager : public engine::Component {
public:
    static constexpr int kWizardCell = 0;
    static constexpr int kNeighbourCell = 1;
    static constexpr int kCells = 16;

    // The cell objects in cell order: each with an image, a TutoEachSand, and below it a
    // highlight with an animator and an image.
    std::vector<engine::Ref<engine::Object>> sands;

    // Highlights cell `whichsand`.
    void MakeAnim(int whichsand);
    // The first build: the wizard's cell bursts and opens, and the house beside it with it.
    void Wizard();
    // The second build opens every other cell, each with a burst of the first region's sand.
    void Finish();

private:
    void Reveal(int cell);
};

}  // namespace sandtown
