// The shop driven by taps: its two pages, buying characters, the experience elixir, and the
// two rewarded adverts with their rewards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/play/manastone_manager.h"
#include "engine/ui.h"
#include "foundation/cash_manager.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "foundation/variable_manager.h"
#include "support/game_world.h"
#include "support/roster_fixture.h"

namespace sandtown {
namespace {

// These paths are built from each other. Globals in one source file are initialised from top to
// bottom, so each prefix must stay above the paths that use it.
const std::string kCharacters = "Canvas/CharacterPage/";
const std::string kDetail = kCharacters + "Detail/";
const std::string kItems = "Canvas/ItemPage/";
const std::string kItemText = kItems + "Detail/";
const std::string kChooser = "Canvas/CharacterSelect/Window/";
const std::string kAdButton = kItemText + "AdButton";

class ShopTest : public testing::RosterFixture {
protected:
    void SetUp() override {
        RosterFixture::SetUp();
        // Videos that load in half a second and pay after two.
        engine::RewardedVideoSettings videos;
        // The waits in the helpers below depend on these two times. If either is raised, 0.6
        // seconds may no longer load a video and 2.1 may no longer earn its reward.
        videos.loadSeconds = 0.5f;
        videos.videoSeconds = 2.0f;
        game.world.RewardedVideos().Configure(videos);
    }

    CashManager& Items() { return CashManager::LoadInstance(); }
    ManastoneManager& Purse() { return ManastoneManager::LoadInstance(); }
    // Runs one frame after the tap, so that a check that follows sees the page as updated. A plain
    // Tap is used where the test moves time itself.
    void TapAndShow(const std::string& path) {
        Tap(path);
        game.frames.RunFrames(1);
    }

    // Opens the shop, lets its videos load, and forgets the opening sounds.
    void OpenShop() {
        Open("ShopScene");
        // Slightly longer than the half second of loading, so a video is ready when the shop is
        // handed to the test.
        game.frames.RunSeconds(0.6);
        SoundManager::TakePlayedEffects();
    }
    void OpenItemPage() {
        OpenShop();
        TapAndShow("Canvas/ItemTab");
        // The tab makes a sound of its own after OpenShop has cleared the list, so the list is
        // cleared once more.
        SoundManager::TakePlayedEffects();
    }
    // Opens the chooser from the slot's button and picks character n.
    void Choose(const std::string& button, int n) {
        // Only picks the character and does not confirm, which lets the caller check the chooser's
        // message and its confirm button first.
        TapAndShow(button);
        TapAndShow(kChooser + "Character" + std::to_string(n));
    }
    bool VideoShowing() { return game.world.FindObject("RewardedVideo") != nullptr; }
    // The video runs just past its two seconds before it is closed, which earns the reward. The
    // assertion ends only this helper when no video is showing; the calling test goes on.
    void WatchToTheEnd() {
        ASSERT_TRUE(VideoShowing());
        game.frames.RunSeconds(2.1);
        Tap("RewardedVideo/Close");
        game.frames.RunSeconds(0.6);  // the next video loads
    }
    // Closes the video after one of its two seconds, so no reward is due, and then waits for the
    // next video to load.
    void CloseEarly() {
        ASSERT_TRUE(VideoShowing());
        game.frames.RunSeconds(1.0);
        Tap("RewardedVideo/Close");
        game.frames.RunSeconds(0.6);
    }
};

TEST_F(ShopTest, TheShopOpensOnLeonAndItsTabsSwitchThePages) {
    Items().SetItem1(3);
    Items().SetItem2(1);
    Items().SetItem3(2);
    Items().SetItem4(5);
    SceneManage::RestartGame = true;  // no curtain
    // Emptied just before the load, so the list that follows holds the shop's opening sounds and
    // nothing else.
    SoundManager::TakePlayedEffects();
    game.world.LoadSceneNow("ShopScene");
    EXPECT_EQ(SoundManager::TakePlayedEffects(), (std::vector<int>{15, 7, 7}));
    game.frames.RunFrames(1);
    EXPECT_EQ(Text(kDetail + "Name"), "Leon");
    EXPECT_EQ(Text(kDetail + "Explanation"), "The boy who knocked on my door");
    EXPECT_EQ(Text(kDetail + "Scale/Value"), "6");
    EXPECT_EQ(Text(kDetail + "Rangers/Value"), "12");
    EXPECT_EQ(Text(kDetail + "MaxFatigue/Value"), "80");
    EXPECT_TRUE(Shown(kDetail + "Enlisted"));
    EXPECT_EQ(Text(kDetail + "Enlisted/Label"), "Enlisted");
    EXPECT_FALSE(Shown(kDetail + "BuyButton"));
    EXPECT_TRUE(Shown(kCharacters + "Selected0"));
    EXPECT_EQ(Text(kCharacters + "Tiles/Character5/Name"), "Jubel");
    EXPECT_FALSE(Shown("Canvas/ItemPage"));
    EXPECT_FALSE(Shown("Canvas/CharacterSelect"));

    TapAndShow("Canvas/ItemTab");
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{7});
    EXPECT_FALSE(Shown("Canvas/CharacterPage"));
    // The four counts all differ, so two counters shown in each other's place would be noticed.
    const char* held[4] = {"3", "1", "2", "5"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Text(kItems + "Counters/Item" + std::to_string(k + 1) + "/Count"), held[k]) << k;
    EXPECT_EQ(Text(kItems + "Slot4/Name"), "Rangers Assemble");
    EXPECT_TRUE(Shown(kItems + "Slot1/Checked"));
    // Slots and counters are numbered differently. Slot1, the elixir, is paid from Item4, and the
    // advert of Slot4, Rangers Assemble, adds to Item1. The use button shows here because Item4
    // holds 5.
    EXPECT_EQ(Text(kItemText + "Title"), "Elixer of Experience x4");
    EXPECT_EQ(Text(kItemText + "Gag"), "Kingdom's FDA Approved");
    EXPECT_EQ(Text(kItemText + "UseButton/Label"), "Use");
    EXPECT_TRUE(Shown(kItemText + "UseButton"));
    EXPECT_FALSE(Shown(kAdButton));

    TapAndShow(kItems + "Slot2");
    EXPECT_EQ(Text(kItemText + "Explanation"), "Recovers a characters' fatigue.");
    // The second slot is offered for an advert and not for use, so the advert button takes the
    // place of the use button.
    EXPECT_EQ(Text(kAdButton + "/Label"), "AD");
    EXPECT_FALSE(Shown(kItemText + "UseButton"));
    EXPECT_FALSE(Shown(kItems + "Slot1/Checked"));

    TapAndShow("Canvas/CharacterTab");
    // Going back to the characters leaves Leon selected.
    EXPECT_TRUE(Shown("Canvas/CharacterPage"));
    EXPECT_FALSE(Shown("Canvas/ItemPage"));
    EXPECT_EQ(Text(kDetail + "Name"), "Leon");
    Tap("Canvas/BackButton");
    game.frames.RunSeconds(1.5);
    EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene");
}

TEST_F(ShopTest, ACharacterCostsExactlyItsPriceAndIsNotEquipped) {
    const struct {
        int character;
        int price;
        const char* text;
    } prices[] = {{1, 6000, "6,000"}, {2, 12000, "12,000"}, {3, 25000, "25,000"}, {4, 50000, "50,000"}, {5, 100000, "100,000"}};
    const std::string buy = kDetail + "BuyButton";
    for (const auto& test : prices) {
        SCOPED_TRACE(test.character);
        const std::string tile = kCharacters + "Tiles/Character" + std::to_string(test.character);
        // One manastone short of the price, the closest case that must still be refused.
        Purse().SetManastone(test.price - 1);
        OpenShop();
        TapAndShow(tile);
        EXPECT_EQ(Text(kDetail + "Name"), LanguageManager::LoadInstance().CharacterName(test.character));
        EXPECT_EQ(Text(kDetail + "Rangers/Value"), Record(test.character).Text(CharacterRecord::Range));
        ASSERT_TRUE(Shown(buy));
        EXPECT_FALSE(Shown(kDetail + "Enlisted"));
        EXPECT_EQ(Text(buy + "/Price"), test.text);
        SoundManager::TakePlayedEffects();

        TapAndShow(buy);
        EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{1});
        // A refusal is shown on the purse display by this single trigger. The purse and the stored
        // record stay as they were.
        EXPECT_EQ(At("Canvas/Manastones").GetComponent<engine::Animator>()->Triggers(),
                  std::vector<std::string>{"purchaseFailAnim"});
        EXPECT_EQ(Purse().Manastone(), test.price - 1);
        EXPECT_EQ(Saved(test.character).Text(CharacterRecord::Owned), "0");

        // The purse is filled while the page stays open and the same button is tapped again, so
        // the price is checked against the purse at the moment of the tap. Paying exactly the
        // price leaves 0.
        Purse().SetManastone(test.price);
        TapAndShow(buy);
        EXPECT_EQ(SoundManager::TakePlayedEffects(), (std::vector<int>{10, 7}));
        EXPECT_EQ(Purse().Manastone(), 0);
        EXPECT_EQ(Saved(test.character).Text(CharacterRecord::Owned), "1");
        EXPECT_FALSE(Shown(buy));
        EXPECT_TRUE(Shown(kDetail + "Enlisted"));
        // Character 0 stays equipped, and with it the ranger count of 12.
        EXPECT_EQ(CharacterScript::LoadInstance().NowCharacterNum(), 0) << "bought, not equipped";
        EXPECT_EQ(VariableManager::LoadInstance().RangerCount(), 12);

        // Once owned, the character is enlisted for good.
        OpenShop();
        // The shop has been opened again, so the state checked here comes from the record and not
        // from what the purchase left on the page.
        TapAndShow(tile);
        EXPECT_FALSE(Shown(buy));
        EXPECT_TRUE(Shown(kDetail + "Enlisted"));
    }
}

TEST_F(ShopTest, TheElixirRaisesTheChosenCharacterByOneLevelWithTheLevelsGain) {
    // Both cases start from range 12 and scale 6, and the level decides which one grows. Going
    // from 9 to 10 raises the range to 13; going from 2 to 3 raises the scale to 7.
    const struct {
        int level;
        int range;
        int scale;
    } cases[] = {{9, 13, 6}, {2, 12, 7}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.level);
        // All four fields are written again in each round, because the elixir of the round before
        // has changed them in the stored record.
        Write(0, CharacterRecord::Level, std::to_string(test.level));
        Write(0, CharacterRecord::Exp, "40");
        Write(0, CharacterRecord::Range, "12");
        Write(0, CharacterRecord::Scale, "6");
        Items().SetItem4(2);
        OpenItemPage();
        TapAndShow(kItemText + "UseButton");
        EXPECT_TRUE(Shown("Canvas/CharacterSelect"));
        EXPECT_EQ(Text(kChooser + "Message"), "Choose the character to use the item");
        // Confirm and ConfirmInactive take turns: the inactive one shows until a character who can
        // take the item has been picked.
        EXPECT_FALSE(Shown(kChooser + "Confirm"));
        EXPECT_TRUE(Shown(kChooser + "ConfirmInactive"));

        TapAndShow(kChooser + "Character0");
        EXPECT_EQ(Text(kChooser + "Message"), "Level: " + std::to_string(test.level) + "\nIncrease this character's level?");
        ASSERT_TRUE(Shown(kChooser + "Confirm"));
        SoundManager::TakePlayedEffects();
        TapAndShow(kChooser + "Confirm");
        EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{8});
        EXPECT_EQ(Items().Item4(), 1);
        const CharacterRecord saved = Saved(0);
        EXPECT_EQ(saved.Int(CharacterRecord::Level), test.level + 1);
        EXPECT_EQ(saved.Int(CharacterRecord::Range), test.range);
        EXPECT_EQ(saved.Int(CharacterRecord::Scale), test.scale);
        // The 40 points gathered so far are lost when the elixir raises the level.
        EXPECT_EQ(saved.Text(CharacterRecord::Exp), "0");
        EXPECT_EQ(VariableManager::LoadInstance().RangerCount(), 12) << "the saved rangers wait for the next equip";
        EXPECT_FALSE(Shown("Canvas/CharacterSelect"));
        EXPECT_TRUE(Shown(kItems + "LevelUpEffect"));
    }
}

TEST_F(ShopTest, TheElixirAtTheCapRerollsTheAwakeningAndKeepsTheExperience) {
    auto script = std::make_unique<testing::ScriptedRandom>(std::vector<int>{3});
    // The reference is taken before the script is moved into the guard. The guard then owns the
    // object, so the reference holds for as long as the guard lives.
    testing::ScriptedRandom& random = *script;
    testing::RandomGuard guard(std::move(script));
    Write(0, CharacterRecord::Level, "10");
    Write(0, CharacterRecord::Exp, "55");
    Write(0, CharacterRecord::SuperPower, "1");
    Items().SetItem4(1);
    OpenItemPage();
    Choose(kItemText + "UseButton", 0);
    EXPECT_EQ(Text(kChooser + "Message"), "Level: 10\nMax Level : Awaken New Power");
    TapAndShow(kChooser + "Confirm");

    // Exactly one draw was made, with the bounds 1 and 5, and the scripted 3 became the new
    // awakening in place of 1.
    EXPECT_EQ(random.Requests(), (std::vector<testing::ScriptedRandom::Request>{{1, 5}}));
    const CharacterRecord saved = Saved(0);
    EXPECT_EQ(saved.Text(CharacterRecord::SuperPower), "3");
    EXPECT_EQ(saved.Text(CharacterRecord::Level), "10");
    // At level 10 there is no level to gain, so the experience is kept, while a normal level-up
    // sets it to 0. The elixir is used up all the same.
    EXPECT_EQ(saved.Text(CharacterRecord::Exp), "55");
    EXPECT_EQ(Items().Item4(), 0);
    EXPECT_FALSE(Shown("Canvas/CharacterSelect"));
    EXPECT_EQ(At("Canvas/SuperPowerPop/Window/Picture").GetComponent<engine::Image>()->sprite.name, "Badge3");
    EXPECT_EQ(Text("Canvas/SuperPowerPop/Window/Text"), "Reveal 5 Monsters");

    TapAndShow("Canvas/SuperPowerPop/Window/CloseButton");
    EXPECT_TRUE(Shown("Canvas/SuperPowerPop")) << "the result cannot be closed at once";
    // The pop-up ignores its close button at first. The same tap works after two seconds.
    game.frames.RunSeconds(2.0);
    TapAndShow("Canvas/SuperPowerPop/Window/CloseButton");
    EXPECT_FALSE(Shown("Canvas/SuperPowerPop"));
}

TEST_F(ShopTest, TheElixirNeedsAnElixirHeldAndAnOwnedCharacter) {
    OpenItemPage();
    EXPECT_FALSE(Shown(kItemText + "UseButton")) << "no elixir held";

    Items().SetItem4(1);
    OpenItemPage();
    // Character 3 is not owned, so the chooser gives the reason and offers no confirm button,
    // although an elixir is held.
    Choose(kItemText + "UseButton", 3);
    EXPECT_EQ(Text(kChooser + "Message"), "Unlock the character first.");
    EXPECT_FALSE(Shown(kChooser + "Confirm"));

    // The last elixir drunk, the chooser opened again from the same page refuses.
    TapAndShow(kChooser + "Character0");
    // Drinks the only elixir. The page is not opened again, so its use button can still be tapped
    // and it is the chooser that has to notice the empty count.
    TapAndShow(kChooser + "Confirm");
    Choose(kItemText + "UseButton", 0);
    EXPECT_EQ(Text(kChooser + "Message"), "Not Enough Item");
    EXPECT_FALSE(Shown(kChooser + "Confirm"));
    EXPECT_EQ(Items().Item4(), 0);
    // Only one level was gained, so the refused second try changed nothing.
    EXPECT_EQ(Saved(0).Text(CharacterRecord::Level), "2");
}

TEST_F(ShopTest, TheFatigueAdvertRefillsTheChosenCharacterAndGivesNoItems) {
    // Two owned characters, both tired: 1 is the one chosen and 0 shows that nobody else is
    // refilled.
    Write(1, CharacterRecord::Owned, "1");
    Write(1, CharacterRecord::Fatigue, "10");
    Write(0, CharacterRecord::Fatigue, "20");
    OpenItemPage();
    TapAndShow(kItems + "Slot2");
    Choose(kAdButton, 3);
    EXPECT_EQ(Text(kChooser + "Message"), "Unlock the character first.");
    EXPECT_FALSE(Shown(kChooser + "Confirm"));
    TapAndShow(kChooser + "Character1");
    EXPECT_EQ(Text(kChooser + "Message"), "Watch Ad to refresh this character's fatigue gauge?");
    TapAndShow(kChooser + "Confirm");
    ASSERT_TRUE(VideoShowing());
    // The failure text is put up as soon as the video starts and is replaced only when the reward
    // arrives, so a video closed early leaves it standing.
    EXPECT_EQ(Text(kItemText + "Explanation"), "Fatigue Refresh Failed.");
    EXPECT_EQ(Text(kItemText + "Title"), "");
    EXPECT_FALSE(Shown(kAdButton));

    WatchToTheEnd();
    // Character 1 goes from 10 to 96, above the 80 that is Leon's maximum, while character 0 keeps
    // its 20.
    EXPECT_EQ(Saved(1).Text(CharacterRecord::Fatigue), "96");
    EXPECT_EQ(Saved(0).Text(CharacterRecord::Fatigue), "20");
    EXPECT_EQ(Items().Item1(), 0);
    EXPECT_FALSE(Shown("Canvas/CharacterSelect"));
    EXPECT_EQ(Text(kItemText + "Explanation"), "Succesfully refreshed fatigue of this character");
}

TEST_F(ShopTest, EachAssembleAdvertAddsTwoItemsAndRefillsNoFatigue) {
    Write(0, CharacterRecord::Fatigue, "20");
    Items().SetItem1(3);
    OpenItemPage();
    // Starting from 3, each advert adds two: 5 after the first and 7 after the second. The second
    // round relies on the video that loaded while WatchToTheEnd waited.
    for (int held : {5, 7}) {
        // The slot is tapped again in each round, because the advert button disappears once used
        // and choosing the slot brings it back.
        TapAndShow(kItems + "Slot4");
        EXPECT_EQ(Text(kItemText + "Title"), "Rangers Assemble x3");
        TapAndShow(kAdButton);
        EXPECT_FALSE(Shown(kAdButton));
        EXPECT_EQ(Text(kItemText + "Explanation"), "If you get 1st grade after using this item, unlocks next village.");
        WatchToTheEnd();
        EXPECT_EQ(Items().Item1(), held);
        EXPECT_EQ(Text(kItemText + "Explanation"), "Successfully obtained.");
        EXPECT_EQ(Text(kItems + "Counters/Item1/Count"), std::to_string(held));
    }
    // The assemble reward must not touch the other offer: fatigue stays at 20.
    EXPECT_EQ(Saved(0).Text(CharacterRecord::Fatigue), "20");
}

TEST_F(ShopTest, AdvertsThatAreNotLoadedOrClosedEarlyGiveNothing) {
    Write(0, CharacterRecord::Fatigue, "20");
    // A copy of the current settings, so the half second and two seconds from SetUp are kept and
    // only the loading result changes.
    engine::RewardedVideoSettings failing = game.world.RewardedVideos().Settings();
    failing.failLoading = true;
    // Applied before the shop opens, so the videos that it requests are the ones that fail.
    game.world.RewardedVideos().Configure(failing);
    OpenItemPage();
    TapAndShow(kItems + "Slot4");
    TapAndShow(kAdButton);
    EXPECT_FALSE(VideoShowing());
    TapAndShow(kItems + "Slot2");
    // Without a video, this offer still changes the explanation to the failure text and keeps the
    // chooser open, so the player can try again.
    Choose(kAdButton, 0);
    TapAndShow(kChooser + "Confirm");
    EXPECT_FALSE(VideoShowing());
    EXPECT_EQ(Text(kItemText + "Explanation"), "Fatigue Refresh Failed.");
    EXPECT_TRUE(Shown("Canvas/CharacterSelect")) << "the chooser stays open";
    EXPECT_EQ(Items().Item1(), 0);
    EXPECT_EQ(Saved(0).Text(CharacterRecord::Fatigue), "20");

    // Loaded, but closed before the end; a later video of the other offer pays that offer alone.
    failing.failLoading = false;
    // Loading works again, and the page is opened anew so that its videos load under the new
    // settings.
    game.world.RewardedVideos().Configure(failing);
    OpenItemPage();
    TapAndShow(kItems + "Slot2");
    Choose(kAdButton, 0);
    TapAndShow(kChooser + "Confirm");
    CloseEarly();
    // The unpaid advert leaves the chooser open over the page, so it is closed before the next
    // slot is tapped.
    TapAndShow(kChooser + "Close");
    TapAndShow(kItems + "Slot4");
    TapAndShow(kAdButton);
    CloseEarly();
    EXPECT_EQ(Items().Item1(), 0);
    EXPECT_EQ(Saved(0).Text(CharacterRecord::Fatigue), "20");

    // The fatigue offer was started earlier but never earned. This full video pays the assemble
    // offer alone: Item1 goes from 0 to 2 and fatigue stays at 20.
    TapAndShow(kItems + "Slot4");
    TapAndShow(kAdButton);
    WatchToTheEnd();
    EXPECT_EQ(Items().Item1(), 2);
    EXPECT_EQ(Saved(0).Text(CharacterRecord::Fatigue), "20");
}

}  // namespace
}  // namespace sandtown
