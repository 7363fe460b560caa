// The chapter and stage screens: what they show, what a choice writes, and the fatigue gate.
#include <gtest/gtest.h>

#include "board/play/marathon_manager.h"
#include "engine/ui.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "menus/choose_stage_manager.h"
#include "support/roster_fixture.h"
#include "support/stored_profile.h"

namespace sandtown {
namespace {

class SelectionScreensTest : public testing::RosterFixture {
protected:
    // The base set-up has to be called by hand, since this override replaces it. Stage 11 means
    // chapter 1, slot 1.
    void SetUp() override {
        RosterFixture::SetUp();
        VariableManager::LoadInstance().StageBoolSave(11, true);  // as the start page does
    }

    // Record 0 is the character equipped at the start. This is the live record, so a change made
    // through it is followed by SaveData before a screen is opened.
    CharacterRecord& Equipped() { return Record(0); }
    VariableManager& Variables() { return VariableManager::LoadInstance(); }
};

TEST_F(SelectionScreensTest, TheChapterScreenShowsTheOpenedRegionsAndChoosesOne) {
    Variables().SetOpenedChapter(3);
    Open("ChooseChapterScene");
    // With three chapters opened, buttons 1 to 3 are active and 4 to 6 are not.
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(At("Canvas/Chapter" + std::to_string(c)).ActiveSelf(), c <= 3) << c;
    // The way on to the stages stays hidden until a region is chosen; the tap on chapter 3 below
    // brings it up.
    EXPECT_FALSE(At("Canvas/GoStages").ActiveSelf());
    EXPECT_EQ(Text("Canvas/Info/Explain"), "Select a Region");
    Tap("Canvas/Chapter3");
    EXPECT_EQ(Variables().NowChapter(), 3);
    EXPECT_EQ(Variables().RequireFatigue(), 14);
    EXPECT_EQ(Text("Canvas/Info/ChapterName"), "Dodok Desert");
    EXPECT_TRUE(At("Canvas/Chapter3/Highlight").ActiveSelf());
    EXPECT_TRUE(At("Canvas/GoStages").ActiveSelf());
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{7});
}

TEST_F(SelectionScreensTest, ChoosingAStageWritesItsSetUpAndResetsTheStage) {
    Variables().SetNowChapter(5);
    // Only stage 55 is opened, which is why slot 5 of chapter 5 shows and slot 4 does not.
    Variables().StageBoolSave(55, true);
    // Leftovers of an earlier stage, each different from its reset value, so that the return to 1,
    // 0 and 0 below can be seen to come from the tap.
    VariableManager::NowPhaseNumber = 4;
    VariableManager::BrokenManaCount = 3;
    VariableManager::WizardOn = 2;
    Open("ChooseStagerScene");
    EXPECT_TRUE(At("Canvas/Chapter5").ActiveSelf());
    EXPECT_FALSE(At("Canvas/Chapter1").ActiveSelf());
    EXPECT_TRUE(At("Canvas/Chapter5/Stage5").ActiveSelf());
    EXPECT_FALSE(At("Canvas/Chapter5/Stage4").ActiveSelf());
    EXPECT_EQ(Text("Canvas/Facts/MapSize"), "Map Size : 15 X 15");
    Tap("Canvas/Chapter5/Stage5");
    EXPECT_EQ(Variables().NowStage(), 55);
    EXPECT_EQ(Variables().ManaStreamNumber(), 5);
    EXPECT_EQ(Variables().MonsterNumber(), 17);
    EXPECT_EQ(Variables().MaxPhaseNumber(), 2);
    EXPECT_EQ(Variables().ThisRoundMaxIncome(), 530);
    EXPECT_EQ(Variables().RequireFatigue(), 21);
    EXPECT_EQ(VariableManager::NowPhaseNumber, 1);
    EXPECT_EQ(VariableManager::BrokenManaCount, 0);
    EXPECT_EQ(VariableManager::WizardOn, 0);
    EXPECT_EQ(Text("Canvas/Info/StageName"), "Aksul Artic - 5");
    // Areas and monsters repeat the values just written, 2 and 17, but the stream count shown, 13,
    // is a different figure from the 5 in ManaStreamNumber.
    EXPECT_EQ(Text("Canvas/Info/Explaination"), "Mana Streams : 13\nAreas : 2\nMonsters : 17");
    EXPECT_EQ(Text("Canvas/Info/Explaination2"), "Base Reward : 530\nExp  +  50%") << "a hard stage gives the full share";
    EXPECT_TRUE(At("Canvas/GameStartButton").ActiveSelf());
}

TEST_F(SelectionScreensTest, TheMarathonSlotWritesOnlyTheStageAndNoFatigue) {
    Variables().StageBoolSave(19, true);
    // Values that an ordinary stage would overwrite. The marathon slot must leave 3, 2 and phase 2
    // as they are, where an ordinary choice puts the phase back to 1.
    Variables().SetManaStreamNumber(3);
    Variables().SetMaxPhaseNumber(2);
    VariableManager::NowPhaseNumber = 2;
    Open("ChooseStagerScene");
    Tap("Canvas/Chapter1/Stage9");
    EXPECT_EQ(Variables().NowStage(), 19);
    EXPECT_EQ(Variables().RequireFatigue(), 0);
    EXPECT_EQ(Variables().ManaStreamNumber(), 3);
    EXPECT_EQ(Variables().MaxPhaseNumber(), 2);
    EXPECT_EQ(VariableManager::NowPhaseNumber, 2);
    // The two start buttons exclude each other: the marathon slot offers its own button in place
    // of the ordinary one.
    EXPECT_TRUE(At("Canvas/MarathonButton").ActiveSelf());
    EXPECT_FALSE(At("Canvas/GameStartButton").ActiveSelf());
    EXPECT_EQ(Text("Canvas/Info/StageName"), "Juna fields - Marathon");
}

TEST_F(SelectionScreensTest, TheFatigueGateChargesOrRefuses) {
    // Stage 1 costs 10 fatigue. Exactly 10 passes and leaves 0, while 9 is refused and stays 9.
    // Power 1 halves the cost to 5, so 5 passes and 4 does not. Power 4 gives no discount: 30 goes
    // down to 20.
    const struct {
        int fatigue, power;
        bool passes;
        int left;
    } cases[] = {{10, 0, true, 0}, {9, 0, false, 9}, {5, 1, true, 0}, {4, 1, false, 4}, {30, 4, true, 20}};
    for (const auto& test : cases) {
        Equipped().SetInt(CharacterRecord::Fatigue, test.fatigue);
        Equipped().SetInt(CharacterRecord::SuperPower, test.power);
        // Saved before the screen opens, so the stored record and the live one agree on this
        // round's fatigue and power.
        CharacterScript::LoadInstance().SaveData();
        Open("ChooseStagerScene");
        Tap("Canvas/Chapter1/Stage1");
        // This button only opens the buff screen. The gate is behind that screen's own start
        // button, so the sounds are cleared just before it is tapped.
        Tap("Canvas/GameStartButton");
        Tap("Canvas/BuffScreen/Panel/OkButton");
        SoundManager::TakePlayedEffects();
        Tap("Canvas/BuffScreen/Panel/GameStartButton");
        // Read before any time passes: the charge falls on the tap itself, while the new scene is
        // looked for only 1.05 seconds later.
        EXPECT_EQ(Equipped().Int(CharacterRecord::Fatigue), test.left) << test.fatigue << " with power " << test.power;
        if (test.passes) {
            EXPECT_EQ(SoundManager::TakePlayedEffects(), (std::vector<int>{12, 7, 11}));
            game.frames.RunSeconds(1.05);
            EXPECT_EQ(game.world.ActiveSceneName(), "Chapter1Scene");
        } else {
            // A refusal keeps the player on the buff screen, with the reason in its explanation
            // text and only the sound 7.
            EXPECT_EQ(Text("Canvas/BuffScreen/Panel/BuffExplanation"), "Your deputy is too tired for the construction.");
            EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{7});
        }
    }
}

TEST_F(SelectionScreensTest, AMarathonLeftOnIsEndedByTheStageScreen) {
    MarathonManager::LoadInstance().RandomSetting(1);
    // No tap is needed: opening the screen is enough to end the marathon and bring the ranger
    // count back to 12.
    Open("ChooseStagerScene");
    EXPECT_FALSE(MarathonManager::MarathonMode);
    EXPECT_EQ(Variables().RangerCount(), 12) << "the equipped character's own rangers again";
}

TEST_F(SelectionScreensTest, CrownsAndHousesShowEachVillagesRecord) {
    // The saved number holds two facts: the tens digit is the crown and the units digit is the
    // house. So 13 shows both, 3 shows a house without a crown, and 10 shows a crown without a
    // house.
    Variables().StageCrownSave(11, 13);
    Variables().StageCrownSave(12, 3);
    Variables().StageCrownSave(13, 10);
    Open("ChooseStagerScene");
    const auto picture = [&](const std::string& path) { return At(path).GetComponent<engine::Image>()->sprite.name; };
    EXPECT_EQ(picture("Canvas/Chapter1/Stage1/Crown"), "Crown");
    EXPECT_EQ(picture("Canvas/Chapter1/Stage1/House"), "StageHouse1_2");
    EXPECT_EQ(picture("Canvas/Chapter1/Stage2/Crown"), "CrownEmpty");
    EXPECT_EQ(picture("Canvas/Chapter1/Stage2/House"), "StageHouse1_2");
    EXPECT_EQ(picture("Canvas/Chapter1/Stage3/Crown"), "Crown");
    // A village with no house uses the same empty picture as a missing crown, so the name
    // "CrownEmpty" is expected here.
    EXPECT_EQ(picture("Canvas/Chapter1/Stage3/House"), "CrownEmpty");
}

// A selection screen as the first scene of a run shows the equipped character from the
// stored records.
class FirstSceneTest : public testing::SceneFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(FirstSceneTest, ShowsTheStoredRecordOfTheEquippedCharacter) {
    // A local copy of roster entry 2. The changes below reach the game only when StoreProfile
    // writes them to the preferences.
    CharacterRecord deputy = RosterRecord(2);
    deputy.SetInt(CharacterRecord::Owned, 1);
    deputy.SetInt(CharacterRecord::Level, 4);
    deputy.Set(CharacterRecord::Exp, "25");
    deputy.SetInt(CharacterRecord::Fatigue, 57);
    deputy.SetInt(CharacterRecord::SuperPower, 3);
    // Written to storage before any scene is opened and not handed to the live records, so the
    // screen has to load the character itself.
    testing::StoreProfile(game.world.Prefs(), deputy);
    LanguageManager::LoadInstance().LanguageSetting(1);
    VariableManager::LoadInstance().SetNowChapter(4);
    Open(GetParam());
    EXPECT_EQ(Text("Canvas/CharacterPanel/Level"), "4");
    EXPECT_EQ(Text("Canvas/CharacterPanel/Fatigue"), "57");
    // The bar is filled in proportion to the experience: 25 at level 4 gives 0.25, so a full bar
    // stands for 100.
    EXPECT_FLOAT_EQ(At("Canvas/CharacterPanel/ExpBarBack/ExpBar").GetComponent<engine::Image>()->fillAmount, 0.25f);
    EXPECT_TRUE(At("Canvas/CharacterPanel/Badge").ActiveSelf());
    // The badge picture is named after the awakening, so SuperPower 3 gives "Badge3".
    EXPECT_EQ(At("Canvas/CharacterPanel/Badge").GetComponent<engine::Image>()->sprite.name, "Badge3");
}

// Runs the test once for each scene name, each time with a new fixture, so both screens are tried
// as the first one opened.
INSTANTIATE_TEST_SUITE_P(BothScreens, FirstSceneTest, ::testing::Values("ChooseChapterScene", "ChooseStagerScene"));

}  // namespace
}  // namespace sandtown
