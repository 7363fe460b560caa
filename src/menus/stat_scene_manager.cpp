// The stats screen's panel, popups and paid actions.
#include "menus/stat_scene_manager.h"

#include <utility>

#include "board/play/awakening_power.h"
#include "board/play/manastone_manager.h"
#include "engine/log.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/saturating.h"
#include "foundation/sound_manager.h"
#include "foundation/variable_manager.h"
#include "menus/level_up_rules.h"

namespace sandtown {
namespace {

ManastoneManager& Purse() { return ManastoneManager::LoadInstance(); }

// A text the player reads, in the current language's font.
void ShowInCurrentFont(engine::Text& label, std::string text) {
    // Set on each call, since the language, and its font with it, may have changed since the label
    // was last written.
    label.font = LanguageManager::LoadInstance().FontChangeFonction();
    label.text = std::move(text);
}

}  // namespace

// Refill prices by character number from 0 to 5; character 2 pays 1500.
StatSceneManager::StatSceneManager() : SalarieTable{200, 600, 1500, 3700, 7500, 15000} {}

void StatSceneManager::Start() {
    FatiguePopup->SetActive(false);
    SalarieButton->SetActive(false);
    LevelupButton->SetActive(false);
    CloseLevelUpPopup();

    CharacterScript& characters = *characterScript;
    characters.LoadData();
    for (int i = 0; i < 6; ++i) {
        // Only "0" and "1" are acted on; with any other text the tile keeps the state it had.
        const std::string& owned = CharacterRecordAt(i).Text(CharacterRecord::Owned);
        if (owned == "0") characters.CharacterBlackButtons.at(i)->SetActive(false);
        if (owned == "1") characters.CharacterBlackButtons.at(i)->SetActive(true);
    }
    // Equipping again on every visit brings the saved rangers and scale back to the record.
    const int equipped = characters.NowCharacterNum();
    characters.ClickCharacterFonction(equipped);
    characters.EquipCharacterFonction(equipped);

    // The refill is offered only once the player presses a tile, even for a tired character.
    SalarieButton->SetActive(false);
    SuperPowerPop->SetActive(false);
    LevupParticle->SetActive(false);

    LanguageManager& texts = LanguageManager::LoadInstance();
    for (engine::Text* label :
         {MyNameDisplayer.Get(), GradeTitleDisplayer.Get(), CharacterExplainDisplayer.Get(), EquipDisplayer.Get()})
        label->font = texts.FontChangeFonction();
    EquipDisplayer->text = texts.Equip();
}

// Shows the panel's copied fields rather than the record, so a changed record reaches most of the
// screen only once CopyIntoPanel has run again. The manastones and the awakening text are read
// fresh on each frame.
void StatSceneManager::Update() {
    LanguageManager& texts = LanguageManager::LoadInstance();
    MyNameDisplayer->text = texts.CharacterName(CheckCharacterNum);
    ConstructionScaleDisplayer->text = FormatInt(CheckCharacterScale);
    RangeCountDisplayer->text = FormatInt(CheckCharacterRange);
    LevelDisplayer->text = FormatInt(CheckCharacterLevel);
    FatigueDisplayer->text = FormatInt(CheckCharacterFatigue);
    MaxFatigueDisplayer->text = FormatInt(CheckCharacterMaxFatigue);
    PremierCountDisplayer->text = FormatInt(CheckCharacterPremierCount);
    ExpDisplayer->text = FormatFloat(CheckCharacterExp) + "%";
    GradeTitleDisplayer->text = texts.GradeTitle();
    CharacterExplainDisplayer->text = texts.CharacterExplanationText(CheckCharacterNum);
    ManastoneDisplayer->text = FormatInt(Purse().Manastone());

    // The level-up button exists only while the experience is full: it is the only way in.
    const bool full = CheckCharacterExp >= 100.0f;
    // Experience counts in percent: 45 fills 0.45 of the bar, and a value past 100 still fills
    // exactly 1.
    ExpBar->fillAmount = full ? 1.0f : CheckCharacterExp / 100.0f;
    LevelupButton->SetActive(full);

    ShowAwakeningText();
}

void StatSceneManager::ShowAwakeningText() {
    // A shown number outside the roster has already failed the handler that showed it; the
    // text is left as it was rather than failing every frame.
    const CharacterRecord* record = GlobalScript::Instance().ReadCharacterData(CheckCharacterNum);
    if (!record) return;
    const std::string& power = record->Text(CharacterRecord::SuperPower);
    if (power == "0") {
        AwakenPowerDisplayer->text.clear();
    } else if (power == "1" || power == "2" || power == "3" || power == "4") {
        // Subtracting '0' turns the digit into its number, "3" into 3, which works because only
        // the single characters "1" to "4" get here. Any other text leaves the label unchanged.
        ShowInCurrentFont(*AwakenPowerDisplayer, AwakeningResultText(power[0] - '0'));
    }
}

void StatSceneManager::CopyIntoPanel(const CharacterRecord& record) {
    // Every slot is read before any field changes, so a slot that does not parse leaves the
    // panel showing one whole character.
    const int num = record.Int(CharacterRecord::Num);
    const int scale = record.Int(CharacterRecord::Scale);
    const int range = record.Int(CharacterRecord::Range);
    const int level = record.Int(CharacterRecord::Level);
    const float exp = record.Float(CharacterRecord::Exp);
    const int fatigue = record.Int(CharacterRecord::Fatigue);
    const int premier = record.Int(CharacterRecord::PremierCount);
    const int maxFatigue = record.Int(CharacterRecord::MaxFatigue);
    CheckCharacterNum = num;
    // The name is plain text with nothing to parse, so it can be read among the assignments.
    CheckCharacterName = record.Text(CharacterRecord::Name);
    CheckCharacterScale = scale;
    CheckCharacterRange = range;
    CheckCharacterLevel = level;
    CheckCharacterExp = exp;
    CheckCharacterFatigue = fatigue;
    CheckCharacterPremierCount = premier;
    CheckCharacterMaxFatigue = maxFatigue;
}

// Shows an owned character without equipping it; ChangeCharacterPractice is the one that also
// equips. A character not owned returns before the copy, so the panel keeps the one it had.
void StatSceneManager::ShowCharacterPractice(const CharacterRecord& record) {
    if (record.Int(CharacterRecord::Owned) != 1) return;
    CopyIntoPanel(record);
    SalarieButton->SetActive(CheckCharacterFatigue < CheckCharacterMaxFatigue);
    // Update sets this again on each frame from the copied experience, so hiding it here only
    // clears the previous character's button until then.
    LevelupButton->SetActive(false);
    // Has to follow CopyIntoPanel, because the badge is looked up through CheckCharacterNum.
    BadgeChangeFonction();
}

void StatSceneManager::ChangeCharacterPractice(const CharacterRecord& record) {
    if (record.Int(CharacterRecord::Owned) == 0) {
        PlayEffect(7);
        engine::Log::Info("i dont have this");
        return;
    }
    PlayEffect(9);
    CopyIntoPanel(record);
    // Comes after the copy, so a record with a slot that does not parse is not equipped.
    characterScript->WriteEquipped(record);
}

void StatSceneManager::BadgeChangeFonction() {
    ShowAwakeningBadge(*BadgeObj, badgeSprites, CharacterRecordAt(CheckCharacterNum).Int(CharacterRecord::SuperPower));
}

void StatSceneManager::SalarieClicker() {
    PlayEffect(7);
    FatiguePopon = !FatiguePopon;
    if (!FatiguePopon) {
        FatiguePopup->SetActive(false);
        return;
    }
    FatiguePopup->SetActive(true);
    ShowInCurrentFont(*SalarieText, LanguageManager::LoadInstance().FatiguePop1() + FormatInt(SalarieTable.at(CheckCharacterNum)));
}

// Refills the shown character's fatigue for its price in SalarieTable. Too few manastones replace
// the popup's text and leave purse and record untouched, while the exact price is enough:
// character 1 with 600 manastones pays and has 0 left.
void StatSceneManager::PaySalarie() {
    const int price = SalarieTable.at(CheckCharacterNum);
    ManastoneManager& purse = Purse();
    if (purse.Manastone() < price) {
        PlayEffect(7);
        ShowInCurrentFont(*SalarieText, LanguageManager::LoadInstance().FatiguePop2());
        return;
    }
    CharacterRecord& record = CharacterRecordAt(CheckCharacterNum);
    PlayEffect(10);
    purse.SetManastone(purse.Manastone() - price);
    record.Set(CharacterRecord::Fatigue, record.Text(CharacterRecord::MaxFatigue));
    characterScript->SaveData();
    // With the popup open, this toggle closes it and keeps FatiguePopon in step.
    SalarieClicker();
    // The panel holds copies, so the character is clicked again after the save to show the
    // refilled gauge.
    characterScript->ClickCharacterFonction(CheckCharacterNum);
}

void StatSceneManager::LvUpClicker() {
    PlayEffect(7);
    if (LvUp) {
        CloseLevelUpPopup();
        return;
    }
    LvUp = true;
    LvUpPopup->SetActive(true);
    ShowInCurrentFont(*LvUpText, LanguageManager::LoadInstance().LvUpPop1());
}

// Sets the flag outright instead of flipping it, so it also works when the popup is already
// closed, as it can be in Start.
void StatSceneManager::CloseLevelUpPopup() {
    LvUpPopup->SetActive(false);
    LvUp = false;
}

// Charges LevelUpCost for a level or, at kMaxLevel, for an awakening. The checks come before the
// charge, so a short purse, a level above kMaxLevel or too little experience for an awakening
// returns with purse and record unchanged.
void StatSceneManager::LevelUpFonction() {
    const int level = CheckCharacterLevel;
    ManastoneManager& purse = Purse();
    PlayEffect(8);
    if (purse.Manastone() < LevelUpCost) {
        PlayEffect(7);
        ShowInCurrentFont(*LvUpText, LanguageManager::LoadInstance().LvUpPop2());
        return;
    }
    if (level > kMaxLevel) return;
    if (level == kMaxLevel) {
        if (CheckCharacterExp < 100.0f) {
            engine::Log::Info("각성경험치부족");
            return;
        }
        purse.SetManastone(purse.Manastone() - LevelUpCost);
        SuperPowerSetting();
        return;
    }
    CharacterRecord& record = CharacterRecordAt(CheckCharacterNum);
    LevupParticle->SetActive(true);
    purse.SetManastone(purse.Manastone() - LevelUpCost);
    // Bonus and new level both start from the level read on entry: a character at 4 gets the bonus
    // for 4 and is stored at 5.
    LevelUpBonus(record, level);
    record.SetInt(CharacterRecord::Level, level + 1);
    record.Set(CharacterRecord::Exp, "0");
    CharacterScript& characters = *characterScript;
    characters.SaveData();
    // Has to run before the check below, which passes on the panel's range and scale and needs
    // them refreshed.
    characters.ClickCharacterFonction(CheckCharacterNum);
    // VariableManager holds the equipped character's rangers and scale, so levelling another shown
    // character must leave them alone.
    if (CheckCharacterNum == characters.NowCharacterNum()) {
        VariableManager& variables = VariableManager::LoadInstance();
        variables.SetRangerCount(CheckCharacterRange);
        variables.SetConstructionScale(CheckCharacterScale);
    }
    LevelupButton->SetActive(false);
    CloseLevelUpPopup();
}

// Expects the cost to be paid already, as LevelUpFonction does before the call. The roll is saved
// at once; the delay holds back only the close button.
void StatSceneManager::SuperPowerSetting() {
    SuperPowerPop->SetActive(true);
    // The result stays on screen for two seconds before it can be closed.
    Invoke("Superpopbuttonoff", 2.0f, [this] {
        engine::Ref<StatSceneManager> self = this;
        superpopoffbutton->AddListener([self] { self->PopDown(); });
    });
    const int power = RollAwakening();
    CharacterRecord& record = CharacterRecordAt(CheckCharacterNum);
    // At kMaxLevel LevelUpFonction asks for 100 experience, so emptying it here means the next
    // awakening has to be earned again.
    record.Set(CharacterRecord::Exp, "0");
    // Replaces the earlier power whatever it was, so a new roll can also turn out lower.
    record.SetInt(CharacterRecord::SuperPower, power);
    characterScript->SaveData();

    effimg->sprite = badgeSprites.at(power - 1);
    // Reads the power back from the record, so it has to come after the new one is stored.
    BadgeChangeFonction();
    ShowInCurrentFont(*SuperPowerText, AwakeningResultText(power));

    characterScript->ClickCharacterFonction(CheckCharacterNum);
    LevelupButton->SetActive(false);
    CloseLevelUpPopup();
}

void StatSceneManager::PopDown() {
    // Removes the close handler, so the next result waits for its own delay instead of closing at
    // once.
    superpopoffbutton->RemoveAllListeners();
    SuperPowerPop->SetActive(false);
}

void StatSceneManager::TestGiveMana() {
    PlayEffect(7);
    ManastoneManager& purse = Purse();
    purse.SetManastone(SaturatingAdd(purse.Manastone(), 1000));
    CharacterRecord& record = CharacterRecordAt(CheckCharacterNum);
    // The sum is stored without a cap: from 0, three calls reach about 100.2, which is enough for
    // Update to show the level-up button.
    record.SetFloat(CharacterRecord::Exp, CheckCharacterExp + 33.4f);
    characterScript->SaveData();
    characterScript->ClickCharacterFonction(CheckCharacterNum);
}

}  // namespace sandtown
