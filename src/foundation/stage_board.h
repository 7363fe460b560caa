// The board of a stage as the stage start of VariableManager sees it. The generators and the
// boost screen live in the board's folders above this one, so the board scene hands its
// VariableManager this view of them (board/play/chapter_stage_board.h) with the board object.
#pragma once

#include <optional>

#include "engine/object.h"
#include "engine/ref.h"

namespace sandtown {

class ManaManager;

class StageBoard {
public:
    // What a built board holds.
    struct Counts {
        int freeCells = 0;  // the houses, the monsters among them
        int streams = 0;
    };
    // The boosts chosen for the stage that spend an item at every area.
    struct ItemBoosts {
        bool capitalism = false;
        bool rangersAssemble = false;
    };

    // The generator of `chapter` (1 to 6) on the board object, empty when it carries none;
    // nothing for any other chapter.
    virtual std::optional<engine::Ref<ManaManager>> GeneratorOfChapter(const engine::Object& manaObject,
                                                                      int chapter) const = 0;
    virtual Counts Count(const engine::Ref<ManaManager>& generator) const = 0;
    virtual ItemBoosts ChosenItemBoosts() const = 0;

protected:
    ~StageBoard() = default;
};

}  // namespace sandtown
