// Every screen of the game loop drawn offscreen, in each of the four languages, for a person
// to look at: the logo, the language choice, the start page and its menus, the chapter and
// stage choice with the boost screen and the marathon popup, a board's result panel, the
// credits, the stats screen and the shop with each of their popups, and a board's info panel,
// kit popup and help bubbles.
#include <gtest/gtest.h>

#include <string>

#include "board/play/buff_manager.h"
#include "board/play/manastone_manager.h"
#include "board/play/marathon_manager.h"
#include "board/play/reward_manager.h"
#include "foundation/cash_manager.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "sdl/screenshot_files.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

// Walks the game's screens by tapping objects by their path and saves a picture after the steps of
// interest, once for each language number from 0 to 3. Open loads a scene in the tested language,
// Tap presses an object, and Shot saves the frame under a name ending in the language. The tests
// prepare records and managers first and then open the scene that shows them. The checks are that
// tapped objects exist and that pictures aren't nearly empty; what the pictures show is left to
// the viewer.
class LoopScreensTest : public ::testing::TestWithParam<int> {
protected:
    // A fatal check inside Open only leaves Open, so the macro is what stops SetUp here when no
    // platform could be made.
    void SetUp() override {
        game.StoriesAlreadySeen();
        ASSERT_NO_FATAL_FAILURE(shots.Open(game.world));
    }
    // MarathonMode is static and outlives the fixture, so it would still be on for the next test
    // in the same process.
    void TearDown() override { MarathonManager::MarathonMode = false; }
    void Open(const char* scene, double seconds = 1.0) {
        game.world.LoadSceneNow(scene);
        LanguageManager::LoadInstance().LanguageSetting(GetParam());
        game.world.LoadSceneNow(scene);  // again, so every text is set in the language
        game.frames.RunSeconds(seconds);
    }
    // Presses the centre of the object's rectangle in the world, then runs two frames so that the
    // next step sees the result. With a wrong path the assertion leaves only this method: the test
    // is marked as failed but goes on with its next step.
    void Tap(const std::string& path) {
        engine::Object* object = game.world.FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        game.world.Tap(object->WorldRect().Centre());
        game.frames.RunFrames(2);
    }
    // The language number picks the suffix, so "logo" in language 2 is kept as logo-fr.png. A
    // picture of 15000 bytes or less fails.
    void Shot(const std::string& name) {
        static constexpr const char* kSuffixes[] = {"-ko", "-en", "-fr", "-ja"};
        shots.Save(name + kSuffixes[GetParam()], 15000u);
    }

    testing::GameWorld game;
    // Declared after `game`, so it is destroyed first and the platform goes before the world it
    // draws.
    testing::ScreenshotFiles shots;
};

TEST_P(LoopScreensTest, EveryScreenOfTheLoop) {
    Open("CompanyLogo", 1.5);
    Shot("logo");
    Open("FirstLanguageScene");
    LanguageManager::LoadInstance().LanguageSetting(GetParam());
    Shot("language");
    Tap("Canvas/ChooseLanguage/Language" + std::to_string(GetParam()));
    Shot("language-start");

    Open("StartingScene");
    Shot("start");
    Tap("Canvas/OptionsButton");
    Shot("options");
    Tap("Canvas/PauseScreen/Panel/Rules");
    Tap("Canvas/GameRuleScreen/Page/PageRight");
    Tap("Canvas/GameRuleScreen/Page/PageRight");
    Tap("Canvas/GameRuleScreen/Page/PageRight");
    Shot("rules");

    VariableManager::LoadInstance().SetOpenedChapter(3);
    Open("ChooseChapterScene");
    Tap("Canvas/Chapter2");
    Shot("chapters");
    // A stage number has the chapter in its tens: 22 is stage 2 of chapter 2 and 29 is its stage
    // 9, the two tiles tapped below.
    VariableManager::LoadInstance().StageBoolSave(22, true);
    VariableManager::LoadInstance().StageBoolSave(29, true);
    VariableManager::LoadInstance().StageCrownSave(21, 13);
    VariableManager::LoadInstance().StageCrownSave(22, 1);
    Open("ChooseStagerScene");
    Tap("Canvas/Chapter2/Stage2");
    Shot("stages");
    Tap("Canvas/GameStartButton");
    Tap("Canvas/BuffScreen/Panel/Tile2");
    Shot("boosts");
    Tap("Canvas/BuffScreen/Panel/UsePop2/Use");
    Tap("Canvas/BuffScreen/Panel/OkButton");
    Shot("boosts-refused-and-ready");
    Tap("Canvas/BuffScreen/Panel/Close");
    Tap("Canvas/Chapter2/Stage9");
    Shot("stages-marathon");
    Tap("Canvas/MarathonButton");
    game.frames.RunSeconds(0.5);
    Shot("marathon");
    Tap("Canvas/MarathonPop/Panel/OkButton");
    Tap("Canvas/MarathonPop/Panel/RankingPlate/Leaderboard");
    Shot("marathon-ready-and-coming-soon");

    // The stage and phase are set before the board is opened, and the stage has to agree with the
    // scene: 22 belongs to Chapter2Scene.
    VariableManager::LoadInstance().SetNowStage(22);
    VariableManager::NowPhaseNumber = 1;
    Open("Chapter2Scene");
    // Brings up the result panel without playing the board through; the second that follows gives
    // it time to show.
    game.world.FindObjectOfType<RewardManager>()->CheatFunction();
    game.frames.RunSeconds(1.0);
    Shot("result");

    Open("CreditScene", 1.5);
    Shot("credits");
    // At 8.5 seconds a page, 1.5 + 17 = 18.5 seconds falls in the third page (17 to 25.5). The
    // next wait ends at 35.5 seconds, in the fifth. Both waits must change if the page time does.
    game.frames.RunSeconds(8.5 * 2);
    Shot("credits-languages");  // the third page names the four languages, each in its own script
    game.frames.RunSeconds(8.5 * 2);
    Shot("credits-fonts");
}

TEST_P(LoopScreensTest, TheStatsScreenAndEachPopup) {
    CharacterScript& characters = CharacterScript::LoadInstance();
    characters.BaseCharacterSettingPractice();
    characters.SetFirstStart(1);
    GlobalScript& records = GlobalScript::Instance();
    for (int i : {1, 4}) records.ReadCharacterData(i)->SetInt(CharacterRecord::Owned, 1);
    records.ReadCharacterData(0)->SetInt(CharacterRecord::Level, 10);
    records.ReadCharacterData(0)->SetInt(CharacterRecord::Exp, 100);
    records.ReadCharacterData(4)->SetInt(CharacterRecord::Fatigue, 50);
    records.ReadCharacterData(4)->SetInt(CharacterRecord::SuperPower, 4);
    characters.SaveData();
    characters.WriteEquipped(*records.ReadCharacterData(0));
    // Going by the names of the shots, 150 must be too little for the fatigue refill, enough for
    // the first level-up and, once that is paid, too little for the second.
    ManastoneManager::LoadInstance().SetManastone(150);

    Open("StartingScene");
    Shot("start-level-up-sign");
    Open("StatScene");
    Shot("stats");
    Tap("Canvas/Tiles/Character4");
    Shot("stats-other-character");
    Tap("Canvas/Detail/Fatigue/RefillButton");
    Shot("stats-refill");
    Tap("Canvas/FatiguePopup/Window/PayButton");
    Shot("stats-refill-refused");
    Tap("Canvas/FatiguePopup/Window/CloseButton");

    Tap("Canvas/Tiles/Character0");
    Tap("Canvas/Detail/Exp/LevelUpButton");
    Shot("stats-level-up");
    Tap("Canvas/LvUpPopup/Window/ConfirmButton");
    game.frames.RunSeconds(0.3);
    Shot("stats-awakening");
    game.frames.RunSeconds(2.0);
    Tap("Canvas/SuperPowerPop/Window/CloseButton");
    // Experience is filled again so that the level-up can be tried a second time, now with the
    // stones already spent. Tapping the tile again after the save selects the character anew.
    records.ReadCharacterData(0)->SetInt(CharacterRecord::Exp, 100);
    // Fetched anew, because `characters` was taken before the scenes were loaded.
    CharacterScript::LoadInstance().SaveData();
    Tap("Canvas/Tiles/Character0");
    Tap("Canvas/Detail/Exp/LevelUpButton");
    Tap("Canvas/LvUpPopup/Window/ConfirmButton");
    Shot("stats-level-up-refused");
}

TEST_P(LoopScreensTest, TheStageInfoPanelItsKitPopupAndTheHelpBubbles) {
    CharacterScript& characters = CharacterScript::LoadInstance();
    characters.BaseCharacterSettingPractice();
    characters.SetFirstStart(1);
    GlobalScript::Instance().ReadCharacterData(0)->SetInt(CharacterRecord::SuperPower, 2);
    characters.SaveData();
    CashManager::LoadInstance().SetItem2(3);
    BuffManager::LoadInstance().SetItemAdUse(1);
    BuffManager::LoadInstance().SetItemScrollUse(1);
    VariableManager& variables = VariableManager::LoadInstance();
    // Chapter, stage and scene must agree: stage 58 is the eighth of chapter 5, and Chapter5Scene
    // is opened below.
    variables.SetNowChapter(5);
    variables.SetNowStage(58);
    variables.SetManaStreamNumber(3);
    variables.SetMonsterNumber(6);
    variables.SetRequireFatigue(40);
    variables.SetMaxPhaseNumber(4);
    VariableManager::NowPhaseNumber = 2;
    VariableManager::WizardOn = 2;

    Open("Chapter5Scene", 6.0);  // past the awakening's badge
    Tap("Canvas/Counters/Rangers");
    Shot("board-bubble");
    Tap("Canvas/HudHelp/PreventClicker");
    Tap("Canvas/InfoButton");
    Shot("stage-info");
    Tap("Canvas/StageInfo/Panel/Boost2");
    Shot("stage-info-bubble");
    Tap("Canvas/StageInfo/Help/PreventClicker");
    Tap("Canvas/StageInfo/Panel/KitButton");
    Shot("stage-info-kit");
    // The kits are taken away while the popup is already open, so that Use has nothing to spend
    // and the refusal can be shown.
    CashManager::LoadInstance().SetItem2(0);
    Tap("Canvas/StageInfo/KitPopup/Window/Use");
    Shot("stage-info-kit-refused");

    MarathonManager::MarathonMode = true;
    MarathonManager::MarathonHouse = 23;
    // The scene load has replaced the manager.
    VariableManager::LoadInstance().SetNowChapter(6);
    // 69 is the ninth stage of chapter 6, matching the marathon taken from stage 9 of chapter 2 in
    // the first test.
    VariableManager::LoadInstance().SetNowStage(69);
    Open("Chapter6Scene");
    Tap("Canvas/InfoButton");
    Shot("stage-info-marathon");
}

TEST_P(LoopScreensTest, TheShopAndEachPopup) {
    CharacterScript& characters = CharacterScript::LoadInstance();
    characters.BaseCharacterSettingPractice();
    characters.SetFirstStart(1);
    GlobalScript& records = GlobalScript::Instance();
    records.ReadCharacterData(2)->SetInt(CharacterRecord::Owned, 1);
    // Level 10 is for the chooser's max-level shot. Character 1 is given nothing here, since
    // another shot needs one that isn't owned.
    records.ReadCharacterData(2)->SetInt(CharacterRecord::Level, 10);
    characters.SaveData();
    ManastoneManager::LoadInstance().SetManastone(30000);
    CashManager& items = CashManager::LoadInstance();
    items.SetItem1(3);
    items.SetItem3(12);
    items.SetItem4(2);
    engine::RewardedVideoSettings videos;
    // Short times keep the run quick. The 0.6 seconds run before each tap on RewardedVideo/Close
    // must stay longer than the 0.5 second video.
    videos.loadSeconds = 0.2f;
    videos.videoSeconds = 0.5f;
    game.world.RewardedVideos().Configure(videos);

    Open("ShopScene");
    Shot("shop");
    Tap("Canvas/CharacterPage/Tiles/Character5");
    Shot("shop-price");
    Tap("Canvas/CharacterPage/Detail/BuyButton");
    game.frames.RunSeconds(0.2);
    Shot("shop-refused");

    Tap("Canvas/ItemTab");
    Shot("shop-items");
    Tap("Canvas/ItemPage/Detail/UseButton");
    Shot("shop-chooser");
    Tap("Canvas/CharacterSelect/Window/Character1");
    Shot("shop-chooser-not-owned");
    Tap("Canvas/CharacterSelect/Window/Character0");
    Shot("shop-chooser-elixir");
    Tap("Canvas/CharacterSelect/Window/Confirm");
    game.frames.RunSeconds(0.3);
    Shot("shop-level-up");
    Tap("Canvas/ItemPage/Detail/UseButton");
    Tap("Canvas/CharacterSelect/Window/Character2");
    Shot("shop-chooser-max-level");
    Tap("Canvas/CharacterSelect/Window/Confirm");
    game.frames.RunSeconds(0.3);
    Shot("shop-awakening");
    game.frames.RunSeconds(2.0);
    Tap("Canvas/SuperPowerPop/Window/CloseButton");

    Tap("Canvas/ItemPage/Slot2");
    Shot("shop-apples");
    Tap("Canvas/ItemPage/Detail/AdButton");
    Tap("Canvas/CharacterSelect/Window/Character0");
    Shot("shop-chooser-fatigue");
    Tap("Canvas/CharacterSelect/Window/Confirm");
    game.frames.RunSeconds(0.6);
    Tap("RewardedVideo/Close");
    game.frames.RunSeconds(0.3);
    Shot("shop-fatigue-refreshed");
    Tap("Canvas/ItemPage/Slot4");
    Shot("shop-assemble");
    Tap("Canvas/ItemPage/Detail/AdButton");
    game.frames.RunSeconds(0.6);
    Tap("RewardedVideo/Close");
    game.frames.RunSeconds(0.3);
    Shot("shop-assemble-obtained");
}

// The values index the suffixes in Shot and complete the name of the language button, so a further
// language needs an entry there too. Four tests in four languages make 16 runs.
INSTANTIATE_TEST_SUITE_P(FourLanguages, LoopScreensTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace sandtown
