// One cell of the second tutorial's practice board: a sand cover with a highlight below it.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class TutoEachSand : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;  // the first in the cell's tree, taken at start

    // Highlights the cell, as a tap selects a cover on a real board.
    void clicked();

protected:
    void Start() override;
};

}  // namespace sandtown
