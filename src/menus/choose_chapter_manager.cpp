/*
 * Runs the chapter screen: Start shows the opened chapters, ChooseChapter saves the choice, and
 * StartGame moves on to the stage choice.
 */
#include "menus/choose_chapter_manager.h"

#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "foundation/variable_manager.h"
#include "menus/stage_tables.h"

namespace sandtown {

void ChooseChapterManager::Start() {
    summary.Show();
    LanguageManager& texts = LanguageManager::LoadInstance();
    chpName->font = texts.FontChangeFonction();
    explain->font = texts.FontChangeFonction();
    explain->text = texts.ChooseChapterFirst();
    const int opened = VariableManager::LoadInstance().OpenedChapter();
    // Chapters count from 1 and blocks from 0: with 3 opened, blocks 0 to 2 are shown.
    for (int c = 1; c <= 6; ++c) ChapterBlocks[c - 1]->SetActive(c <= opened);
    for (auto& highlight : ChapterBlocksAnim) highlight->SetActive(false);
    // Stays hidden until ChooseChapter has saved a chapter.
    GoStageSceneObj->SetActive(false);
}

void ChooseChapterManager::ChooseChapter(int i) {
    // Rejected before anything is saved or played, and before i - 1 is used as an index.
    if (i < 1 || i > 6) return;
    for (auto& highlight : ChapterBlocksAnim) highlight->SetActive(false);
    ChapterBlocksAnim[i - 1]->SetActive(true);
    PlayEffect(7);
    VariableManager& variables = VariableManager::LoadInstance();
    variables.SetNowChapter(i);
    GoStageSceneObj->SetActive(true);
    LanguageManager& texts = LanguageManager::LoadInstance();
    chpName->text = texts.ChapterName(i);
    explain->text = texts.ChapterExplanation(i);
    // Saved along with the chapter, so that the stored cost belongs to the stored choice.
    variables.SetRequireFatigue(ChapterFatigueCost(i));
}

void ChooseChapterManager::StartGame() { SceneManage::LoadInstance().Enumchange("ChooseStagerScene"); }

}  // namespace sandtown
