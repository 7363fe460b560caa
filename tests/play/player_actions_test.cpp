// The player's actions: rangers and constructors by cell kind, the wizard, monster fatigue,
// the awakening powers and their timeline, and what the marathon changes.
#include <algorithm>

#include "board/play/marathon_manager.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

using testing::RandomGuard;
using testing::ScriptedRandom;

class PlayerActionsTest : public testing::BoardFixture {
protected:
    // Characters, language and marathon mode live in shared managers and statics, so each test
    // starts by putting them back to a known state. Language 1 gives the English texts compared
    // below.
    void SetUp() override {
        MarathonManager::MarathonMode = false;
        CharacterScript::LoadInstance().BaseCharacterSettingPractice();
        CharacterScript::LoadInstance().SetFirstStart(1);
        LanguageManager::LoadInstance().LanguageSetting(1);
    }
    void TearDown() override { MarathonManager::MarathonMode = false; }

    // Returns record 0 itself and not a copy, so a change counts at once in memory. It reaches the
    // store only with SaveData().
    CharacterRecord& Equipped() { return *GlobalScript::Instance().ReadCharacterData(0); }
    // Call this before loading a chapter: the tests expect the power to be at work from the first
    // frame of the scene.
    void Awaken(int power) {
        Equipped().SetInt(CharacterRecord::SuperPower, power);
        CharacterScript::LoadInstance().SaveData();
    }
    // Finds the first cell from `from` on that has the tag and is still hidden. A repeated call
    // therefore moves on once a cell is uncovered. It gives -1 when none is left, which callers
    // pass on unchecked, so the board must hold such a cell.
    int CellTagged(const char* tag, int from = 0) {
        for (int n = from; n < static_cast<int>(Generator().Pixels.size()); ++n)
            if (Cell(n).Tag() == tag && Cover(n).Unknown) return n;
        return -1;
    }
    // Counts the cover's children that carry a particle system; each comparison adds 0 or 1.
    // Bursts are short-lived, so ask before their time has run.
    int Bursts(int cell) {
        int count = 0;
        for (const auto& child : Board().Sands[cell]->Children()) count += child->GetComponent<engine::ParticleSystem>() != nullptr;
        return count;
    }
};

TEST_F(PlayerActionsTest, RangersRevealOnlyStreams) {
    LoadChapter(1, 2, 4);
    const int house = CellTagged("House");
    TapCover(house);
    Sounds();
    TapRangers();
    // The ranger is spent even though the house stays hidden.
    EXPECT_EQ(Variables().LeftRangeCount, Variables().RangerCount() - 1);
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    EXPECT_TRUE(Cover(house).Unknown) << "a house stays hidden";
    EXPECT_EQ(Board().SearchRealNumber(), house) << "and selected";
    EXPECT_FALSE(Player().RangersButton->ActiveSelf());
    EXPECT_TRUE(Player().ConstructorsButton->ActiveSelf()) << "so it can still be built on";
    EXPECT_EQ(Bursts(house), 1);

    // The house is still selected at this point, so this tap moves the selection to the stream,
    // and the sound of the tap is drained before the action.
    const int stream = CellTagged("ManaStream");
    TapCover(stream);
    Sounds();
    TapRangers();
    EXPECT_EQ(Sounds(), std::vector<int>{0});
    EXPECT_FALSE(Cover(stream).Unknown);
    EXPECT_EQ(VariableManager::BrokenManaCount, 0) << "finding a stream breaks nothing";
    EXPECT_EQ(Board().NowCheckedObjReturn(), nullptr);
    EXPECT_FALSE(Player().ConstructorsButton->ActiveSelf());

    // With no ranger left the button does nothing at all.
    TapCover(house);
    Sounds();
    // The count is emptied by hand after the house is selected, so the button is visible and the
    // tap really reaches it. No sound and a button still shown mean that the action stopped before
    // doing anything.
    Variables().LeftRangeCount = 0;
    TapRangers();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(Player().RangersButton->ActiveSelf());
}

TEST_F(PlayerActionsTest, ConstructorsByCellKind) {
    LoadChapter(2, 3, 6);
    // The script is installed after the load, so nothing drawn while the chapter is set up can use
    // up its first number.
    RandomGuard random(std::make_unique<ScriptedRandom>(std::vector<int>{199}, 3));  // no wizard on the house
    const int house = CellTagged("House");
    TapCover(house);
    Sounds();
    const int housesBefore = Variables().LeftHouse;
    TapConstructors();
    EXPECT_EQ(Sounds(), std::vector<int>{0});
    // Only a fall is required, not a fall by exactly one.
    EXPECT_LT(Variables().LeftHouse, housesBefore);
    EXPECT_FALSE(ButtonsShown());
    EXPECT_EQ(Board().NowCheckedObjReturn(), nullptr);
    EXPECT_FALSE(Highlighted(house));

    const int stream = CellTagged("ManaStream");
    TapCover(stream);
    Sounds();
    TapConstructors();
    EXPECT_EQ(Sounds(), std::vector<int>{1});
    EXPECT_EQ(VariableManager::BrokenManaCount, 1);
    EXPECT_TRUE(Player().LighteningEffectObjRed->ActiveSelf());
    // The picture's name has to start with "Red"; whatever follows that is left open.
    EXPECT_EQ(Picture(stream).rfind("Red", 0), 0u);

    const int monster = CellTagged("Monster");
    // The number is noted before the hit because two counters move in opposite ways: MonsterCount
    // goes up with a monster found and LeftMonster goes down.
    const int monstersBefore = Variables().LeftMonster;
    TapCover(monster);
    Sounds();
    TapConstructors();
    EXPECT_EQ(Sounds(), std::vector<int>{2});
    EXPECT_EQ(VariableManager::MonsterCount, 1);
    EXPECT_EQ(Variables().LeftMonster, monstersBefore - 1);
    EXPECT_TRUE(Player().LighteningEffectObjBlue->ActiveSelf());
}

TEST_F(PlayerActionsTest, TheWizardIsRolledOnHouseBuildsOnceAStage) {
    LoadChapter(1, 0, 0);
    const struct {
        int draw;
        int wizardAfter;
        int sound;
    } rolls[] = {{1, 0, 0}, {0, 2, 4}, {0, 2, 0}};  // 0 < 1 places the wizard; after that no roll at all
    // The rounds share one loaded board, so the wizard placed in the second is still there in the
    // third. The third draw of 0 would place one again if it were used, but sound 0 shows a plain
    // build. Each round takes the next hidden house.
    for (const auto& roll : rolls) {
        RandomGuard random(std::make_unique<ScriptedRandom>(std::vector<int>{roll.draw}, 9));
        const int house = CellTagged("House");
        TapCover(house);
        Sounds();
        TapConstructors();
        EXPECT_EQ(VariableManager::WizardOn, roll.wizardAfter) << "draw " << roll.draw;
        EXPECT_EQ(Sounds(), std::vector<int>{roll.sound}) << "draw " << roll.draw;
    }
}

TEST_F(PlayerActionsTest, AMonsterHitCostsFatigueButNeverBelowNothing) {
    // 5 drops to 4 by one hit, while 0 stays 0 instead of becoming -1.
    for (const auto& [before, after] : {std::pair{5, 4}, std::pair{0, 0}}) {
        Equipped().SetInt(CharacterRecord::Fatigue, before);
        CharacterScript::LoadInstance().SaveData();
        LoadChapter(1, 0, 3);
        game.frames.RunFrames(1);
        TapCover(CellTagged("Monster"));
        TapConstructors();
        EXPECT_EQ(Equipped().Int(CharacterRecord::Fatigue), after) << "from " << before;
        // Reading the store again replaces what is in memory, so the second check fails if the hit
        // changed the record without saving it.
        CharacterScript::LoadInstance().LoadData();
        EXPECT_EQ(Equipped().Int(CharacterRecord::Fatigue), after) << "saved, from " << before;
    }
}

TEST_F(PlayerActionsTest, AwakeningTimelineShowsTheBadgeThenRevealsStreams) {
    Awaken(2);
    LoadChapter(3, 2, 0);
    game.frames.RunFrames(1);
    EXPECT_TRUE(Player().SuperPowerEffectobj->ActiveSelf());
    EXPECT_FALSE(Player().effbadgeimg->ActiveSelf());
    // Goes through the cells by tag and takes each number from the cell's name to reach its cover.
    // Adding the hidden flag counts 1 for each stream not yet found.
    const auto hiddenStreams = [&] {
        int count = 0;
        for (engine::Object* cell : game.world.FindObjectsWithTag("ManaStream"))
            count += Cover(PlayerManager::Parshing(cell->Name())).Unknown;
        return count;
    };
    const int before = hiddenStreams();
    // The waits add up to one frame plus 3.70, 3.80 and 5.10 seconds. They fall just before the
    // badge, just after it and just after the reveal, so changing one wait shifts the checks after
    // it.
    game.frames.RunSeconds(3.70);
    EXPECT_FALSE(Player().effbadgeimg->ActiveSelf());
    game.frames.RunSeconds(0.1);
    EXPECT_TRUE(Player().effbadgeimg->ActiveSelf()) << "the badge at 3.75 s";
    EXPECT_EQ(Player().effText->text, "Reveal 2 Manatiles");
    EXPECT_EQ(hiddenStreams(), before);
    Sounds();
    game.frames.RunSeconds(1.3);
    EXPECT_EQ(hiddenStreams(), before - 2) << "two stream cells at 5 s";
    // One sound 0 for each revealed cell, and none from the badge, as the list was emptied after
    // it appeared.
    EXPECT_EQ(Sounds(), (std::vector<int>{0, 0}));
    // The reference itself turns false once its object is destroyed, so this checks for removal
    // and not just for hiding.
    EXPECT_FALSE(Player().SuperPowerEffectobj) << "the effect is gone at 5 s";
}

TEST_F(PlayerActionsTest, PowerThreeRevealsMonstersAndCountsOnlyHiddenOnes) {
    Awaken(3);
    LoadChapter(1, 0, 3);
    game.frames.RunFrames(1);
    const int found = CellTagged("Monster");
    TapCover(found);
    TapConstructors();
    // Three monsters were placed and one is hit before the power acts, leaving two. The power then
    // takes off those two; counting the known one as well would end at -1.
    EXPECT_EQ(Variables().LeftMonster, 2);
    game.frames.RunSeconds(5.1);
    for (engine::Object* cell : game.world.FindObjectsWithTag("Monster"))
        EXPECT_FALSE(Cover(PlayerManager::Parshing(cell->Name())).Unknown);
    EXPECT_EQ(Variables().LeftMonster, 0) << "the monster found already is not counted again";
}

TEST_F(PlayerActionsTest, PowerFourRaisesTheWizardChance) {
    Awaken(4);
    LoadChapter(1);
    game.frames.RunFrames(1);
    // The chance is raised by the first frame, well before the badge at 3.75 seconds tells the
    // player about it.
    EXPECT_EQ(Player().wizardpossibility, 5);
    game.frames.RunSeconds(3.8);
    EXPECT_EQ(Player().effText->text, "Wizard Chance X 5");
}

TEST_F(PlayerActionsTest, AMarathonStartsNoPowerRollsNoWizardAndTakesNoFatigue) {
    // Power 4 is set on purpose: it would raise the chance to 5 in an ordinary stage, so the 1
    // below shows that the marathon ignores it.
    Awaken(4);
    Equipped().SetInt(CharacterRecord::Fatigue, 9);
    CharacterScript::LoadInstance().SaveData();
    // SetUp cleared the marathon flag, so this call is what puts the run into a marathon. It has
    // to come before the chapter is loaded.
    MarathonManager::LoadInstance().RandomSetting(1);
    LoadChapter(1, 2, 4);
    game.frames.RunFrames(1);
    EXPECT_FALSE(Player().SuperPowerEffectobj->ActiveSelf());
    EXPECT_EQ(Player().wizardpossibility, 1);
    // A draw of 0 places the wizard in an ordinary stage, so WizardOn can stay 0 here only if the
    // house build passes over the roll.
    RandomGuard random(std::make_unique<ScriptedRandom>(std::vector<int>{0, 0, 0, 0}, 5));
    TapCover(CellTagged("House"));
    TapConstructors();
    EXPECT_EQ(VariableManager::WizardOn, 0);
    TapCover(CellTagged("Monster"));
    TapConstructors();
    // An ordinary monster hit would have left 8.
    EXPECT_EQ(Equipped().Int(CharacterRecord::Fatigue), 9);
}

TEST_F(PlayerActionsTest, CellNumbersComeFromTheCellNames) {
    EXPECT_EQ(PlayerManager::Parshing("Pixel (0)"), 0);
    EXPECT_EQ(PlayerManager::Parshing("Pixel (255)"), 255);
    // A name without a number raises an error instead of quietly giving cell 0.
    EXPECT_THROW(PlayerManager::Parshing("Pixel"), engine::FormatError);
}

}  // namespace
}  // namespace sandtown
