// The stage info panel of a board, its detecting-kit popup and the help bubbles of the
// head-up display and of the panel, driven by taps through the real hit-testing.
#include <initializer_list>
#include <string>
#include <vector>

#include "board/play/buff_manager.h"
#include "board/play/little_popup_in_game.h"
#include "board/play/marathon_manager.h"
#include "board/play/plus_button_manager.h"
#include "foundation/cash_manager.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

// Drives the panel as a player would: a test sets up managers and static variables, loads a
// chapter, taps objects by their scene path and reads back texts, pictures and active flags. Setup
// comes before the load, except for values meant to change in play, such as a found wizard.
// Sounds() hands over the sounds played since its last call and forgets them, so each sound check
// speaks of the taps since the one before. The two path prefixes end in a slash and take an
// object's name directly.
constexpr const char* kPanel = "Canvas/StageInfo/Panel/";
constexpr const char* kKit = "Canvas/StageInfo/KitPopup/Window/";

class StageInfoPanelTest : public testing::BoardFixture {
protected:
    // Language 1 gives the English texts that most expectations here spell out; a test in another
    // language switches before it loads its chapter.
    void SetUp() override {
        LanguageManager::LoadInstance().LanguageSetting(1);
        CharacterScript& characters = CharacterScript::LoadInstance();
        characters.BaseCharacterSettingPractice();
        characters.SetFirstStart(1);
    }

    // Character 1 equipped, with values unlike every other character's.
    void EquipCharacterOne() {
        CharacterRecord& record = *GlobalScript::Instance().ReadCharacterData(1);
        record.SetInt(CharacterRecord::Owned, 1);
        record.SetInt(CharacterRecord::Level, 4);
        record.SetInt(CharacterRecord::Scale, 7);
        record.SetInt(CharacterRecord::Fatigue, 35);
        record.SetInt(CharacterRecord::MaxFatigue, 90);
        record.SetInt(CharacterRecord::SuperPower, 3);
        CharacterScript::LoadInstance().SaveData();
        CharacterScript::LoadInstance().SetNowCharacterNum(1);
    }
    // Each argument is 1 for a chosen boost and 0 for none. Called ahead of LoadChapter, so the
    // board starts with the choice already made.
    void SetBoosts(int advert, int capitalism) {
        BuffManager::LoadInstance().SetItemAdUse(advert);
        BuffManager::LoadInstance().SetItemScrollUse(capitalism);
    }
    // Drops the sound of the opening tap, so that a later sound check starts from nothing. A test
    // that wants to check that sound taps the button itself.
    void OpenPanel() {
        TapAt("Canvas/InfoButton");
        Sounds();
    }
    // One operand has to be a std::string, since two C strings cannot be joined with +; the same
    // wrapping recurs wherever kPanel or kKit is extended.
    std::string Line(const char* name) { return Text(kPanel + std::string(name)); }
    std::string PictureAt(const std::string& path) { return At(path).GetComponent<engine::Image>()->sprite.name; }
    // Asks for visibility through all parents, so an icon counts as hidden while the panel around
    // it is closed. Checks on the panel or popup itself use ActiveSelf, its own switch.
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    // Reads the icons in index order: 0 for a found wizard, 1 for the advert, 2 for Capitalism.
    // The panel must be open, or all three come back false.
    std::vector<bool> BoostIcons() {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(Shown(kPanel + std::string("Boost") + std::to_string(i)));
        return shown;
    }
    // Returns one flag per bubble, so that comparing the whole vector proves both that the right
    // bubble is open and that the others are closed.
    std::vector<bool> BubblesOf(const char* layer, int count) {
        std::vector<bool> shown;
        for (int i = 0; i < count; ++i) shown.push_back(Shown(std::string(layer) + "/Bubble" + std::to_string(i)));
        return shown;
    }
    int Kits() { return CashManager::LoadInstance().Item2(); }

    struct LineText {
        const char* line;
        const char* text;
    };
    // Names the line in a failure and carries on with the rest, so one run reports every line that
    // differs.
    void ExpectLines(std::initializer_list<LineText> lines) {
        for (const auto& [line, text] : lines) EXPECT_EQ(Line(line), text) << line;
    }
};

TEST_F(StageInfoPanelTest, ShowsTheStageAndTheEquippedCharacterOfThisMoment) {
    EquipCharacterOne();
    VariableManager& variables = VariableManager::LoadInstance();
    // Stage 24 in chapter 2 is shown as "Sanul Mountains - 4"; the marathon test does the same
    // with 39 in chapter 3, shown as 9.
    variables.SetNowStage(24);
    variables.SetRequireFatigue(15);
    variables.SetMaxPhaseNumber(3);
    VariableManager::NowPhaseNumber = 2;
    LoadChapter(2);
    EXPECT_FALSE(At("Canvas/StageInfo").ActiveSelf());

    TapAt("Canvas/InfoButton");
    EXPECT_TRUE(At("Canvas/StageInfo").ActiveSelf());
    EXPECT_EQ(Sounds(), std::vector<int>{7});
    ExpectLines({
        {"StageName", "Sanul Mountains - 4"},    {"ManaLength", "Stream Length : 6 ~ 9"},
        {"MapSize", "Map Size : 12 X 12"},       {"EntranceFatigue", "Entrance Ftg15"},
        {"Phase", "Areas : \n2 / 3"},            {"CharacterName", "Fabien"},
        {"Level", "Level4"},                     {"Scale", "7"},
        {"Fatigue", "35 / 90"},                  {"Awakening", "Reveal 5 Monsters"},
        {"BoostLabel", "Boost"},                 {"KitButton/Label", "Use Mana Detecting Kit for +1 additional ranger count."},
    });
    // The font goes with the language: "English" here, "LiberationSans SDF" in the French test
    // below.
    EXPECT_EQ(At(kPanel + std::string("StageName")).GetComponent<engine::Text>()->font->resourceName, "English");
    EXPECT_EQ(PictureAt(kPanel + std::string("ChapterPicture")), "ChapterBlock2");
    EXPECT_EQ(PictureAt(kPanel + std::string("Character")), "Character1");
    EXPECT_TRUE(Shown(kPanel + std::string("Badge")));
    EXPECT_EQ(PictureAt(kPanel + std::string("Badge")), "Badge3");

    // The panel keeps the board out of reach while it is open.
    const engine::TapResult caught = game.world.Tap(Board().Sands[0]->WorldRect().Centre());
    ASSERT_TRUE(caught.hit);
    EXPECT_EQ(caught.hit->Path(), "Canvas/StageInfo");
    EXPECT_EQ(Board().NowCheckedObjReturn(), nullptr);

    // Closed and opened again, it shows the values of the new moment.
    TapAt(kPanel + std::string("Close"));
    EXPECT_FALSE(At("Canvas/StageInfo").ActiveSelf());
    EXPECT_EQ(Sounds(), std::vector<int>{7});
    // Fatigue, power and area change with neither a save nor a new load, so the reopened panel can
    // match only if it fetches its values when it opens. Power 3 gave Badge3 and an awakening
    // text; power 0 gives "Unawakened" and no badge.
    GlobalScript::Instance().ReadCharacterData(1)->SetInt(CharacterRecord::Fatigue, 34);
    GlobalScript::Instance().ReadCharacterData(1)->SetInt(CharacterRecord::SuperPower, 0);
    VariableManager::NowPhaseNumber = 3;
    OpenPanel();
    ExpectLines({{"Fatigue", "34 / 90"}, {"Phase", "Areas : \n3 / 3"}, {"Awakening", "Unawakened"}});
    EXPECT_FALSE(Shown(kPanel + std::string("Badge")));
}

// The factor is a product: 2 for the advert, 3 for Capitalism and 2 for a wizard value of 2. All
// together give 2 x 3 x 2 = 12. A wizard value of 1 adds nothing and shows no icon, which is why
// the case 0, 1, 1 stays at "X 3".
TEST_F(StageInfoPanelTest, BoostLineMultipliesTheBoostsInForceAndShowsTheirIcons) {
    const struct {
        int advert, capitalism, wizard;
        const char* factor;
        std::vector<bool> icons;  // wizard found, advert, Capitalism
    } cases[] = {
        {0, 0, 0, "X 1", {false, false, false}}, {1, 0, 0, "X 2", {false, true, false}},
        {0, 1, 1, "X 3", {false, false, true}},  {0, 0, 2, "X 2", {true, false, false}},
        {1, 1, 0, "X 6", {false, true, true}},   {1, 1, 2, "X 12", {true, true, true}},
    };
    for (const auto& test : cases) {
        SetBoosts(test.advert, test.capitalism);
        // The value is static and would otherwise carry over from the previous case into this
        // stage start.
        VariableManager::WizardOn = 0;
        LoadChapter(1);
        VariableManager::WizardOn = test.wizard;  // a wizard is found in play, after the start
        OpenPanel();
        EXPECT_EQ(Line("BoostFactor"), test.factor) << test.advert << test.capitalism << test.wizard;
        EXPECT_EQ(BoostIcons(), test.icons) << test.advert << test.capitalism << test.wizard;
    }
}

// Boosts, an equipped character and a found wizard are all set up so that the panel has something
// to ignore. In a normal stage they would read "X 12", "Level4", "35 / 90" and Badge3; here they
// give way to X marks, the marathon's character and no badge.
TEST_F(StageInfoPanelTest, AMarathonShowsItsOwnCharacterAndFixedValues) {
    SetBoosts(1, 1);
    EquipCharacterOne();
    VariableManager::LoadInstance().SetNowStage(39);
    MarathonManager::MarathonMode = true;
    // The house count takes the place of the area line, as "Houses : 17".
    MarathonManager::MarathonHouse = 17;
    LoadChapter(3);
    VariableManager::WizardOn = 2;
    OpenPanel();
    ExpectLines({
        {"StageName", "Dodok Desert - 9"},        {"ManaLength", "Stream Length : 6 ~ 9"},
        {"MapSize", "Map Size : 12 X 12"},        {"EntranceFatigue", "X"},
        {"Phase", "Houses : 17"},                 {"CharacterName", "Marks"},
        {"Level", "X"},                           {"Scale", "7"},
        {"Fatigue", " X "},                       {"Awakening", "Locked : Marathon Mode"},
        {"BoostFactor", "X"},                     {"KitButton/Label", "Locked : Marathon Mode"},
    });
    EXPECT_EQ(PictureAt(kPanel + std::string("ChapterPicture")), "ChapterBlock3");
    EXPECT_EQ(PictureAt(kPanel + std::string("Character")), "Character2");
    EXPECT_EQ(BoostIcons(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Shown(kPanel + std::string("Badge")));

    // No kit can be used in a marathon: its button does nothing, not even a sound.
    CashManager::LoadInstance().SetItem2(3);
    TapAt(kPanel + std::string("KitButton"));
    EXPECT_FALSE(At("Canvas/StageInfo/KitPopup").ActiveSelf());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(StageInfoPanelTest, AKitBuysOneMoreRangerDispatchForThisArea) {
    CashManager::LoadInstance().SetItem2(3);
    LoadChapter(1);
    // Read after the load, because a stage start refills the rangers and an earlier reading could
    // be out of date.
    const int rangers = Variables().LeftRangeCount;
    OpenPanel();
    TapAt(kPanel + std::string("KitButton"));
    EXPECT_TRUE(At("Canvas/StageInfo/KitPopup").ActiveSelf());
    EXPECT_EQ(Text(kKit + std::string("Question")), "3 kits you got. Use one?");
    EXPECT_EQ(Sounds(), std::vector<int>{7});

    // The popup stands in front of the panel: the panel's own buttons are out of reach.
    const engine::TapResult caught = game.world.Tap(At(kPanel + std::string("Close")).WorldRect().Centre());
    ASSERT_TRUE(caught.hit);
    EXPECT_EQ(caught.hit->Path(), "Canvas/StageInfo/KitPopup");

    TapAt(kKit + std::string("Use"));
    // The order matters in this comparison: sound 8 has to come before sound 7.
    EXPECT_EQ(Sounds(), (std::vector<int>{8, 7}));
    EXPECT_EQ(Kits(), 2);
    EXPECT_EQ(Variables().LeftRangeCount, rangers + 1);
    EXPECT_FALSE(At("Canvas/StageInfo/KitPopup").ActiveSelf());
    // The count itself rises with the tap, while the counter's text is checked after a frame has
    // passed to bring it up to date.
    game.frames.RunFrames(1);
    EXPECT_EQ(Text("Canvas/Counters/Rangers/Value"), std::to_string(rangers + 1));

    // The question is written anew at each opening, so it now names the two kits left.
    TapAt(kPanel + std::string("KitButton"));
    EXPECT_EQ(Text(kKit + std::string("Question")), "2 kits you got. Use one?");
}

// The popup opens with an empty stock too; the refusal comes at the Use button, which changes the
// question and its own colour but leaves kits, rangers and popup as they were.
TEST_F(StageInfoPanelTest, WithoutAKitTheUseButtonOnlySaysSoAndTurnsGrey) {
    LoadChapter(1);
    const int rangers = Variables().LeftRangeCount;
    OpenPanel();
    TapAt(kPanel + std::string("KitButton"));
    EXPECT_EQ(Text(kKit + std::string("Question")), "0 kits you got. Use one?");
    // Clears the sound of opening the popup, so that the silence checked below belongs to the Use
    // tap.
    Sounds();
    TapAt(kKit + std::string("Use"));
    EXPECT_EQ(Text(kKit + std::string("Question")), "Not Enough Item");
    EXPECT_EQ(At(kKit + std::string("Use")).GetComponent<engine::Image>()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Kits(), 0);
    EXPECT_EQ(Variables().LeftRangeCount, rangers);
    EXPECT_TRUE(At("Canvas/StageInfo/KitPopup").ActiveSelf());

    // Grey for the rest of the scene, even once a kit is held again.
    TapAt(kKit + std::string("Close"));
    EXPECT_FALSE(At("Canvas/StageInfo/KitPopup").ActiveSelf());
    CashManager::LoadInstance().SetItem2(1);
    TapAt(kPanel + std::string("KitButton"));
    EXPECT_EQ(At(kKit + std::string("Use")).GetComponent<engine::Image>()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(StageInfoPanelTest, HudBubblesOpenOneAtATimeAndAnyTapClosesThem) {
    LoadChapter(1);
    const struct {
        const char* tile;
        int bubble;
        const char* text;
    } tiles[] = {{"Houses", 0, "Left Houses"},
                 {"ManaStreams", 1, "Mana Streams"},
                 {"Rangers", 2, "Left Rangers"},
                 {"Monsters", 3, "Left Monsters"}};
    // Every round ends with its bubble closed, so the next tile is in reach again; a bubble left
    // open would catch the next round's tap.
    for (const auto& [tile, bubble, text] : tiles) {
        SCOPED_TRACE(tile);
        TapAt("Canvas/Counters/" + std::string(tile));
        EXPECT_EQ(Sounds(), std::vector<int>{14});
        std::vector<bool> expected(4, false);
        expected[bubble] = true;
        EXPECT_EQ(BubblesOf("Canvas/HudHelp", 4), expected);
        const engine::Text& caption = *At("Canvas/HudHelp/Bubble" + std::to_string(bubble) + "/Text").GetComponent<engine::Text>();
        EXPECT_EQ(caption.text, text);
        EXPECT_EQ(caption.fontSize, 28);
        EXPECT_EQ(caption.font->resourceName, "English");

        // The next tap, wherever it lands, closes the bubble and reaches nothing else.
        const engine::TapResult caught = game.world.Tap(At("Canvas/Counters/Monsters").WorldRect().Centre());
        ASSERT_TRUE(caught.hit);
        EXPECT_EQ(caught.hit->Path(), "Canvas/HudHelp/PreventClicker");
        EXPECT_EQ(BubblesOf("Canvas/HudHelp", 4), std::vector<bool>(4, false));
        EXPECT_FALSE(At("Canvas/HudHelp/PreventClicker").ActiveSelf());
        EXPECT_TRUE(Sounds().empty());
    }
    TapCover(0);
    EXPECT_EQ(Board().NowCheckedObjReturn(), Board().Sands[0].Get()) << "the board is in reach again";
}

// All three boosts must be in force, as an icon that is not shown could not be tapped. The wizard
// is set after the load, like a find in play.
TEST_F(StageInfoPanelTest, PanelBubblesExplainItsIconsAndLeaveThePanelOpen) {
    LanguageManager::LoadInstance().LanguageSetting(2);
    SetBoosts(1, 1);
    LoadChapter(1);
    VariableManager::WizardOn = 2;
    OpenPanel();
    // The position in this list is also the bubble's number: the two help icons own bubbles 0 and
    // 1, the boost icons 2 to 4. Boost0 therefore opens Bubble2.
    const struct {
        const char* icon;
        const char* text;
    } icons[] = {{"ScaleHelp", "Échelle de construction"},
                 {"FatigueHelp", "Fatigue"},
                 {"Boost0", "Sorcier x2"},
                 {"Boost1", "Pub x2"},
                 {"Boost2", "Capitalisme x3"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(icons[i].icon);
        TapAt(kPanel + std::string(icons[i].icon));
        EXPECT_EQ(Sounds(), std::vector<int>{14});
        std::vector<bool> expected(5, false);
        expected[i] = true;
        EXPECT_EQ(BubblesOf("Canvas/StageInfo/Help", 5), expected);
        const engine::Text& caption = *At("Canvas/StageInfo/Help/Bubble" + std::to_string(i) + "/Text").GetComponent<engine::Text>();
        EXPECT_EQ(caption.text, icons[i].text);
        EXPECT_EQ(caption.fontSize, 26);
        EXPECT_EQ(caption.font->resourceName, "LiberationSans SDF");
        // This catcher lies inside the panel's own help layer; tapping it must close the bubble
        // and nothing more, so the panel is still there for the next icon.
        TapAt("Canvas/StageInfo/Help/PreventClicker");
        EXPECT_EQ(BubblesOf("Canvas/StageInfo/Help", 5), std::vector<bool>(5, false));
        EXPECT_TRUE(At("Canvas/StageInfo").ActiveSelf());
    }
}

}  // namespace
}  // namespace sandtown
