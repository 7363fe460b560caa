// The stats screen driven by taps: equipping, the fatigue refill, the level-up and the
// awakening, and the start page's level-up sign.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/play/manastone_manager.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "foundation/character_script.h"
#include "foundation/developer_mode.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "foundation/variable_manager.h"
#include "support/roster_fixture.h"

namespace sandtown {
namespace {

// Taps through the stats screen and compares three things after each step: what the panel shows,
// what is saved in the character's record, and what the other managers hold, such as manastones
// and the equipped rangers. A test first writes the records and the stones it needs, then opens
// the screen. The panel is filled during a frame and not by the tap itself, so the helpers run one
// frame before anything is read. Prices are tried at one stone too few and at the exact amount.
// The last test looks at the start page, where full experience puts up a sign.
const std::string kTiles = "Canvas/Tiles/Character";
const std::string kRefill = "Canvas/Detail/Fatigue/RefillButton";
const std::string kLevelUp = "Canvas/Detail/Exp/LevelUpButton";
const std::string kEquip = "Canvas/Detail/EquipButton";

class StatScreenTest : public testing::RosterFixture {
protected:
    int Stones() { return ManastoneManager::LoadInstance().Manastone(); }
    void SetStones(int value) { ManastoneManager::LoadInstance().SetManastone(value); }
    VariableManager& Variables() { return VariableManager::LoadInstance(); }

    // Opens the screen and lets one frame fill the panel.
    void OpenStats() {
        Open("StatScene");
        game.frames.RunFrames(1);
        // Entering the screen equips the character again and plays an effect for it. Draining that
        // here leaves the tests with only the effects of their own taps.
        SoundManager::TakePlayedEffects();
    }
    // The frame after the tap lets the panel take up the change. A plain Tap followed by a check
    // could still read the old text.
    void TapAndShow(const std::string& path) {
        Tap(path);
        game.frames.RunFrames(1);
    }
    // Presses the button and then confirms in the popup. It needs full experience on the shown
    // character, or the button is hidden, and it says nothing about success: with too few stones
    // the popup stays open.
    void LevelUp() {
        TapAndShow(kLevelUp);
        TapAndShow("Canvas/LvUpPopup/Window/ConfirmButton");
    }
};

TEST_F(StatScreenTest, EnteringShowsTheEquippedCharacterAndEquipsItAgain) {
    Write(0, CharacterRecord::Fatigue, "10");
    Write(0, CharacterRecord::Exp, "33.4");
    // A wrong count on purpose. The 12 expected after loading shows that the equipped character's
    // record was written over it.
    Variables().SetRangerCount(99);
    SoundManager::TakePlayedEffects();
    SceneManage::RestartGame = true;  // no curtain
    // Loaded directly instead of through OpenStats, which would drain the effect that is checked
    // next.
    game.world.LoadSceneNow("StatScene");
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{9});
    game.frames.RunFrames(1);
    EXPECT_EQ(Variables().RangerCount(), 12) << "the saved rangers follow the record again";
    EXPECT_EQ(Text("Canvas/Detail/Name"), "Leon");
    EXPECT_EQ(Text("Canvas/Detail/Explanation"), "The boy who knocked on my door");
    EXPECT_EQ(Text("Canvas/Detail/Level"), "1");
    EXPECT_EQ(Text("Canvas/Detail/Rangers/Value"), "12");
    EXPECT_EQ(Text("Canvas/Detail/Scale/Value"), "6");
    EXPECT_EQ(Text("Canvas/Detail/Fatigue/Value"), "10");
    EXPECT_EQ(Text("Canvas/Detail/Fatigue/Max"), "80");
    EXPECT_EQ(Text("Canvas/Detail/Perfect/Caption"), "Perfect");
    EXPECT_EQ(Text("Canvas/Detail/Exp/Bar/Value"), "33.4%");
    // The bar holds the share of 100 as a fraction, so 33.4 becomes 0.334 while the label keeps
    // the percentage.
    EXPECT_FLOAT_EQ(At("Canvas/Detail/Exp/Bar/Fill").GetComponent<engine::Image>()->fillAmount, 0.334f);
    EXPECT_EQ(Text("Canvas/Detail/EquipButton/Label"), "Equip");
    EXPECT_FALSE(Shown(kRefill)) << "a tired character's refill waits for its tile";
    EXPECT_FALSE(Shown(kLevelUp));
    EXPECT_FALSE(Shown(kEquip));
    EXPECT_FALSE(Shown("Canvas/Detail/Awakening/Badge"));
    EXPECT_TRUE(Shown(kTiles + "0/Equipped"));
    EXPECT_TRUE(Shown(kTiles + "0/Selected"));
    // Tapping the tile of the character already shown is what brings up the refill button, as its
    // fatigue of 10 is below the ceiling of 80.
    TapAndShow(kTiles + "0");
    EXPECT_TRUE(Shown(kRefill));
}

TEST_F(StatScreenTest, OnlyOwnedCharactersHaveTilesAndOnlyTheyChangeThePanel) {
    Write(4, CharacterRecord::Owned, "1");
    OpenStats();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(kTiles + std::to_string(i)), i == 0 || i == 4) << i;
    EXPECT_TRUE(Shown("Canvas/Tiles/Locked3"));

    CharacterScript& characters = *game.world.FindObjectOfType<CharacterScript>();
    // Character 3 has no tile to tap, so the handler is called directly. The selection mark still
    // moves to 3, while the panel stays on the owned character and offers no equip button.
    characters.ClickCharacterFonction(3);
    game.frames.RunFrames(1);
    EXPECT_EQ(Text("Canvas/Detail/Name"), "Leon") << "the panel keeps the character shown before";
    EXPECT_TRUE(At(kTiles + "3/Selected").ActiveSelf());
    EXPECT_FALSE(At(kTiles + "0/Selected").ActiveSelf());
    EXPECT_FALSE(Shown(kEquip));

    characters.EquipCharacterFonction(3);
    // A refused equip plays 7, where a successful one plays 9, and the equipped number and the
    // saved rangers stay as they were.
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{7});
    EXPECT_EQ(characters.NowCharacterNum(), 0);
    EXPECT_EQ(Variables().RangerCount(), 12);
}

TEST_F(StatScreenTest, TheEquipButtonEquipsTheSelectedCharacter) {
    Write(2, CharacterRecord::Owned, "1");
    // Given its own value so that the 8 saved after equipping can be told from the 6 of character
    // 0.
    Write(2, CharacterRecord::Scale, "8");
    OpenStats();
    TapAndShow(kTiles + "2");
    EXPECT_EQ(Text("Canvas/Detail/Name"), "Marks");
    EXPECT_EQ(Text("Canvas/Detail/Rangers/Value"), "26");
    ASSERT_TRUE(Shown(kEquip));
    TapAndShow(kEquip);
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{9});
    EXPECT_EQ(Variables().RangerCount(), 26);
    EXPECT_EQ(Variables().ConstructionScale(), 8);
    CharacterScript& characters = CharacterScript::LoadInstance();
    EXPECT_EQ(characters.NowCharacterNum(), 2);
    // The saved name is not the one the panel shows, which was "Marks" above, so the two must not
    // be compared with each other.
    EXPECT_EQ(characters.EquippedCharacterName(), "Ansel Marrowick");
    EXPECT_FALSE(Shown(kEquip));
    EXPECT_TRUE(Shown(kTiles + "2/Equipped"));
    EXPECT_FALSE(At(kTiles + "0/Equipped").ActiveSelf());

    TapAndShow(kTiles + "0");
    EXPECT_TRUE(Shown(kEquip)) << "the character equipped before can be equipped again";
}

TEST_F(StatScreenTest, ARefillCostsTheCharactersFullPriceAndExactlyThePriceIsEnough) {
    const int prices[6] = {200, 600, 1500, 3700, 7500, 15000};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::string ceiling = Record(i).Text(CharacterRecord::MaxFatigue);
        Write(i, CharacterRecord::Owned, "1");
        // Only one point is missing, yet the whole price is due: the cost depends on the character
        // and not on how much is refilled.
        Write(i, CharacterRecord::Fatigue, std::to_string(std::stoi(ceiling) - 1));
        // One stone short for the first try. The second try sets exactly the price, which must be
        // accepted and leave 0.
        SetStones(prices[i] - 1);
        OpenStats();
        TapAndShow(kTiles + std::to_string(i));
        TapAndShow(kRefill);
        EXPECT_EQ(Text("Canvas/FatiguePopup/Window/Text"),
                  "Pay to refresh fatigue of this character. Manastone :" + std::to_string(prices[i]));
        SoundManager::TakePlayedEffects();
        TapAndShow("Canvas/FatiguePopup/Window/PayButton");
        EXPECT_EQ(Text("Canvas/FatiguePopup/Window/Text"), "Not enough Manastone");
        EXPECT_EQ(Stones(), prices[i] - 1);
        EXPECT_EQ(Saved(i).Int(CharacterRecord::Fatigue), std::stoi(ceiling) - 1);

        SetStones(prices[i]);
        // The refusal left the popup open, so Pay can be pressed again without going back to the
        // refill button.
        TapAndShow("Canvas/FatiguePopup/Window/PayButton");
        // The list was drained before the first press of Pay, so these three effects cover the
        // refused and the accepted press together.
        EXPECT_EQ(SoundManager::TakePlayedEffects(), (std::vector<int>{7, 10, 7}));
        EXPECT_EQ(Stones(), 0);
        EXPECT_EQ(Saved(i).Text(CharacterRecord::Fatigue), ceiling);
        EXPECT_FALSE(Shown("Canvas/FatiguePopup"));
        EXPECT_FALSE(Shown(kRefill)) << "nothing left to refill";
        EXPECT_EQ(Text("Canvas/Detail/Fatigue/Value"), ceiling);
    }
}

TEST_F(StatScreenTest, LevellingFromOneToTenGainsSixRangersAndThreeScale) {
    // Rangers and scale after each level-up from level 1.
    const int gains[9][2] = {{13, 6}, {13, 7}, {14, 7}, {15, 7}, {15, 8}, {16, 8}, {17, 8}, {17, 9}, {18, 9}};
    // Nine level-ups at 100 stones each use this up exactly, so one overcharge would make a later
    // round fail.
    SetStones(900);
    OpenStats();
    for (int step = 0; step < 9; ++step) {
        SCOPED_TRACE(step + 1);
        // Each level-up sets the experience back to 0, so it is filled again for each round. The
        // record changes behind the open screen, and the tap on the tile makes the panel read it
        // anew.
        Write(0, CharacterRecord::Exp, "100");
        TapAndShow(kTiles + "0");
        ASSERT_TRUE(Shown(kLevelUp));
        EXPECT_EQ(Text("Canvas/Detail/Exp/Bar/Value"), "100%");
        TapAndShow(kLevelUp);
        EXPECT_EQ(Text("Canvas/LvUpPopup/Window/Text"), "Spend Manastones to level up. Manastone : 100");
        SoundManager::TakePlayedEffects();
        TapAndShow("Canvas/LvUpPopup/Window/ConfirmButton");
        EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{8});
        const CharacterRecord saved = Saved(0);
        // Step 0 goes from level 1 to 2, so the level reached is step + 2 and the last round ends
        // at 10.
        EXPECT_EQ(saved.Int(CharacterRecord::Level), step + 2);
        // Each level raises one of the two values by one. Starting from 12 rangers and scale 6,
        // six levels go to the rangers and three to the scale, which ends at 18 and 9.
        EXPECT_EQ(saved.Int(CharacterRecord::Range), gains[step][0]);
        EXPECT_EQ(saved.Int(CharacterRecord::Scale), gains[step][1]);
        EXPECT_EQ(saved.Text(CharacterRecord::Exp), "0");
        EXPECT_EQ(Variables().RangerCount(), gains[step][0]) << "the equipped character's values are saved at once";
        EXPECT_EQ(Variables().ConstructionScale(), gains[step][1]);
        EXPECT_FALSE(Shown("Canvas/LvUpPopup"));
        EXPECT_FALSE(Shown(kLevelUp));
        EXPECT_TRUE(Shown("Canvas/Detail/LevelUpEffect"));
    }
    EXPECT_EQ(Stones(), 0) << "the last level-up took exactly the last 100";
    EXPECT_EQ(Text("Canvas/Detail/Level"), "10");
}

TEST_F(StatScreenTest, TooFewManastonesKeepTheLevelUpPopupOpenAndChangeNothing) {
    Write(0, CharacterRecord::Exp, "100");
    // One stone below the price of 100, the closest amount that must still be refused.
    SetStones(99);
    OpenStats();
    LevelUp();
    // An accepted confirmation plays 8 alone. Here a 7 follows it for the refusal, after the 7 of
    // the button that opened the popup.
    EXPECT_EQ(SoundManager::TakePlayedEffects(), (std::vector<int>{7, 8, 7}));
    EXPECT_TRUE(Shown("Canvas/LvUpPopup"));
    EXPECT_EQ(Text("Canvas/LvUpPopup/Window/Text"), "Not enough Manastone");
    EXPECT_EQ(Stones(), 99);
    EXPECT_EQ(Saved(0).Text(CharacterRecord::Level), "1");
    EXPECT_EQ(Saved(0).Text(CharacterRecord::Exp), "100");
    TapAndShow("Canvas/LvUpPopup/Window/CloseButton");
    EXPECT_FALSE(Shown("Canvas/LvUpPopup"));
}

TEST_F(StatScreenTest, AfterLevellingOneCharacterTheNextOnesButtonOpensThePopupAtOnce) {
    // Both characters are ready to level up from the start, so the second one is reached without
    // opening the screen again and meets whatever state the first level-up left in it.
    for (int i : {0, 1}) {
        Write(i, CharacterRecord::Owned, "1");
        Write(i, CharacterRecord::Exp, "100");
    }
    SetStones(200);
    OpenStats();
    LevelUp();
    TapAndShow(kTiles + "1");
    TapAndShow(kLevelUp);
    EXPECT_TRUE(Shown("Canvas/LvUpPopup")) << "one press opens it";
    TapAndShow("Canvas/LvUpPopup/Window/ConfirmButton");
    EXPECT_EQ(Saved(1).Int(CharacterRecord::Level), 2);
    EXPECT_EQ(Saved(1).Int(CharacterRecord::Range), 20);
    // 13 is character 0's count after its own level-up. Character 1 now has 20, which would appear
    // here if levelling also equipped.
    EXPECT_EQ(Variables().RangerCount(), 13) << "levelling a character not equipped leaves the saved rangers";
}

TEST_F(StatScreenTest, AwakeningAtTheCapRollsAPowerAndEmptiesTheExperience) {
    const char* texts[4] = {"Fatigue - 50%", "Reveal 2 Manatiles", "Reveal 5 Monsters", "Wizard Chance X 5"};
    // Written once for the four rounds, because an awakening keeps the level at 10. Only the
    // experience and the stones are set again in each round.
    Write(0, CharacterRecord::Level, "10");
    for (int power = 1; power <= 4; ++power) {
        SCOPED_TRACE(power);
        auto script = std::make_unique<testing::ScriptedRandom>(std::vector<int>{power});
        // Taken before the pointer is moved away. The guard then owns the object, so this
        // reference holds until the guard goes at the end of the round.
        testing::ScriptedRandom& random = *script;
        testing::RandomGuard guard(std::move(script));
        Write(0, CharacterRecord::Exp, "100");
        SetStones(150);
        OpenStats();
        LevelUp();
        // One draw with the bounds 1 and 5, for powers 1 to 4. The upper bound is not itself a
        // power, and a further draw would show up as a second request.
        EXPECT_EQ(random.Requests(), (std::vector<testing::ScriptedRandom::Request>{{1, 5}}));
        const CharacterRecord saved = Saved(0);
        EXPECT_EQ(saved.Text(CharacterRecord::Exp), "0");
        EXPECT_EQ(saved.Int(CharacterRecord::SuperPower), power);
        EXPECT_EQ(saved.Text(CharacterRecord::Level), "10");
        // An awakening costs the same 100 as a level-up: 150 - 100 = 50.
        EXPECT_EQ(Stones(), 50);
        const std::string badge = "Badge" + std::to_string(power);
        EXPECT_EQ(At("Canvas/SuperPowerPop/Window/Picture").GetComponent<engine::Image>()->sprite.name, badge);
        EXPECT_EQ(At("Canvas/Detail/Awakening/Badge").GetComponent<engine::Image>()->sprite.name, badge);
        EXPECT_EQ(Text("Canvas/SuperPowerPop/Window/Text"), texts[power - 1]);
        EXPECT_EQ(Text("Canvas/Detail/Awakening/Power"), texts[power - 1]);
        EXPECT_FALSE(Shown(kLevelUp)) << "until the experience is full again";
        EXPECT_FALSE(Shown("Canvas/LvUpPopup"));

        TapAndShow("Canvas/SuperPowerPop/Window/CloseButton");
        // The first tap comes one frame after the result appears and is ignored. After two more
        // seconds the same button works.
        EXPECT_TRUE(Shown("Canvas/SuperPowerPop")) << "the result cannot be closed at once";
        game.frames.RunSeconds(2.0);
        TapAndShow("Canvas/SuperPowerPop/Window/CloseButton");
        EXPECT_FALSE(Shown("Canvas/SuperPowerPop"));
    }
}

TEST_F(StatScreenTest, TheDeveloperButtonsExistOnlyInDeveloperMode) {
    OpenStats();
    EXPECT_EQ(game.world.FindObject("Canvas/DeveloperGiveMana"), nullptr);
    // The switch is needed only while the screen opens. The buttons then exist and keep working
    // with it off, and turning it off straight away keeps this shared flag from reaching other
    // tests.
    DeveloperMode::enabled = true;
    OpenStats();
    DeveloperMode::enabled = false;
    const char* experience[3] = {"33.4", "66.8", "100"};
    // Each press adds 33.4. The third would make 100.2 and is held at 100, the value at which the
    // level-up button appears.
    for (int press = 0; press < 3; ++press) {
        TapAndShow("Canvas/DeveloperGiveMana");
        EXPECT_EQ(Saved(0).Text(CharacterRecord::Exp), experience[press]) << "never past 100";
    }
    EXPECT_EQ(Stones(), 3000);
    EXPECT_TRUE(Shown(kLevelUp));
    TapAndShow("Canvas/DeveloperPerfect");
    // This button writes to character 1, although character 0 is the one shown.
    EXPECT_EQ(Saved(1).Text(CharacterRecord::PremierCount), "1");
}

TEST_F(StatScreenTest, ACharacterNumberOutsideTheRosterFailsOnlyTheHandlers) {
    Write(1, CharacterRecord::Owned, "1");
    // The roster has numbers 0 to 5. The record stays in place 1 and keeps its tile, so the tap
    // reaches the handler with a number it cannot use.
    Write(1, CharacterRecord::Num, "9");
    OpenStats();
    // Drops what opening the screen has logged, so an error found below comes from the tap.
    engine::Log::Drain();
    TapAndShow(kTiles + "1");
    bool failed = false;
    for (const auto& line : engine::Log::Drain()) failed = failed || line.level == engine::LogLevel::Error;
    EXPECT_TRUE(failed);
    // The error ends with the handler that raised it: the screen still takes taps and leads back
    // to the start page.
    Tap("Canvas/BackButton");
    game.frames.RunSeconds(1.5);
    EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene");
}

// Shares the roster helpers of the stats tests but runs under its own name, because it looks at
// the start page.
class LevelupAlarmTest : public StatScreenTest {};

TEST_F(LevelupAlarmTest, TheSignShowsHalfASecondInForAnExperienceOfExactly100) {
    const struct {
        const char* exp;
        bool shown;
    } cases[] = {{"100", true}, {"125", true}, {"99.99999", false}, {"0", false}};
    // The sign needs 100 or more, so 125 counts too. The value 99.99999 must not be rounded up; it
    // still differs from 100 when held as a float.
    for (const auto& test : cases) {
        Write(3, CharacterRecord::Exp, test.exp);  // owned or not
        Open("StartingScene");
        // The sign is hidden at first even for full experience, and 0.52 seconds is just past the
        // half second after which it is decided.
        EXPECT_FALSE(Shown("Canvas/StatsButton/LevelUpAlarm"));
        game.frames.RunSeconds(0.52);
        EXPECT_EQ(Shown("Canvas/StatsButton/LevelUpAlarm"), test.shown) << test.exp;
    }
}

}  // namespace
}  // namespace sandtown
