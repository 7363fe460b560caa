/*
 * Fills the stage screen for the current chapter, turns a click on a block into the numbers of
 * that stage, and takes the fatigue before the board scene loads. ClickThisStage calls
 * DifficultySettingFonction, which writes the setup to VariableManager and reads it back into the
 * select fields that the labels show. VariableManager also keeps the price that GoGameScene reads
 * later, so a stage must be clicked first. A stage is coded as 10 * chapter + k, with k 1 to 8 for
 * the villages and 9 for the marathon.
 */
#include "menus/choose_stage_manager.h"

#include "board/play/marathon_manager.h"
#include "engine/log.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/saturating.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "foundation/variable_manager.h"
#include "menus/stage_tables.h"

namespace sandtown {
ChooseStageManager::ChooseStageManager() {
    // Stage 34 lands at 8 * 2 + 4 - 1 = 19 and stage 68 at the last index, 47. The marathon has no
    // slot: stage 19 would give index 8, which belongs to stage 21.
    for (int chapter = 1; chapter <= 6; ++chapter)
        for (int k = 1; k <= 8; ++k) Incometable[8 * (chapter - 1) + k - 1] = IncomeOfStage(10 * chapter + k);
}

void ChooseStageManager::Start() {
    // A marathon ends before this screen can start another one or a normal stage.
    MarathonManager::LoadInstance().ResettingStat();

    VariableManager& variables = VariableManager::LoadInstance();
    LanguageManager& texts = LanguageManager::LoadInstance();
    const int chapter = variables.NowChapter();
    for (auto& background : Chapters) background->SetActive(false);
    // Outside 1 to 6 no background or block is touched, as chapter - 1 would leave the arrays; the
    // labels below are still filled.
    if (chapter >= 1 && chapter <= 6) {
        Chapters[chapter - 1]->SetActive(true);
        for (int k = 1; k <= 9; ++k) {
            ChapterBlocks[chapter - 1][k - 1]->SetActive(variables.StageBoolLoad(10 * chapter + k));
            ChapterBlocksAnim[chapter - 1][k - 1]->SetActive(false);
        }
    }
    summary.Show();
    chapterName->font = texts.FontChangeFonction();
    chapterName->text = texts.ChapterName(chapter);
    StageName->text.clear();
    Explaination2->text.clear();
    Explaination->font = texts.FontChangeFonction();
    Explaination->fontSize = 34;
    Explaination->text = texts.ChooseStageFirst();
    for (engine::Text* label : {manaLength.Get(), mapSize.Get(), chapterFatigue.Get()}) label->font = texts.FontChangeFonction();
    manaLength->text = texts.ManaLength() + StreamLengthText(chapter);
    mapSize->text = texts.MapSize() + MapSizeText(chapter);
    chapterFatigue->text = texts.RequireFatigue() + FormatInt(variables.RequireFatigue());
    // Both buttons stay hidden until a block is clicked, since GoGameScene charges whatever price
    // VariableManager holds at that moment.
    GameStartButton->SetActive(false);
    MarathonButton->SetActive(false);
}

void ChooseStageManager::ClickThisStage(int thisStage) {
    VariableManager& variables = VariableManager::LoadInstance();
    LanguageManager& texts = LanguageManager::LoadInstance();
    const int chapter = variables.NowChapter();
    const int k = thisStage % 10;
    PlayEffect(7);
    if (chapter < 1 || chapter > 6) return;
    for (auto& highlight : ChapterBlocksAnim[chapter - 1]) highlight->SetActive(false);
    if (k != 9) {
        GameStartButton->SetActive(true);
        MarathonButton->SetActive(false);
        variables.SetNowStage(thisStage);
        // Must run before the labels below are built, because they print the select fields it
        // fills.
        DifficultySettingFonction(thisStage);
    } else {
        variables.SetRequireFatigue(0);
        GameStartButton->SetActive(false);
        MarathonButton->SetActive(true);
        variables.SetNowStage(thisStage);
    }
    Explaination->fontSize = 36;
    // Equals k only for a block of the current chapter. Stage 25 clicked under chapter 1 would
    // give 15, and the range check then lights no highlight.
    const int slot = thisStage - 10 * chapter;
    if (slot >= 1 && slot <= 9) ChapterBlocksAnim[chapter - 1][slot - 1]->SetActive(true);
    for (engine::Text* label : {StageName.Get(), Explaination.Get(), Explaination2.Get()}) label->font = texts.FontChangeFonction();
    if (k != 9) {
        StageName->text = texts.ChapterName(chapter) + " - " + FormatInt(slot);
        Explaination->text = texts.ManaStreams() + FormatInt(selectManastreamCount) + "\n" + texts.Areas() +
                             FormatInt(selectAreaCount) + "\n" + texts.Monsters() + FormatInt(selectMonsterCount);
        Explaination2->text = texts.BaseReward() + FormatInt(selectBaseReward) + "\n" + texts.BaseExp() +
                              FormatFloat(selectExp) + "%";
        // This is the full price; the awakening's halving is applied in GoGameScene, at the moment
        // of paying.
        variables.SetRequireFatigue(ChapterFatigueCost(chapter));
    } else {
        Explaination->text = texts.MarathonExplanation(chapter);
        Explaination2->text.clear();
        StageName->text = texts.ChapterName(chapter) + " - " + texts.Marathon();
        variables.SetRequireFatigue(0);
    }
}

void ChooseStageManager::DifficultySettingFonction(int thisStage) {
    VariableManager::ResetStageCounters();
    selectExp = ExpCalculate(thisStage);
    const std::optional<StageSetup> setup = SetupOfStage(thisStage);
    // Without a setup the counters are already reset and selectExp is new, but the other select
    // fields keep their earlier values.
    if (!setup) return;
    VariableManager& variables = VariableManager::LoadInstance();
    const int chapter = thisStage / 10;
    variables.SetManaStreamNumber(setup->extraStreams);
    variables.SetMonsterNumber(setup->monsters);
    // Same index as in the constructor, valid for k 1 to 8 only; ClickThisStage does not come here
    // for k = 9.
    variables.SetThisRoundMaxIncome(Incometable[8 * (chapter - 1) + thisStage % 10 - 1]);
    variables.SetThisRoundMaxExp(selectExp);
    variables.SetMaxPhaseNumber(setup->areas);
    // VariableManager holds only the streams beyond the chapter's base, while the label shows the
    // sum: 3 extra on a base of 4 would read 7.
    selectManastreamCount = variables.ManaStreamNumber() + BaseStreamsOfChapter(chapter);
    selectMonsterCount = variables.MonsterNumber();
    selectBaseReward = variables.ThisRoundMaxIncome();
    selectAreaCount = variables.MaxPhaseNumber();
}

float ChooseStageManager::ExpCalculate(int nowstage) {
    // The equipped character's number and level are mapped to a reference stage, and the
    // percentage comes from comparing that stage with the clicked one. The logged rank difference
    // does not affect the result.
    const int reference = SearchCharacterNumAndLev(CharacterScript::LoadInstance().NowCharacterNum(),
                                                   EquippedCharacterRecord().Int(CharacterRecord::Level));
    engine::Log::Info(FormatInt(DifficultyRank(reference) - DifficultyRank(nowstage)));
    return ExperiencePercentage(reference, nowstage);
}

int ChooseStageManager::SearchCharacterNumAndLev(int characterfixnum, int nowlevel) {
    return ReferenceStage(characterfixnum, nowlevel);
}

int ChooseStageManager::FatigueCost(int requireFatigue, int superPower) {
    // Widened to 64 bits so that adding 1 cannot overflow at the largest int. A price of 5 becomes
    // 6 / 2 = 3 and a price of 4 becomes 5 / 2 = 2; any power other than 1 pays in full.
    return superPower == 1 ? SaturatedInt((std::int64_t{requireFatigue} + 1) / 2) : requireFatigue;
}

void ChooseStageManager::GoGameScene() {
    VariableManager& variables = VariableManager::LoadInstance();
    // A marathon skips the check, the charge and this save, and goes straight to the scene.
    if (!MarathonManager::MarathonMode) {
        CharacterRecord& record = EquippedCharacterRecord();
        const int fatigue = record.Int(CharacterRecord::Fatigue);
        const int cost = FatigueCost(variables.RequireFatigue(), record.Int(CharacterRecord::SuperPower));
        // Having exactly the cost is enough: 3 fatigue pays a cost of 3 and leaves 0. A refusal
        // returns before anything is charged or loaded.
        if (fatigue < cost) {
            LanguageManager& texts = LanguageManager::LoadInstance();
            buffexplanation->font = texts.FontChangeFonction();
            buffexplanation->text = texts.TooTired();
            PlayEffect(7);
            return;
        }
        // Charged and saved before the scene change is requested, so the price is paid on entry,
        // whatever the result on the board.
        record.SetInt(CharacterRecord::Fatigue, SaturatingSubtract(fatigue, cost));
        CharacterScript::LoadInstance().SaveData();
    }
    PlayEffect(12);
    // Chapter 3 gives "Chapter3Scene", so the scene names must keep this pattern.
    SceneManage::LoadInstance().Enumchange("Chapter" + FormatInt(variables.NowChapter()) + "Scene");
}

}  // namespace sandtown
