// The chapter choice: the opened regions, the equipped character, and the way to its villages.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "menus/character_summary.h"

namespace sandtown {

class ChooseChapterManager : public engine::Component {
public:
    std::array<engine::Ref<engine::Object>, 6> ChapterBlocks;      // by chapter - 1
    std::array<engine::Ref<engine::Object>, 6> ChapterBlocksAnim;  // their highlights
    engine::Ref<engine::Object> GoStageSceneObj;
    CharacterSummary summary;
    engine::Ref<engine::Text> chpName;
    engine::Ref<engine::Text> explain;

    // Chapter block i, 1 to 6.
    void ChooseChapter(int i);
    // The go-to-villages button.
    void StartGame();

protected:
    void Start() override;
};

}  // namespace sandtown
