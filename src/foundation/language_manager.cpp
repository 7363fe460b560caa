/*
 * Maps the stored language name to an index from 0 to 3 and uses that index to pick both a font
 * and a column of the interface text table. LanguageColumn is the one place where the name is
 * matched; the font and text lookups go through it, so they agree on what counts as a known
 * language. The many text methods at the end differ only in their key and in whether they pass an
 * argument. LoadFonts has to run before FontChangeFonction can give a loaded font.
 */
#include "foundation/language_manager.h"

#include <array>

#include "engine/world.h"
#include "foundation/interface_text_table.h"
#include "foundation/saved_values.h"

namespace sandtown {
namespace {

constexpr const char* kLanguageKey = "NowLanguage";
// The order is a contract: an index here is also the column in kTextLanguageCodes and the case
// number in FontChangeFonction. A new or moved language has to change in all three.
constexpr std::array<std::string_view, 4> kLanguages = {"Korean", "English", "French", "Japanese"};

}  // namespace

// The instance goes unused because the fonts are static and shared by all managers.
void LanguageManager::OnCreatedOnDemand(LanguageManager&) { LoadFonts(); }

void LanguageManager::Start() { LoadFonts(); }

// Replaces all four shared fonts, so it may run again at any time; screens pick up the new ones at
// their next FontChangeFonction call.
void LanguageManager::LoadFonts() {
    const engine::Resources& resources = engine::World::Current().GetResources();
    FontKorean = resources.LoadFont("Korean");
    FontEnglish = resources.LoadFont("English");
    FontFrench = resources.LoadFont("LiberationSans SDF");
    FontJapanese = resources.LoadFont("Japanese");
}

// The fallback covers an absent value. A stored name that is not in kLanguages comes back
// unchanged, and it is LanguageColumn that turns it down.
std::string LanguageManager::NowLanguage() const { return saved::ReadText(kLanguageKey, "Korean"); }

void LanguageManager::SetNowLanguage(std::string_view language) { saved::WriteText(kLanguageKey, language); }

// Goes from index to name, the reverse of LanguageColumn: 2 stores "French", which LanguageColumn
// later reads back as 2. The range test comes before the cast, since a negative index would become
// a huge array position.
void LanguageManager::LanguageSetting(int i) {
    if (i < 0 || i >= static_cast<int>(kLanguages.size())) return;
    SetNowLanguage(kLanguages[static_cast<std::size_t>(i)]);
}

// Reads the store on each call and compares whole names with case, so "French" gives 2 and
// "french" gives none. Callers choose their own answer for none.
std::optional<int> LanguageManager::LanguageColumn() const {
    const std::string language = NowLanguage();
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (language == kLanguages[i]) return static_cast<int>(i);
    return std::nullopt;
}

// An unknown language gives 0 here, just as Korean does, so this result cannot tell the two apart.
// The font and text lookups use LanguageColumn directly to keep the difference.
int LanguageManager::ReturnNowLanguageInt() const { return LanguageColumn().value_or(0); }

engine::FontRef LanguageManager::FontChangeFonction() const {
    // The -1 matches no case and so sends an unknown language to the default font.
    switch (LanguageColumn().value_or(-1)) {
        case 0: return FontKorean;
        case 1: return FontEnglish;
        case 2: return FontFrench;
        case 3: return FontJapanese;
        default: return engine::World::Current().GetResources().DefaultFont();
    }
}

// The path of every interface text below. With "French" stored, Text("ItemName", 3) gets column 2
// and returns the fr text of the entry [ItemName 3]. The result is a copy, so callers may keep or
// change it without touching the table. The first lookup with a known language also parses the
// table.
std::string LanguageManager::Text(std::string_view key, std::optional<int> argument) const {
    const std::optional<int> column = LanguageColumn();
    // Without a column there is nothing to look up; the caller gets an empty string, not Korean
    // text.
    if (!column) return {};
    return InterfaceTexts().Find(key, argument, *column);
}

// The index goes to the table unchecked, since the table itself sets the range: 6 finds no entry
// and gives the empty text.
std::string LanguageManager::CharacterName(int i) const { return Text("CharacterName", i); }
std::string LanguageManager::Scale() const { return Text("Scale"); }
std::string LanguageManager::Count() const { return Text("Count"); }
std::string LanguageManager::Fatigue() const { return Text("Fatigue"); }
std::string LanguageManager::Expbar() const { return Text("Expbar"); }
// The digit is part of the key and not an argument. This finds [FatiguePop1], while an entry
// written [FatiguePop 1] would be a different id.
std::string LanguageManager::FatiguePop1() const { return Text("FatiguePop1"); }
std::string LanguageManager::FatiguePop2() const { return Text("FatiguePop2"); }
std::string LanguageManager::LvUpPop1() const { return Text("LvUpPop1"); }
std::string LanguageManager::LvUpPop2() const { return Text("LvUpPop2"); }
std::string LanguageManager::AwakeningResult1() const { return Text("AwakeningResult1"); }
std::string LanguageManager::AwakeningResult3() const { return Text("AwakeningResult3"); }
std::string LanguageManager::AwakeningResult2() const { return Text("AwakeningResult2"); }
std::string LanguageManager::AwakeningResult4() const { return Text("AwakeningResult4"); }
std::string LanguageManager::GradeTitle() const { return Text("GradeTitle"); }
std::string LanguageManager::CharacterExplanationText(int i) const { return Text("CharacterExplanationText", i); }
std::string LanguageManager::Equip() const { return Text("Equip"); }
std::string LanguageManager::StatScene() const { return Text("StatScene"); }
std::string LanguageManager::ShopScene() const { return Text("ShopScene"); }
std::string LanguageManager::ChooseGameScene() const { return Text("ChooseGameScene"); }
std::string LanguageManager::AdFatigueRefresh() const { return Text("AdFatigueRefresh"); }
std::string LanguageManager::AdFatigueRefreshFail() const { return Text("AdFatigueRefreshFail"); }
// The valid arguments have gaps: 2, 3 and 5 have texts, while 4 gives the empty text. A loop over
// items must not take them as consecutive.
std::string LanguageManager::ItemName(int i) const { return Text("ItemName", i); }
// No count is passed in; the text comes back just as the table holds it.
std::string LanguageManager::ItemNameWithCount(int i) const { return Text("ItemNameWithCount", i); }
std::string LanguageManager::ItemExplanation(int i) const { return Text("ItemExplanation", i); }
std::string LanguageManager::ItemGag(int i) const { return Text("ItemGag", i); }
std::string LanguageManager::ChooseCharacterForUseItem() const { return Text("ChooseCharacterForUseItem"); }
std::string LanguageManager::DontHaveYet() const { return Text("DontHaveYet"); }
std::string LanguageManager::AlreadyHave() const { return Text("AlreadyHave"); }
std::string LanguageManager::AdWatchedItemGet() const { return Text("AdWatchedItemGet"); }
std::string LanguageManager::LvItemUseButtonText() const { return Text("LvItemUseButtonText"); }
std::string LanguageManager::Level() const { return Text("Level"); }
std::string LanguageManager::AlreadyMaxLevel() const { return Text("AlreadyMaxLevel"); }
std::string LanguageManager::LevelupDrinkBuyAsk() const { return Text("LevelupDrinkBuyAsk"); }
std::string LanguageManager::WatchAdFatigue() const { return Text("WatchAdFatigue"); }
// Chapters count from 1, so a zero-based index must be raised by one first; 0 gives the empty
// text.
std::string LanguageManager::ChapterName(int i) const { return Text("ChapterName", i); }
std::string LanguageManager::ChapterExplanation(int i) const { return Text("ChapterExplanation", i); }
std::string LanguageManager::ChooseChapterFirst() const { return Text("ChooseChapterFirst"); }
std::string LanguageManager::ChooseStageFirst() const { return Text("ChooseStageFirst"); }
std::string LanguageManager::ManaLength() const { return Text("ManaLength"); }
std::string LanguageManager::MapSize() const { return Text("MapSize"); }
std::string LanguageManager::RequireFatigue() const { return Text("RequireFatigue"); }
std::string LanguageManager::TooTired() const { return Text("TooTired"); }
std::string LanguageManager::ManaStreams() const { return Text("ManaStreams"); }
std::string LanguageManager::Monsters() const { return Text("Monsters"); }
std::string LanguageManager::Areas() const { return Text("Areas"); }
std::string LanguageManager::BaseReward() const { return Text("BaseReward"); }
std::string LanguageManager::BaseExp() const { return Text("BaseExp"); }
std::string LanguageManager::NotEnoughItem() const { return Text("NotEnoughItem"); }
std::string LanguageManager::RewardMultiplier() const { return Text("RewardMultiplier"); }
std::string LanguageManager::AssembleUse() const { return Text("AssembleUse"); }
std::string LanguageManager::AssembleOn() const { return Text("AssembleOn"); }
std::string LanguageManager::AssembleOff() const { return Text("AssembleOff"); }
std::string LanguageManager::BuffPop1() const { return Text("BuffPop1"); }
std::string LanguageManager::BuffPop2() const { return Text("BuffPop2"); }
std::string LanguageManager::BuffPop3() const { return Text("BuffPop3"); }
std::string LanguageManager::TouchToStart() const { return Text("TouchToStart"); }
std::string LanguageManager::TouchToReady() const { return Text("TouchToReady"); }
std::string LanguageManager::BoostSelect() const { return Text("BoostSelect"); }
std::string LanguageManager::WatchAd() const { return Text("WatchAd"); }
std::string LanguageManager::Bonus() const { return Text("Bonus"); }
std::string LanguageManager::Capitalism() const { return Text("Capitalism"); }
std::string LanguageManager::Assemble() const { return Text("Assemble"); }
std::string LanguageManager::Quality() const { return Text("Quality"); }
std::string LanguageManager::SendConstructors() const { return Text("SendConstructors"); }
std::string LanguageManager::SendRangers() const { return Text("SendRangers"); }
std::string LanguageManager::Phase() const { return Text("Phase"); }
std::string LanguageManager::Houses() const { return Text("Houses"); }
std::string LanguageManager::PlusWizard() const { return Text("PlusWizard"); }
std::string LanguageManager::PlusAd() const { return Text("PlusAd"); }
std::string LanguageManager::PlusCapitalism() const { return Text("PlusCapitalism"); }
std::string LanguageManager::LeftHouse() const { return Text("LeftHouse"); }
std::string LanguageManager::StageManastream() const { return Text("StageManastream"); }
std::string LanguageManager::LeftRanger() const { return Text("LeftRanger"); }
std::string LanguageManager::LeftMonster() const { return Text("LeftMonster"); }
// The key must match the table's header letter for letter. Changing the spelling on one side only
// gives an empty text, and the failed lookup logs nothing.
std::string LanguageManager::NotyetAwakenned() const { return Text("NotyetAwakenned"); }
std::string LanguageManager::NowBoost() const { return Text("NowBoost"); }
std::string LanguageManager::DetectingKitUse() const { return Text("DetectingKitUse"); }
std::string LanguageManager::DoesntExistInMarathon() const { return Text("DoesntExistInMarathon"); }
std::string LanguageManager::RangerCheckPopAsk() const { return Text("RangerCheckPopAsk"); }
std::string LanguageManager::TownComplete() const { return Text("TownComplete"); }
std::string LanguageManager::TownFail() const { return Text("TownFail"); }
std::string LanguageManager::Result() const { return Text("Result"); }
std::string LanguageManager::MonsterFound() const { return Text("MonsterFound"); }
std::string LanguageManager::TotalFatigue() const { return Text("TotalFatigue"); }
std::string LanguageManager::MarathonComplete() const { return Text("MarathonComplete"); }
std::string LanguageManager::Marathon() const { return Text("Marathon"); }
std::string LanguageManager::Pause() const { return Text("Pause"); }
std::string LanguageManager::GoHome() const { return Text("GoHome"); }
std::string LanguageManager::Bgm() const { return Text("Bgm"); }
std::string LanguageManager::BackToGame() const { return Text("BackToGame"); }
std::string LanguageManager::EffectSound() const { return Text("EffectSound"); }
std::string LanguageManager::GameRule() const { return Text("GameRule"); }
std::string LanguageManager::StoryList() const { return Text("StoryList"); }
std::string LanguageManager::Credit() const { return Text("Credit"); }
std::string LanguageManager::Langue() const { return Text("Langue"); }
// Counts from 0, unlike the chapter texts and MarathonExplanation, which start at 1.
std::string LanguageManager::ReplayName(int i) const { return Text("ReplayName", i); }
std::string LanguageManager::MarathonExplanation(int i) const { return Text("MarathonExplanation", i); }
std::string LanguageManager::Rule() const { return Text("Rule"); }
std::string LanguageManager::Rank() const { return Text("Rank"); }
std::string LanguageManager::MyBest() const { return Text("MyBest"); }
std::string LanguageManager::TutoExitText() const { return Text("TutoExitText"); }
std::string LanguageManager::NotReady() const { return Text("NotReady"); }
std::string LanguageManager::LeaderboardTitle() const { return Text("LeaderboardTitle"); }
std::string LanguageManager::NoRecordYet() const { return Text("NoRecordYet"); }
// This notice and its reasons take the ordinary path, so their language too is read from the saved
// values at each call.
std::string LanguageManager::NotSaving() const { return Text("NotSaving"); }
std::string LanguageManager::DiskFull() const { return Text("DiskFull"); }
std::string LanguageManager::CannotSave() const { return Text("CannotSave"); }

}  // namespace sandtown
