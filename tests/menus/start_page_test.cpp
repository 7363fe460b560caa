// The start page's duties, its options menu with volumes and languages, the rules pages and
// the credits.
#include <gtest/gtest.h>

#include "board/play/marathon_manager.h"
#include "engine/ui.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "menus/credit_manager.h"
#include "menus/game_rules_manager.h"
#include "menus/pause_main.h"
#include "menus/start_page_manager.h"
#include "support/scene_fixture.h"

namespace sandtown {
namespace {

// Opens the start page, and in one test the credits, with the stories marked as seen, then taps
// through them and reads back what was stored, shown and played. Opening the start page has
// lasting effects of its own: it writes the roster on a first visit and only small repairs on
// later ones, so tests change the store either before or after Open depending on which visit they
// want to see. Timed steps are checked just before and just after the moment they are due.
class StartPageTest : public testing::SceneFixture {
protected:
    void SetUp() override { game.StoriesAlreadySeen(); }
    engine::PreferenceStore& Store() { return game.world.Prefs(); }
};

TEST_F(StartPageTest, TheFirstVisitWritesTheRosterAndEquipsTheFirstCharacter) {
    Open("StartingScene");
    EXPECT_EQ(Store().GetInt("FirstStart"), 1);
    EXPECT_EQ(Store().GetString("stage11"), "True");
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Store().HasKey("Data" + std::to_string(i)));
    EXPECT_EQ(VariableManager::LoadInstance().RangerCount(), 12);
    EXPECT_EQ(VariableManager::LoadInstance().ConstructionScale(), 6);
    EXPECT_EQ(CharacterScript::LoadInstance().NowCharacterNum(), 0);
    EXPECT_EQ(CharacterScript::LoadInstance().EquippedCharacterName(), "Orrin Pell");
    EXPECT_EQ(Text("Canvas/GameButton/Label"), "게임 선택") << "Korean until a language is chosen";
}

TEST_F(StartPageTest, ALaterVisitOnlyOpensTheFirstStageAndEndsAMarathon) {
    Open("StartingScene");
    game.frames.RunFrames(1);
    // This reference belongs to the first page's manager. Opening the page again makes a new one,
    // so the last checks call LoadInstance again instead of using it.
    CharacterScript& characters = CharacterScript::LoadInstance();
    CharacterRecord& three = *GlobalScript::Instance().ReadCharacterData(3);
    three.SetInt(CharacterRecord::Owned, 1);
    characters.SaveData();
    characters.WriteEquipped(three);
    // Taken after the character has been saved as owned, so the comparison below covers the
    // changed record. A second writing of the starting roster would undo the ownership and alter
    // this string.
    const std::string records = Store().GetString("Data3");
    MarathonManager::LoadInstance().RandomSetting(2);
    // The first visit has already stored "True" here. Without the deletion, the check below would
    // pass even if the second visit wrote nothing.
    Store().DeleteKey("stage11");
    Open("StartingScene");
    EXPECT_FALSE(MarathonManager::MarathonMode);
    EXPECT_EQ(Store().GetString("stage11"), "True");
    EXPECT_EQ(Store().GetString("Data3"), records) << "no record rewritten";
    EXPECT_EQ(CharacterScript::LoadInstance().NowCharacterNum(), 3) << "the scene's manager is a new one";
    // The first visit left 12 here for character 0, so 33 shows that the count now belongs to
    // character 3.
    EXPECT_EQ(VariableManager::LoadInstance().RangerCount(), 33);
}

TEST_F(StartPageTest, TheGameButtonRefusesWhileNoCharacterIsEquipped) {
    Open("StartingScene");
    // Must follow Open, because the first visit equips a character and would write the name again.
    Store().DeleteKey("EquippedCharacterName");
    Tap("Canvas/GameButton");
    EXPECT_EQ(SoundManager::TakePlayedEffects(), (std::vector<int>{7, 7}));
    // Waits long enough for a change of scene to show, so the unchanged name means that none was
    // started.
    game.frames.RunSeconds(1.1);
    EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene");
}

TEST_F(StartPageTest, VolumeSlidersShowCutPercentagesAndSetTheMuteFlags) {
    Open("StartingScene");
    Tap("Canvas/OptionsButton");
    EXPECT_EQ(Text("Canvas/PauseScreen/Panel/Music/Percent"), "30");
    EXPECT_EQ(Text("Canvas/PauseScreen/Panel/Effects/Percent"), "50");
    engine::Slider& effects = *At("Canvas/PauseScreen/Panel/Effects/Track").GetComponent<engine::Slider>();
    // Fractions are cut: 0.295 gives about 29.5 and shows 29. The 0.01 row is sensitive to the
    // arithmetic, since the nearest float lies just below 0.01: a product in double would be cut
    // to 0, while one in float rounds to 1. The row after 0 also checks that moving the slider up
    // again lifts the mute.
    const struct {
        float value;
        const char* shown;
        bool muted;
    } steps[] = {{0.295f, "29", false}, {0.0f, "0", true}, {0.01f, "1", false}, {1.0f, "100", false}};
    for (const auto& step : steps) {
        effects.SetValue(step.value);
        EXPECT_EQ(Text("Canvas/PauseScreen/Panel/Effects/Percent"), step.shown);
        EXPECT_EQ(SoundManager::SoundMute(), step.muted) << step.value;
        EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), step.value);
    }
    // The last step left the slider at 1.0, so the audio source itself must now stand there too.
    EXPECT_FLOAT_EQ(SoundManager::instance->myAudio->Volume(), 1.0f);
}

TEST_F(StartPageTest, TheMenuMarksTheLanguageAndItsButtonsChangeIt) {
    // Chosen before the page opens, so the menu has to find language 3 by itself and mark that
    // button alone. The other three marks stay in place with an alpha of 0.
    LanguageManager::LoadInstance().LanguageSetting(3);
    Open("StartingScene");
    Tap("Canvas/OptionsButton");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(At("Canvas/PauseScreen/Panel/Language" + std::to_string(i) + "/Mark").GetComponent<engine::Image>()->color.a,
                  i == 3 ? 1.0f : 0.0f);
    SoundManager::TakePlayedEffects();
    Tap("Canvas/PauseScreen/Panel/Language1");
    EXPECT_EQ(LanguageManager::LoadInstance().NowLanguage(), "English");
    EXPECT_EQ(Text("Canvas/PauseScreen/Panel/Title"), "Pause") << "the menu's labels follow at once";
    EXPECT_EQ(Text("Canvas/GameButton/Label"), "Choose Game") << "and so does the page behind it";
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{7});
}

TEST_F(StartPageTest, RulesPagesTurnWithinTheirEightPages) {
    LanguageManager::LoadInstance().LanguageSetting(2);
    Open("StartingScene");
    Tap("Canvas/OptionsButton");
    Tap("Canvas/PauseScreen/Panel/Rules");
    game.frames.RunFrames(1);
    GameRulesManager& rules = *game.world.FindObjectOfType<GameRulesManager>();
    EXPECT_EQ(rules.NowPage, 1);
    EXPECT_EQ(Text("Canvas/GameRuleScreen/Page/PageText"), "1 / 8");
    SoundManager::TakePlayedEffects();
    Tap("Canvas/GameRuleScreen/Page/PageLeft");
    EXPECT_EQ(rules.NowPage, 1);
    EXPECT_TRUE(SoundManager::TakePlayedEffects().empty());
    // Eight taps from page 1: seven lead to page 8 and the eighth is ignored, which is why seven
    // effects are expected.
    for (int page = 2; page <= 9; ++page) Tap("Canvas/GameRuleScreen/Page/PageRight");
    EXPECT_EQ(rules.NowPage, 8);
    EXPECT_EQ(SoundManager::TakePlayedEffects().size(), 7u) << "nothing past the last page";
    // Pages count from 1 and the sprites from 0, so page 8 uses entry 7. The picture comes from
    // the English set even with language 2 chosen; the translated words are in the caption.
    EXPECT_EQ(rules.BackgroundImg->sprite.name, rules.EnglishSprites[7].name);
    game.frames.RunFrames(1);
    EXPECT_NE(Text("Canvas/GameRuleScreen/Page/Caption").find("boutique"), std::string::npos) << "French words";
}

TEST_F(StartPageTest, CreditsShowEightPagesThenTheWayBack) {
    Open("CreditScene");
    CreditManager& credits = *game.world.FindObjectOfType<CreditManager>();
    EXPECT_EQ(credits.a, 0);
    // Three page times of 8.5 seconds and a little more, 25.55 in total, so the third change has
    // just happened. The counter starts at 0, hence 3 goes with the fourth picture.
    game.frames.RunSeconds(8.5 * 3 + 0.05);
    EXPECT_EQ(credits.a, 3);
    EXPECT_EQ(credits.backgroundImage->sprite.name, "CreditPicture4");
    EXPECT_FALSE(credits.EndButton->ActiveSelf());
    // Adds 40 seconds to the 25.55 already run, which ends at 65.55, just past the moment the
    // button appears.
    game.frames.RunSeconds(65.5 - 8.5 * 3);
    EXPECT_TRUE(credits.EndButton->ActiveSelf());
    Tap("Canvas/EndButton");
    // Together with the 0.1 below this frames the change of scene: not yet at 2.45 seconds, done
    // by 2.55.
    game.frames.RunSeconds(2.45);
    EXPECT_EQ(game.world.ActiveSceneName(), "CreditScene");
    game.frames.RunSeconds(0.1);
    EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene") << "position 1 of the scene list";
}

}  // namespace
}  // namespace sandtown
