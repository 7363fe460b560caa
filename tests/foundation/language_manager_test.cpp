// The interface language: its default and its identifiers, the four fonts and when they load,
// and the interface text table: every key in every language, the argument ranges, the texts
// whose form screens rely on, and the table file's format.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/world.h"
#include "foundation/interface_text_table.h"
#include "foundation/language_manager.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

// Tests the LanguageManager from the stored language to the text and font a screen gets. The
// stored identifier selects a column of the interface text table and one of four fonts, always in
// the order Korean, English, French, Japanese, which is also the order of the indexes 0 to 3.
// AllTexts pairs each table key with the manager operation that should return it, and most tests
// run through that list in one or more languages. The last tests leave the manager out and check
// the table's contents and its parser directly.
constexpr std::array<const char*, 4> kLanguages = {"Korean", "English", "French", "Japanese"};

using TextCall = std::string (*)(const LanguageManager&);

// One text seen from three sides: its key in the table, the operation that returns it, and its
// English wording. A plain key has no argument, which differs from having argument 0.
struct TextCase {
    TextId id;
    TextCall call;
    const char* english;
};

// The key's name is written once, so the table entry and the operation cannot drift apart.
#define PLAIN(key, english) TextCase{{#key, std::nullopt}, [](const LanguageManager& m) { return m.key(); }, english}
// INDEXED(ItemName, 3, "Box of Apples") gives the key "ItemName" with argument 3 and a call of
// m.ItemName(3). The lambda captures nothing, as it must to become a plain function pointer, so
// arg has to be a constant and not a local variable.
#define INDEXED(key, arg, english) \
    TextCase{{#key, arg}, [](const LanguageManager& m) { return m.key(arg); }, english}

// Every text of the game with its English wording, letter for letter (misspellings included:
// players know these words).
const std::vector<TextCase>& AllTexts() {
    // Built on the first call and kept, so the references handed out stay valid. Blanks at the
    // ends belong to the wording, as in "Exp  +  ". A key added to the table needs a line here as
    // well, or the test of the exact key set reports it as stray.
    static const std::vector<TextCase> cases = {
        INDEXED(CharacterName, 0, "Leon"),
        INDEXED(CharacterName, 1, "Fabien"),
        INDEXED(CharacterName, 2, "Marks"),
        INDEXED(CharacterName, 3, "Arkin"),
        INDEXED(CharacterName, 4, "Libeka"),
        INDEXED(CharacterName, 5, "Jubel"),
        PLAIN(Scale, "Construction Scale"),
        PLAIN(Count, "Ranger Count"),
        PLAIN(Fatigue, "Fatigue"),
        PLAIN(Expbar, "Exp"),
        PLAIN(FatiguePop1, "Pay to refresh fatigue of this character. Manastone :"),
        PLAIN(FatiguePop2, "Not enough Manastone"),
        PLAIN(LvUpPop1, "Spend Manastones to level up. Manastone : 100"),
        PLAIN(LvUpPop2, "Not enough Manastone"),
        PLAIN(AwakeningResult1, "Fatigue - 50%"),
        PLAIN(AwakeningResult3, "Reveal 5 Monsters"),
        PLAIN(AwakeningResult2, "Reveal 2 Manatiles"),
        PLAIN(AwakeningResult4, "Wizard Chance X 5"),
        PLAIN(GradeTitle, "Perfect"),
        INDEXED(CharacterExplanationText, 0, "The boy who knocked on my door"),
        INDEXED(CharacterExplanationText, 1, "Young man who helped at Sanul Mountains."),
        INDEXED(CharacterExplanationText, 2, "Kingdom's unofficial financial minister"),
        INDEXED(CharacterExplanationText, 3, "Knight of justice, self-referenced"),
        INDEXED(CharacterExplanationText, 4, "Abandoned royal mage"),
        INDEXED(CharacterExplanationText, 5, "Working class Demon King "),
        PLAIN(Equip, "Equip"),
        PLAIN(StatScene, "Stats"),
        PLAIN(ShopScene, "Shop"),
        PLAIN(ChooseGameScene, "Choose Game"),
        PLAIN(AdFatigueRefresh, "Succesfully refreshed fatigue of this character"),
        PLAIN(AdFatigueRefreshFail, "Fatigue Refresh Failed."),
        INDEXED(ItemName, 2, "Elixer of Experience"),
        INDEXED(ItemName, 3, "Box of Apples"),
        INDEXED(ItemName, 5, "Rangers Assemble"),
        INDEXED(ItemNameWithCount, 2, "Elixer of Experience x4"),
        INDEXED(ItemNameWithCount, 3, "Box of Apples"),
        INDEXED(ItemNameWithCount, 5, "Rangers Assemble x3"),
        INDEXED(ItemExplanation, 2, "Increases selected character's level. If it's on Max level, rerolls the awakened power."),
        INDEXED(ItemExplanation, 3, "Recovers a characters' fatigue."),
        INDEXED(ItemExplanation, 5, "If you get 1st grade after using this item, unlocks next village."),
        INDEXED(ItemGag, 2, "Kingdom's FDA Approved"),
        INDEXED(ItemGag, 3, "Korean Magic Box"),
        INDEXED(ItemGag, 5, "Ready to snap your fingers?"),
        PLAIN(ChooseCharacterForUseItem, "Choose the character to use the item"),
        PLAIN(DontHaveYet, "Unlock the character first."),
        PLAIN(AlreadyHave, "Enlisted"),
        PLAIN(AdWatchedItemGet, "Successfully obtained."),
        PLAIN(LvItemUseButtonText, "Use"),
        PLAIN(Level, "Level"),
        PLAIN(AlreadyMaxLevel, "Max Level : Awaken New Power"),
        PLAIN(LevelupDrinkBuyAsk, "Increase this character's level?"),
        PLAIN(WatchAdFatigue, "Watch Ad to refresh this character's fatigue gauge?"),
        INDEXED(ChapterName, 1, "Juna fields"),
        INDEXED(ChapterName, 2, "Sanul Mountains"),
        INDEXED(ChapterName, 3, "Dodok Desert"),
        INDEXED(ChapterName, 4, "Kipo Tundra"),
        INDEXED(ChapterName, 5, "Aksul Artic"),
        INDEXED(ChapterName, 6, "Central Citadel"),
        INDEXED(ChapterExplanation, 1, "Peaceful countryside"),
        INDEXED(ChapterExplanation, 2, "Kingdom's highest tip"),
        INDEXED(ChapterExplanation, 3, "Info : Half of the desert is Mark's property."),
        INDEXED(ChapterExplanation, 4, "Every Kipoian is a significant philosopher."),
        INDEXED(ChapterExplanation, 5, "Notice: Entrance fee must be prepaid."),
        INDEXED(ChapterExplanation, 6, "I want you for kingdom construction, nearest recruiting station."),
        PLAIN(ChooseChapterFirst, "Select a Region"),
        PLAIN(ChooseStageFirst, "Select a Village"),
        PLAIN(ManaLength, "Stream Length : "),
        PLAIN(MapSize, "Map Size : "),
        PLAIN(RequireFatigue, "Entrance Ftg"),
        PLAIN(TooTired, "Your deputy is too tired for the construction."),
        PLAIN(ManaStreams, "Mana Streams : "),
        PLAIN(Monsters, "Monsters : "),
        PLAIN(Areas, "Areas : "),
        PLAIN(BaseReward, "Base Reward : "),
        PLAIN(BaseExp, "Exp  +  "),
        PLAIN(NotEnoughItem, "Not Enough Item"),
        PLAIN(RewardMultiplier, "Reward "),
        PLAIN(AssembleUse, "Rangers Assemble "),
        PLAIN(AssembleOn, "On"),
        PLAIN(AssembleOff, "Off"),
        PLAIN(BuffPop1, "Do you wanna watch an Ad for get reward X2?"),
        PLAIN(BuffPop2, "Do you wanna use this item for get reward X3?"),
        PLAIN(BuffPop3, "Do you wanna use this item?"),
        PLAIN(TouchToStart, "Touch To Start"),
        PLAIN(TouchToReady, "Press Ready > "),
        PLAIN(BoostSelect, "Boost Select"),
        PLAIN(WatchAd, "Watch Ad"),
        PLAIN(Bonus, "Bonus"),
        PLAIN(Capitalism, "Capitalism"),
        PLAIN(Assemble, "Rangers Assemble"),
        PLAIN(Quality, "Grade"),
        PLAIN(SendConstructors, "Send Constructors"),
        PLAIN(SendRangers, "Send\nRangers"),
        PLAIN(Phase, "Area : "),
        PLAIN(Houses, "Houses : "),
        PLAIN(PlusWizard, "Wizard x2"),
        PLAIN(PlusAd, "Ad x2"),
        PLAIN(PlusCapitalism, "Capitalism x3"),
        PLAIN(LeftHouse, "Left Houses"),
        PLAIN(StageManastream, "Mana Streams"),
        PLAIN(LeftRanger, "Left Rangers"),
        PLAIN(LeftMonster, "Left Monsters"),
        PLAIN(NotyetAwakenned, "Unawakened"),
        PLAIN(NowBoost, "Boost"),
        PLAIN(DetectingKitUse, "Use Mana Detecting Kit for +1 additional ranger count."),
        PLAIN(DoesntExistInMarathon, "Locked : Marathon Mode"),
        PLAIN(RangerCheckPopAsk, "kits you got. Use one?"),
        PLAIN(TownComplete, "Villiage Restored"),
        PLAIN(TownFail, "Construction failed"),
        PLAIN(Result, "Total Reward"),
        PLAIN(MonsterFound, "Monster Found"),
        PLAIN(TotalFatigue, "Spent Ftg"),
        PLAIN(MarathonComplete, "Marathon Complete"),
        PLAIN(Marathon, "Marathon"),
        PLAIN(Pause, "Pause"),
        PLAIN(GoHome, "Reselect Town"),
        PLAIN(Bgm, "BGM"),
        PLAIN(BackToGame, "Back To Game"),
        PLAIN(EffectSound, "Effect"),
        PLAIN(GameRule, "How To Play"),
        PLAIN(StoryList, "Story"),
        PLAIN(Credit, "Credit"),
        PLAIN(Langue, "Language"),
        INDEXED(ReplayName, 0, "Tutorial 1"),
        INDEXED(ReplayName, 1, "Tutorial 2"),
        INDEXED(ReplayName, 2, "Tutorial 3"),
        INDEXED(ReplayName, 3, "Juna Plains Story"),
        INDEXED(ReplayName, 4, "Sanul Mountains Story"),
        INDEXED(ReplayName, 5, "Dodok Desert Story"),
        INDEXED(ReplayName, 6, "Kipo Tundra Story"),
        INDEXED(ReplayName, 7, "Aksul Artic Story"),
        INDEXED(ReplayName, 8, "Central Citadel Story"),
        INDEXED(ReplayName, 9, "Leon Story"),
        INDEXED(ReplayName, 10, "Fabien Story"),
        INDEXED(ReplayName, 11, "Marks Story"),
        INDEXED(ReplayName, 12, "Arkin Story"),
        INDEXED(ReplayName, 13, "Libeka Story"),
        INDEXED(ReplayName, 14, "Jubel Story"),
        INDEXED(MarathonExplanation, 1, "Capital of Juna Fields - Marathon Mode"),
        INDEXED(MarathonExplanation, 2, "Capital of Sanul Mountains - Marathon Mode"),
        INDEXED(MarathonExplanation, 3, "Capital of Dodok Desert - Marathon Mode"),
        INDEXED(MarathonExplanation, 4, "Capital of Kipo Tundra - Marathon Mode"),
        INDEXED(MarathonExplanation, 5, "Capital of Aksul Artic - Marathon Mode"),
        INDEXED(MarathonExplanation, 6, "Capital of Central Citadel - Marathon Mode"),
        PLAIN(Rule, "Rule"),
        PLAIN(Rank, "Ranking"),
        PLAIN(MyBest, "My Best :"),
        PLAIN(TutoExitText, "You can watch the tutorial in Options.\n\nAre you sure you want to exit the tutorial?"),
        PLAIN(NotReady, "Coming Soon"),
        PLAIN(LeaderboardTitle, "Leaderboards"),
        PLAIN(NoRecordYet, "No records yet"),
        PLAIN(NotSaving, "Progress is not being saved"),
        PLAIN(DiskFull, "The disk is full."),
        PLAIN(CannotSave, "The save file cannot be written."),
    };
    return cases;
}

#undef PLAIN
#undef INDEXED

// Each test gets its own GameWorld, and with it its own preferences and fonts. The helpers look
// the manager and store up anew at each call.
class LanguageTest : public ::testing::Test {
protected:
    // The manager is asked for only here, not in a SetUp, so a test can place its own in the scene
    // first.
    LanguageManager& Language() { return LanguageManager::LoadInstance(); }
    engine::PreferenceStore& Store() { return game.world.Prefs(); }
    engine::FontRef Font(const char* resource) { return game.world.GetResources().LoadFont(resource); }

    testing::GameWorld game;
};

TEST_F(LanguageTest, NothingStoredMeansKorean) {
    LanguageManager& language = Language();
    EXPECT_EQ(language.NowLanguage(), "Korean");
    EXPECT_EQ(language.ReturnNowLanguageInt(), 0);
    // Without this check a missing font would pass unnoticed, since the comparison below would
    // hold for two null references.
    ASSERT_NE(Font("Korean"), nullptr);
    EXPECT_EQ(language.FontChangeFonction(), Font("Korean"));
    EXPECT_EQ(language.CharacterName(0), "레온");
    EXPECT_EQ(language.SendRangers(), "조사단 파견");
    // Column 0 of the table is Korean, so the default must reach every text and not just the two
    // spelled out above.
    for (const TextCase& text : AllTexts())
        EXPECT_EQ(text.call(language), InterfaceTexts().Find(text.id.key, text.id.argument, 0)) << text.id.key;
    // Reading the default must not write it: the first-run screen tells a new player by the
    // absent key.
    EXPECT_FALSE(Store().HasKey("NowLanguage"));
}

// Sets each index in turn and checks everything that depends on it: the stored identifier, the
// index read back, the font and a sample text. Then it shows that an index outside 0 to 3 changes
// nothing.
TEST_F(LanguageTest, LanguageSettingStoresOneOfFourIdentifiers) {
    struct Row {
        int index;
        const char* identifier;
        const char* fontResource;
        const char* pause;
    };
    // French is the row to watch: its font resource does not bear the language's name, and its
    // word for Pause equals the English one, so only the identifier, the index and the font tell
    // these two rows apart.
    const Row rows[] = {
        {0, "Korean", "Korean", "일시정지"},
        {1, "English", "English", "Pause"},
        {2, "French", "LiberationSans SDF", "Pause"},
        {3, "Japanese", "Japanese", "一時停止"},
    };
    LanguageManager& language = Language();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.identifier);
        language.LanguageSetting(row.index);
        EXPECT_EQ(Store().GetString("NowLanguage"), row.identifier);
        EXPECT_EQ(language.NowLanguage(), row.identifier);
        EXPECT_EQ(language.ReturnNowLanguageInt(), row.index);
        ASSERT_NE(Font(row.fontResource), nullptr);
        EXPECT_EQ(language.FontChangeFonction(), Font(row.fontResource));
        EXPECT_EQ(language.Pause(), row.pause);
    }
    // The loop above ended with index 3, so Japanese must still be the language after each of
    // these calls.
    for (int outside : {-1, 4, 100}) {
        language.LanguageSetting(outside);
        EXPECT_EQ(language.NowLanguage(), "Japanese") << outside;
    }
    // With the key gone, a refused index must not bring it back, either as a default or as an
    // empty entry.
    Store().DeleteKey("NowLanguage");
    language.LanguageSetting(-1);
    language.LanguageSetting(4);
    EXPECT_FALSE(Store().HasKey("NowLanguage"));
}

TEST_F(LanguageTest, UnknownIdentifierIsKeptButGivesIndexZeroDefaultFontAndNoTexts) {
    LanguageManager& language = Language();
    // Identifiers are matched exactly: a different case, a trailing blank or a missing cedilla is
    // enough to make one unknown.
    for (const char* stored : {"english", "KOREAN", "Korean ", "", "Francais"}) {
        SCOPED_TRACE(stored);
        language.SetNowLanguage(stored);
        EXPECT_EQ(language.NowLanguage(), stored);
        // Index 0 is also Korean's index, so it cannot tell an unknown language from Korean. The
        // font and the texts below must therefore not be chosen by this number, or Korean would
        // show up here.
        EXPECT_EQ(language.ReturnNowLanguageInt(), 0);
        EXPECT_EQ(language.FontChangeFonction(), game.world.GetResources().DefaultFont());
        for (const TextCase& text : AllTexts()) EXPECT_EQ(text.call(language), "") << text.id.key;
        // Asking for the index, the font and the texts must not correct or replace what is stored.
        EXPECT_EQ(Store().GetString("NowLanguage"), stored);
    }
}

// A manager that LoadInstance has to create can be asked for a font before any frame has run, so
// it must load its fonts at once. Its later start call loads them a second time.
TEST_F(LanguageTest, ManagerMadeOnDemandLoadsFontsAtOnceAndReloadsThemAtStart) {
    LanguageManager& language = Language();
    EXPECT_EQ(language.Owner().Name(), "LanguageManager");
    const std::array<const char*, 4> resources = {"Korean", "English", "LiberationSans SDF", "Japanese"};
    // No frame has run yet, so a font found here was loaded when the manager was made. The loop
    // ends on Japanese, the language whose font the rest of the test replaces.
    for (int i = 0; i < 4; ++i) {
        language.LanguageSetting(i);
        EXPECT_EQ(language.FontChangeFonction(), Font(resources[i])) << resources[i];
    }

    // A font registered again is a new resource; the manager keeps the one it loaded until its
    // start call loads all four again.
    const engine::FontRef loaded = Font("Japanese");
    // The second registration under the same name makes later LoadFont calls return the new
    // resource, which the next check confirms before the manager is asked.
    game.world.GetResources().AddFont("Japanese", "Another Family");
    ASSERT_NE(Font("Japanese"), loaded);
    EXPECT_EQ(language.FontChangeFonction(), loaded);
    // One frame is enough for the manager's start call, and this is the moment at which it swaps
    // the held font for the new one.
    game.frames.RunFrames(1);
    EXPECT_EQ(language.FontChangeFonction(), Font("Japanese"));
    // The family name shows that the new registration was loaded, not merely that two references
    // agree.
    EXPECT_EQ(language.FontChangeFonction()->pattern, "Another Family");
}

TEST_F(LanguageTest, ManagerPlacedInTheSceneLoadsFontsAtItsStartOnly) {
    // The component has to exist before LoadInstance is called; LoadInstance then finds this one
    // and does not make another.
    LanguageManager& placed = game.world.CreateObject("Texts").AddComponent<LanguageManager>();
    EXPECT_EQ(&LanguageManager::LoadInstance(), &placed);
    // The fonts still held are those of an earlier world, or none at all.
    EXPECT_NE(placed.FontChangeFonction(), Font("Korean"));
    // From the start call on, a placed manager behaves like one made on demand.
    game.frames.RunFrames(1);
    EXPECT_EQ(placed.FontChangeFonction(), Font("Korean"));
}

// Uses a bare World in place of the fixture, so that only the fonts registered here exist and the
// Japanese one is absent.
TEST(LanguageFonts, MissingFontResourceLeavesItsLanguageWithoutFont) {
    engine::World world;
    world.GetResources().AddFont("Korean", "Korean Family");
    world.GetResources().AddFont("English", "English Family");
    world.GetResources().AddFont("LiberationSans SDF", "Latin Family");
    LanguageManager& language = LanguageManager::LoadInstance();
    language.LanguageSetting(3);
    // A missing resource gives no font at all; neither the default font nor another language's
    // font stands in for it. Compare an unknown language, which does get the default font.
    EXPECT_EQ(language.FontChangeFonction(), nullptr);
    language.LanguageSetting(2);
    // The gap at Japanese does not disturb the other languages: French still finds its own
    // resource.
    EXPECT_EQ(language.FontChangeFonction(), world.GetResources().LoadFont("LiberationSans SDF"));
}

// Compares each operation with a direct lookup of its key, in all four languages. The expected
// wording comes from the table itself, so this proves the wiring, while the exact wording is left
// to the tests below.
TEST_F(LanguageTest, EveryTextExistsInEveryLanguageAndComesFromItsOwnKey) {
    LanguageManager& language = Language();
    for (int i = 0; i < 4; ++i) {
        language.LanguageSetting(i);
        for (const TextCase& text : AllTexts()) {
            const std::string shown = text.call(language);
            // Names the failing case by language, key and argument, such as "French ItemName 3"; a
            // plain key is shown without a number.
            SCOPED_TRACE(std::string(kLanguages[i]) + " " + text.id.key +
                         (text.id.argument ? " " + std::to_string(*text.id.argument) : ""));
            EXPECT_FALSE(shown.empty());
            // Catches an operation wired to a neighbouring key even where two keys share a
            // text in some language.
            EXPECT_EQ(shown, InterfaceTexts().Find(text.id.key, text.id.argument, i));
            // No stubs or fragments in French: each is a real phrase.
            if (i == 2) {
                // The size counts bytes, not letters, so an accented letter in UTF-8 adds more
                // than one.
                EXPECT_GT(shown.size(), 2u);
            }
        }
    }
}

TEST_F(LanguageTest, ArgumentsOutsideTheirRangeGiveEmptyText) {
    // Ranges differ by operation: characters run from 0 to 5, replays from 0 to 14, chapters and
    // marathons from 1 to 6. Items have only the numbers 2, 3 and 5, so ItemName 4 lies in a gap
    // between valid numbers and a check of the lowest and highest would not catch it.
    const std::vector<std::pair<const char*, TextCall>> outside = {
        {"CharacterName 6", [](const LanguageManager& m) { return m.CharacterName(6); }},
        {"CharacterName -1", [](const LanguageManager& m) { return m.CharacterName(-1); }},
        {"CharacterExplanationText 6", [](const LanguageManager& m) { return m.CharacterExplanationText(6); }},
        {"ChapterName 0", [](const LanguageManager& m) { return m.ChapterName(0); }},
        {"ChapterName 7", [](const LanguageManager& m) { return m.ChapterName(7); }},
        {"ChapterExplanation 0", [](const LanguageManager& m) { return m.ChapterExplanation(0); }},
        {"MarathonExplanation 7", [](const LanguageManager& m) { return m.MarathonExplanation(7); }},
        {"ReplayName 15", [](const LanguageManager& m) { return m.ReplayName(15); }},
        {"ReplayName -1", [](const LanguageManager& m) { return m.ReplayName(-1); }},
        {"ItemName 4", [](const LanguageManager& m) { return m.ItemName(4); }},
        {"ItemNameWithCount 1", [](const LanguageManager& m) { return m.ItemNameWithCount(1); }},
        {"ItemExplanation 6", [](const LanguageManager& m) { return m.ItemExplanation(6); }},
        {"ItemGag 0", [](const LanguageManager& m) { return m.ItemGag(0); }},
    };
    LanguageManager& language = Language();
    // Repeated for each language, so that no column of the table answers for a number the others
    // lack.
    for (int i = 0; i < 4; ++i) {
        language.LanguageSetting(i);
        for (const auto& [name, call] : outside) EXPECT_EQ(call(language), "") << kLanguages[i] << " " << name;
    }
}

TEST_F(LanguageTest, EnglishTextsAreExactlyAsWritten) {
    LanguageManager& language = Language();
    // The comparison is exact, including blanks, line breaks and misspellings, so correcting a
    // word in the table means changing AllTexts too.
    language.LanguageSetting(1);
    for (const TextCase& text : AllTexts())
        EXPECT_EQ(text.call(language), text.english)
            << text.id.key << (text.id.argument ? " " + std::to_string(*text.id.argument) : "");
}

// Screens put numbers and other words directly before or after these texts, so the blanks, colons
// and line breaks matter as much as the words.
TEST_F(LanguageTest, KoreanAndJapaneseKeepTheFormScreensComposeWith) {
    struct Row {
        const char* key;
        TextCall call;
        const char* korean;
        const char* japanese;
    };
    // The two languages differ in small marks: Korean ends Phase with a blank and Japanese does
    // not, and some Japanese texts use the full-width colon or plus sign. Normalising either would
    // break the match.
    const Row rows[] = {
        {"SendRangers", [](const LanguageManager& m) { return m.SendRangers(); }, "조사단 파견", "調査団を派遣"},
        {"TutoExitText", [](const LanguageManager& m) { return m.TutoExitText(); },
         "튜토리얼은 옵션에서 다시 보실 수 있습니다.\n\n튜토리얼을 종료하시겠습니까?",
         "チュートリアルはオプションにて確認可能です。\n\nチュートリアルを終了しますか?"},
        {"Phase", [](const LanguageManager& m) { return m.Phase(); }, "구역 : ", "区域 :"},
        {"Houses", [](const LanguageManager& m) { return m.Houses(); }, "지은 집 : ", "建てられた家 :"},
        {"RequireFatigue", [](const LanguageManager& m) { return m.RequireFatigue(); }, "입장 피로도 ", "入場 疲労度 "},
        {"FatiguePop1", [](const LanguageManager& m) { return m.FatiguePop1(); },
         "수당을 지급하여 이 캐릭터를 회복시키겠습니까? 소모 마나스톤 :",
         "手当を支給しこのキャラクターを回復させますか？消耗マナストーン："},
        {"LvUpPop1", [](const LanguageManager& m) { return m.LvUpPop1(); },
         "마나스톤을 사용하여 레벨을 올립니다. 소모 마나스톤 : 100", "マナストーンを使用しレベルを上げます。消耗マナストーン：100"},
        {"RangerCheckPopAsk", [](const LanguageManager& m) { return m.RangerCheckPopAsk(); },
         "개 보유중. 사용하시겠습니까?", "個所有中。使用しますか？"},
        {"BaseExp", [](const LanguageManager& m) { return m.BaseExp(); }, "경험치 +  ", "経験値 ＋ "},
    };
    LanguageManager& language = Language();
    for (const Row& row : rows) {
        // The language is switched twice per row on one manager, so a text must follow the current
        // setting and not one remembered from an earlier call.
        language.LanguageSetting(0);
        EXPECT_EQ(row.call(language), row.korean) << row.key;
        language.LanguageSetting(3);
        EXPECT_EQ(row.call(language), row.japanese) << row.key;
    }
    language.LanguageSetting(1);
    // Only the English wording breaks into two lines here; the Korean and Japanese ones above stay
    // on one.
    EXPECT_EQ(language.SendRangers(), "Send\nRangers");
}

TEST_F(LanguageTest, NumberAfterPhaseFollowsTheColonDirectlyOnlyInJapanese) {
    // Composed as a screen would do it: Korean "구역 : " plus "3" gives "구역 : 3", while Japanese "区域
    // :" has no blank at its end and gives "区域 :3".
    const std::array<const char*, 4> shown = {"구역 : 3", "Area : 3", "Zone : 3", "区域 :3"};
    LanguageManager& language = Language();
    for (int i = 0; i < 4; ++i) {
        language.LanguageSetting(i);
        EXPECT_EQ(language.Phase() + "3", shown[i]) << kLanguages[i];
    }
}

// Compares the set of keys in the embedded table with the set in AllTexts in both directions, so a
// key can be neither forgotten nor left over on either side.
TEST(InterfaceTextTable, EmbeddedTableParsesAndHoldsExactlyTheGamesKeys) {
    const TextTable& table = InterfaceTexts();
    // Each parse error becomes a failure of its own, so one run shows them all.
    for (const std::string& error : table.errors) ADD_FAILURE() << error;

    // A set holds each key once, so a second listing of the same key and argument makes insert
    // return false and is reported.
    std::set<TextId> expected;
    for (const TextCase& text : AllTexts())
        EXPECT_TRUE(expected.insert(text.id).second) << "listed twice: " << text.id.key;
    std::set<TextId> held;
    for (const auto& [id, texts] : table.entries) held.insert(id);
    // A plain key is printed with -1, which cannot be confused with a real argument because the
    // parser refuses negative ones.
    for (const TextId& id : expected)
        EXPECT_TRUE(held.count(id)) << "missing: " << id.key << " " << id.argument.value_or(-1);
    for (const TextId& id : held)
        EXPECT_TRUE(expected.count(id)) << "stray: " << id.key << " " << id.argument.value_or(-1);
}

// Feeds the parser one text that mixes what editors may leave: a byte-order mark, both kinds of
// line ending, blanks and a tab around the parts, an empty line, a comment, and a last line
// without an ending.
TEST(InterfaceTextTable, TextsKeepBlanksEscapesAndLineEndings) {
    const TextTable table = ParseTextTable(
        "\xEF\xBB\xBF# a comment\r\n"
        "\r\n"
        "[Label]\r\n"
        "  ko = \"  both ends  \"  \r\n"
        "en=\"say \\\"hi\\\"\\nthen \\\\ go\"\n"
        "fr = \"\"\n"
        "\tja = \"区域 :\"\n"
        "[Label 12]\n"
        "ja = \"x\"\n"
        "fr = \"y\"\n"
        "en = \"z\"\n"
        "ko = \"w\"");
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(table.errors.empty()) << table.errors.front();
    // Blanks inside the quotes belong to the text; those before the key and after the closing
    // quote do not.
    EXPECT_EQ(table.Find("Label", std::nullopt, 0), "  both ends  ");
    EXPECT_EQ(table.Find("Label", std::nullopt, 1), "say \"hi\"\nthen \\ go");
    EXPECT_EQ(table.Find("Label", std::nullopt, 2), "");
    EXPECT_EQ(table.Find("Label", std::nullopt, 3), "区域 :");
    EXPECT_EQ(table.Find("Label", 12, 0), "w");
    // The second entry lists its languages in reverse order of the columns: ja comes first in the
    // text yet is found at column 3, so the code decides the column and not the position.
    EXPECT_EQ(table.Find("Label", 12, 3), "x");
    // An argument without an entry gives empty text and does not fall back to the plain Label.
    EXPECT_EQ(table.Find("Label", 11, 0), "");
    // A column outside 0 to 3 is answered with empty text, on both sides.
    EXPECT_EQ(table.Find("Label", std::nullopt, 4), "");
    EXPECT_EQ(table.Find("Label", std::nullopt, -1), "");
}

TEST(InterfaceTextTable, EveryMalformedLineIsReportedWithItsNumber) {
    const std::string complete = "ko = \"a\"\nen = \"b\"\nfr = \"c\"\nja = \"d\"\n";
    struct Row {
        const char* what;
        std::string source;
        const char* line;
    };
    const Row rows[] = {
        {"unquoted text", "[K]\nko = a\nen = \"b\"\nfr = \"c\"\nja = \"d\"\n", "line 2:"},
        {"text missing its closing quote", "[K]\nen = \"b\n", "line 2:"},
        {"text with trailing words", "[K]\nen = \"b\" c\n", "line 2:"},
        {"bare quote inside", "[K]\n" + complete + "ko = \"a\"b\"\n", "line 6:"},
        {"unknown escape", "[K]\nko = \"a\\tb\"\n", "line 2:"},
        {"lone backslash", "[K]\nko = \"a\\\"\n", "line 2:"},
        {"unknown language code", "[K]\n" + complete + "de = \"e\"\n", "line 6:"},
        {"line without =", "[K]\n" + complete + "just words\n", "line 6:"},
        {"text before any entry", "ko = \"a\"\n", "line 1:"},
        {"key with a blank and no number", "[K ]\n" + complete, "line 1:"},
        {"negative argument", "[K -1]\n" + complete, "line 1:"},
        {"argument that is not a number", "[K 1x]\n" + complete, "line 1:"},
        {"empty header", "[]\n", "line 1:"},
        {"unclosed header", "[K\n" + complete, "line 1:"},
        {"entry written twice", "[K]\n" + complete + "[K]\n" + complete, "line 6:"},
        {"language written twice", "[K]\n" + complete + "en = \"again\"\n", "line 6:"},
        {"language missing", "[K]\nko = \"a\"\nen = \"b\"\nja = \"d\"\n[L]\n" + complete, "line 1:"},
    };
    for (const Row& row : rows) {
        const TextTable table = ParseTextTable(row.source);
        // Stops here if nothing was reported, since front() on an empty list is undefined.
        ASSERT_FALSE(table.errors.empty()) << row.what;
        EXPECT_EQ(table.errors.front().rfind(row.line, 0), 0u) << row.what << ": " << table.errors.front();
    }
    // One bad line costs only its own text.
    const TextTable table = ParseTextTable("[K]\nko = \"a\"\nen = b\nfr = \"c\"\nja = \"d\"\n");
    // The unquoted en stands between ko and the last two languages; finding both ko and ja shows
    // that the parser keeps what it had and goes on after the bad line.
    EXPECT_EQ(table.Find("K", std::nullopt, 0), "a");
    EXPECT_EQ(table.Find("K", std::nullopt, 3), "d");
}

}  // namespace
}  // namespace sandtown
