// The stage choice: a chapter's opened villages and its marathon, the chosen stage's set-up,
// and the fatigue gate before the board.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "menus/character_summary.h"

namespace sandtown {

class ChooseStageManager : public engine::Component {
public:
    ChooseStageManager();

    int selectManastreamCount = 0;
    int selectMonsterCount = 0;
    int selectBaseReward = 0;
    int selectAreaCount = 0;
    float selectExp = 0.0f;
    std::array<int, 48> Incometable{};  // base income of stage 10c + k at 8 (c - 1) + k - 1

    CharacterSummary summary;
    engine::Ref<engine::Text> chapterName, manaLength, mapSize, chapterFatigue;
    std::array<engine::Ref<engine::Object>, 6> Chapters;  // backgrounds, by chapter - 1
    // Per chapter, the nine stage blocks and their highlights, by k - 1.
    std::array<std::array<engine::Ref<engine::Object>, 9>, 6> ChapterBlocks;
    std::array<std::array<engine::Ref<engine::Object>, 9>, 6> ChapterBlocksAnim;
    engine::Ref<engine::Object> GameStartButton;
    engine::Ref<engine::Object> MarathonButton;
    engine::Ref<engine::Text> StageName, Explaination, Explaination2, buffexplanation;

    // Stage block of stage `thisStage`.
    void ClickThisStage(int thisStage);
    // Starts the chosen stage: the fatigue gate, then the board.
    void GoGameScene();

    void DifficultySettingFonction(int thisStage);
    float ExpCalculate(int nowstage);
    int SearchCharacterNumAndLev(int characterfixnum, int nowlevel);

    // The fatigue a stage costs the equipped character: the awakening "Fatigue - 50%" halves
    // it, rounding up.
    static int FatigueCost(int requireFatigue, int superPower);

protected:
    void Start() override;
};

}  // namespace sandtown
