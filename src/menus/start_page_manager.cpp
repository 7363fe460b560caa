/*
 * Runs the hub page. Each visit writes the button labels, marks stage 11 as open and calls the
 * marathon's reset; a first start also sets up the base characters and equips character 0. The
 * game button changes scene only when a character is equipped.
 */
#include "menus/start_page_manager.h"

#include "board/play/marathon_manager.h"
#include "engine/world.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "foundation/variable_manager.h"

namespace sandtown {

void StartPageManager::TextSetting() {
    LanguageManager& texts = LanguageManager::LoadInstance();
    for (engine::Text* label : {text1.Get(), text2.Get(), text3.Get()}) label->font = texts.FontChangeFonction();
    text1->text = texts.StatScene();
    text2->text = texts.ShopScene();
    text3->text = texts.ChooseGameScene();
}

void StartPageManager::Start() {
    TextSetting();
    VariableManager::LoadInstance().StageBoolSave(11, true);
    MarathonManager::LoadInstance().ResettingStat();
    CharacterScript& characters = CharacterScript::LoadInstance();
    // FirstStart reads 0 until it is set below, so the set-up runs once and later visits leave the
    // player's characters alone.
    if (characters.FirstStart() != 0) return;
    characters.BaseCharacterSettingPractice();
    characters.SetFirstStart(1);
    characters.WriteEquipped(*GlobalScript::Instance().ReadCharacterData(0));
}

void StartPageManager::ClickGame() {
    // Having nobody equipped is stored as the text "null", not as an empty name.
    if (CharacterScript::LoadInstance().EquippedCharacterName() != "null") {
        SceneManage::LoadInstance().Enumchange("ChooseChapterScene");
        return;
    }
    PlayEffect(7);
    GamePopupClicker();
}

void StartPageManager::GamePopupClicker() { PlayEffect(7); }

void StartPageManager::Cheat() {
    VariableManager& variables = VariableManager::LoadInstance();
    variables.SetOpenedChapter(6);
    // Covers 11 to 18 up to 61 to 68; the marathons, k = 9, are left out.
    for (int chapter = 1; chapter <= 6; ++chapter)
        for (int k = 1; k <= 8; ++k) variables.StageBoolSave(10 * chapter + k, true);
}

void StartPageManager::ResetPlayerPref() { GetWorld().Prefs().DeleteAll(); }

}  // namespace sandtown
