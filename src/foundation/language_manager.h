// The player's interface language, the font that suits it, and every interface text by key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ui.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

// The language lives only in the preference store: every font and text request reads it
// afresh, so a change shows in the next text a screen sets and nothing on screen is redrawn.
// The fonts are statics because screens of every scene share them; each manager reloads them
// when its scene starts, so fonts registered late still reach the screens.
class LanguageManager : public engine::Component, public SceneSingleton<LanguageManager> {
public:
    static constexpr const char* kObjectName = "LanguageManager";

    // A manager made on first use has no scene start ahead of this frame's text requests, so
    // it loads the fonts at once; one placed in the scene waits for its Start.
    static void OnCreatedOnDemand(LanguageManager& created);

    // "Korean", "English", "French" or "Japanese", compared exactly; absent reads "Korean".
    // A write stores any text unchecked; an unknown one gives index 0, the default font and
    // empty texts.
    std::string NowLanguage() const;
    void SetNowLanguage(std::string_view language);

    // 0 Korean, 1 English, 2 French, 3 Japanese; any other index changes nothing.
    void LanguageSetting(int i);
    int ReturnNowLanguageInt() const;
    // The current language's font (empty when its resource was missing), or the text
    // engine's own font for an unknown language.
    engine::FontRef FontChangeFonction() const;

    // Interface texts of the current language. A key with an argument gives the empty text
    // outside its range: CharacterName and CharacterExplanationText 0 to 5; ItemName,
    // ItemNameWithCount, ItemExplanation and ItemGag 2, 3 and 5; ChapterName,
    // ChapterExplanation and MarathonExplanation 1 to 6; ReplayName 0 to 14.
    std::string CharacterName(int i) const;
    std::string Scale() const;
    std::string Count() const;
    std::string Fatigue() const;
    std::string Expbar() const;
    std::string FatiguePop1() const;
    std::string FatiguePop2() const;
    std::string LvUpPop1() const;
    std::string LvUpPop2() const;
    std::string AwakeningResult1() const;
    std::string AwakeningResult3() const;
    std::string AwakeningResult2() const;
    std::string AwakeningResult4() const;
    std::string GradeTitle() const;
    std::string CharacterExplanationText(int i) const;
    std::string Equip() const;
    std::string StatScene() const;
    std::string ShopScene() const;
    std::string ChooseGameScene() const;
    std::string AdFatigueRefresh() const;
    std::string AdFatigueRefreshFail() const;
    std::string ItemName(int i) const;
    std::string ItemNameWithCount(int i) const;
    std::string ItemExplanation(int i) const;
    std::string ItemGag(int i) const;
    std::string ChooseCharacterForUseItem() const;
    std::string DontHaveYet() const;
    std::string AlreadyHave() const;
    std::string AdWatchedItemGet() const;
    std::string LvItemUseButtonText() const;
    std::string Level() const;
    std::string AlreadyMaxLevel() const;
    std::string LevelupDrinkBuyAsk() const;
    std::string WatchAdFatigue() const;
    std::string ChapterName(int i) const;
    std::string ChapterExplanation(int i) const;
    std::string ChooseChapterFirst() const;
    std::string ChooseStageFirst() const;
    std::string ManaLength() const;
    std::string MapSize() const;
    std::string RequireFatigue() const;
    std::string TooTired() const;
    std::string ManaStreams() const;
    std::string Monsters() const;
    std::string Areas() const;
    std::string BaseReward() const;
    std::string BaseExp() const;
    std::string NotEnoughItem() const;
    std::string RewardMultiplier() const;
    std::string AssembleUse() const;
    std::string AssembleOn() const;
    std::string AssembleOff() const;
    std::string BuffPop1() const;
    std::string BuffPop2() const;
    std::string BuffPop3() const;
    std::string TouchToStart() const;
    std::string TouchToReady() const;
    std::string BoostSelect() const;
    std::string WatchAd() const;
    std::string Bonus() const;
    std::string Capitalism() const;
    std::string Assemble() const;
    std::string Quality() const;
    std::string SendConstructors() const;
    std::string SendRangers() const;
    std::string Phase() const;
    std::string Houses() const;
    std::string PlusWizard() const;
    std::string PlusAd() const;
    std::string PlusCapitalism() const;
    std::string LeftHouse() const;
    std::string StageManastream() const;
    std::string LeftRanger() const;
    std::string LeftMonster() const;
    std::string NotyetAwakenned() const;
    std::string NowBoost() const;
    std::string DetectingKitUse() const;
    std::string DoesntExistInMarathon() const;
    std::string RangerCheckPopAsk() const;
    std::string TownComplete() const;
    std::string TownFail() const;
    std::string Result() const;
    std::string MonsterFound() const;
    std::string TotalFatigue() const;
    std::string MarathonComplete() const;
    std::string Marathon() const;
    std::string Pause() const;
    std::string GoHome() const;
    std::string Bgm() const;
    std::string BackToGame() const;
    std::string EffectSound() const;
    std::string GameRule() const;
    std::string StoryList() const;
    std::string Credit() const;
    std::string Langue() const;
    std::string ReplayName(int i) const;
    std::string MarathonExplanation(int i) const;
    std::string Rule() const;
    std::string Rank() const;
    std::string MyBest() const;
    std::string TutoExitText() const;
    std::string NotReady() const;
    std::string LeaderboardTitle() const;
    std::string NoRecordYet() const;
    // The notice shown while saving fails, and its two reasons.
    std::string NotSaving() const;
    std::string DiskFull() const;
    std::string CannotSave() const;

    // The story scene scripts (story_scripts.cpp), read in the language stored now: each
    // call makes a new array of the script's line count. Korean, English and Japanese fill
    // every entry; French holds "Choisir un jeu" in entry 0 and empty entries after it; any
    // other language, empty entries only.
    std::vector<std::string> Tutorial1() const;
    std::vector<std::string> Tutorial2() const;
    std::vector<std::string> Tutorial3() const;
    std::vector<std::string> Tutorial4() const;
    std::vector<std::string> Tutorial5() const;
    std::vector<std::string> Tutorial6() const;
    std::vector<std::string> Tutorial7() const;
    std::vector<std::string> Tutorial8() const;
    std::vector<std::string> Tutorial9() const;
    std::vector<std::string> CharacterStory1() const;
    std::vector<std::string> CharacterStory2() const;
    std::vector<std::string> CharacterStory3() const;
    std::vector<std::string> CharacterStory4() const;
    std::vector<std::string> CharacterStory5() const;
    std::vector<std::string> CharacterStory6() const;

protected:
    void Start() override;

private:
    static void LoadFonts();
    // The index of the stored language, or none for an unknown one.
    std::optional<int> LanguageColumn() const;
    std::string Text(std::string_view key, std::optional<int> argument = std::nullopt) const;

    static inline engine::FontRef FontKorean;
    static inline engine::FontRef FontEnglish;
    static inline engine::FontRef FontFrench;
    static inline engine::FontRef FontJapanese;
};

}  // namespace sandtown
