/*
 * Adapts the chapter scenes to the StageBoard interface. It finds the generator component that
 * belongs to a chapter, counts that generator's free cells and streams, and reads the chosen item
 * boosts through the BuffManager. The board object holds no state of its own, so one shared
 * instance serves all callers.
 */
#include "board/play/chapter_stage_board.h"

#include "board/generation/mana_manager.h"
#include "board/play/buff_manager.h"

namespace sandtown {
namespace {

class ChapterBoard final : public StageBoard {
public:
    std::optional<engine::Ref<ManaManager>> GeneratorOfChapter(const engine::Object& manaObject,
                                                              int chapter) const override {
        switch (chapter) {
            case 1: return manaObject.GetComponent<Chapter1ManaManager>();
            case 2: return manaObject.GetComponent<Chapter2ManaManager>();
            case 3: return manaObject.GetComponent<Chapter3ManaManager>();
            case 4: return manaObject.GetComponent<Chapter4ManaManager>();
            case 5: return manaObject.GetComponent<Chapter5ManaManager>();
            case 6: return manaObject.GetComponent<Chapter6ManaManager>();
            // An empty optional means the chapter number is outside 1 to 6, which is separate from
            // what a component lookup yields.
            default: return std::nullopt;
        }
    }

    // Free cells come first, then streams. The generator is dereferenced unchecked, so the
    // reference must be set.
    Counts Count(const engine::Ref<ManaManager>& generator) const override {
        IManaMother& board = *generator;
        return {static_cast<int>(board.Pool2Return().size()), static_cast<int>(board.StartingNumberReturn().size())};
    }

    ItemBoosts ChosenItemBoosts() const override {
        BuffManager& boosts = BuffManager::LoadInstance();
        // Capitalism first, then Rangers Assemble; the advert boost is not part of this result.
        return {boosts.ItemScrollUse() == 1, boosts.ItemRangerUse() == 1};
    }
};

}  // namespace

const StageBoard& ChapterStageBoard() {
    static const ChapterBoard board;
    return board;
}

}  // namespace sandtown
