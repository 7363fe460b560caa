// The stage info panel and the detecting-kit popup.
#include "board/play/plus_button_manager.h"

#include <string>

#include "board/play/awakening_power.h"
#include "board/play/buff_manager.h"
#include "board/play/marathon_manager.h"
#include "foundation/cash_manager.h"
#include "foundation/character_script.h"
#include "foundation/language_labels.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/sound_manager.h"
#include "foundation/toggle_panel.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

// One row per chapter, found at chapter - 1. These are display texts only, so a change to the
// generator's sizes has to be repeated here by hand.
struct ChapterBoard {
    const char* streamLength;
    const char* boardSize;
};

// What the generator grows and lays out in each chapter, as the panel writes it.
constexpr ChapterBoard kChapterBoards[6] = {
    {"6 ~ 8", "10 X 10"}, {"6 ~ 9", "12 X 12"},  {"6 ~ 9", "12 X 12"},
    {"6 ~ 9", "12 X 12"}, {"6 ~ 10", "15 X 15"}, {"6 ~ 10", "16 X 16"},
};

// Half grey, put on the kit image when no kit is left.
constexpr engine::Color kOutOfUse{0.5f, 0.5f, 0.5f, 1.0f};

// Range test for the sprite lists: a negative index or an empty list gives false. The size is cast
// to int so that the comparison is signed.
template <class List>
bool Holds(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

// Hides both panels and gives the texts the language's font. conScale, nowFatigue and nowBoostNum
// are left out, as they show only figures and "X"; rangerCheckPop is set through SetLanguageLabels
// instead.
void PlusButtonManager::Start() {
    PlusScreen->SetActive(false);
    RangerPop->SetActive(false);
    const engine::FontRef font = LanguageManager::LoadInstance().FontChangeFonction();
    for (engine::Ref<engine::Text>* text : {&stageName, &manaLength, &mapSize, &chapterFatigue, &phase, &characterName,
                                            &characterLv, &evolution, &nowBoostText, &rangerItemUse, &itemUseText})
        if (*text) (*text)->font = font;
}

// The values are read again at each opening, so kits, boosts or fatigue changed in between show
// up; closing reads nothing.
void PlusButtonManager::PlusClicker() {
    if (TogglePanel(PlusPopOn, *PlusScreen)) PlusSceneStartSettings();
}

void PlusButtonManager::PlusSceneStartSettings() {
    const int chapter = VariableManager::LoadInstance().NowChapter();
    const bool marathon = MarathonManager::MarathonMode;
    ChangeBuffImg(marathon);
    ChangeChapterImg(chapter);
    // The marathon's character is the chapter's own, whoever is equipped.
    ChangeCharacterImg(marathon ? chapter - 1 : CharacterScript::LoadInstance().NowCharacterNum());
    ChangeBadgeImg(marathon);
    TextSettings(chapter, marathon);
}

void PlusButtonManager::ChangeBuffImg(bool marathon) {
    // All icons go off first, so a boost that has ended disappears and the marathon, which returns
    // next, shows none.
    for (auto& icon : Buffs) icon->SetActive(false);
    if (marathon) return;
    BuffManager& boosts = BuffManager::LoadInstance();
    Buffs[0]->SetActive(VariableManager::WizardOn == 2);
    Buffs[1]->SetActive(boosts.ItemAdUse() == 1);
    Buffs[2]->SetActive(boosts.ItemScrollUse() == 1);
}

// A chapter without a sprite keeps the picture already shown; ChangeCharacterImg does the same for
// characters.
void PlusButtonManager::ChangeChapterImg(int chapter) {
    if (Holds(chaptersprites, chapter - 1)) ChapterImg->sprite = chaptersprites[chapter - 1];
}

void PlusButtonManager::ChangeCharacterImg(int character) {
    if (Holds(charactersprites, character)) CharacterImg->sprite = charactersprites[character];
}

void PlusButtonManager::ChangeBadgeImg(bool marathon) {
    if (!BadgeObj) return;
    if (marathon) BadgeObj->SetActive(false);
    else ShowAwakeningBadge(*BadgeObj, badgeSprites, EquippedCharacterRecord().Int(CharacterRecord::SuperPower));
}

void PlusButtonManager::TextSettings(int chapter, bool marathon) {
    const LanguageManager& t = LanguageManager::LoadInstance();
    VariableManager& variables = VariableManager::LoadInstance();
    // The last digit of the stage number is its place in the chapter, so stage 23 ends in " - 3".
    stageName->text = t.ChapterName(chapter) + " - " + FormatInt(variables.NowStage() % 10);
    // Guards the table of six rows; outside it both lines are emptied so that no earlier values
    // remain.
    if (chapter >= 1 && chapter <= 6) {
        manaLength->text = t.ManaLength() + kChapterBoards[chapter - 1].streamLength;
        mapSize->text = t.MapSize() + kChapterBoards[chapter - 1].boardSize;
    } else {
        manaLength->text.clear();
        mapSize->text.clear();
    }
    nowBoostText->text = t.NowBoost();

    // A marathon has no equipped character, fatigue cost or boosts to show, so those lines get
    // fixed text. The return keeps the code below from replacing them with the equipped
    // character's data.
    if (marathon) {
        chapterFatigue->text = "X";
        phase->text = t.Houses() + FormatInt(MarathonManager::MarathonHouse);
        characterName->text = t.CharacterName(chapter - 1);
        characterLv->text = "X";
        conScale->text = "7";
        nowFatigue->text = " X ";
        evolution->text = t.DoesntExistInMarathon();
        nowBoostNum->text = "X";
        rangerItemUse->text = t.DoesntExistInMarathon();
        return;
    }

    const int equipped = CharacterScript::LoadInstance().NowCharacterNum();
    const CharacterRecord& record = EquippedCharacterRecord();
    BuffManager& boosts = BuffManager::LoadInstance();
    chapterFatigue->text = t.RequireFatigue() + FormatInt(variables.RequireFatigue());
    phase->text = t.Areas() + "\n" + FormatInt(VariableManager::NowPhaseNumber) + " / " + FormatInt(variables.MaxPhaseNumber());
    characterName->text = t.CharacterName(equipped);
    characterLv->text = t.Level() + record.Text(CharacterRecord::Level);
    conScale->text = record.Text(CharacterRecord::Scale);
    nowFatigue->text = record.Text(CharacterRecord::Fatigue) + " / " + record.Text(CharacterRecord::MaxFatigue);
    AwakenTextChange();
    // The advert doubles, the scroll triples and a found wizard (WizardOn 2) doubles again: all
    // three give 2 * 3 * 2 = 12, none gives 1. RewardManager::RewardSetting computes the same
    // product for the payout, so the two must change together or the panel shows a wrong factor.
    const int factor = (boosts.ItemAdUse() + 1) * (2 * boosts.ItemScrollUse() + 1) * (VariableManager::WizardOn == 2 ? 2 : 1);
    nowBoostNum->text = "X " + FormatInt(factor);
    rangerItemUse->text = t.DetectingKitUse();
}

// Power "3" becomes 3 by subtracting '0', which works because only the single digits 1 to 4 get
// that far. Any other value leaves the label as it was.
void PlusButtonManager::AwakenTextChange() {
    const std::string& power = EquippedCharacterRecord().Text(CharacterRecord::SuperPower);
    if (power == "0") SetLanguageLabels({{evolution.Get(), LanguageManager::LoadInstance().NotyetAwakenned()}});
    else if (power == "1" || power == "2" || power == "3" || power == "4")
        SetLanguageLabels({{evolution.Get(), AwakeningResultText(power[0] - '0')}});
}

// Opens or closes the popup and, on opening, puts the number of kits held in front of the
// question. In marathon mode the button does nothing.
void PlusButtonManager::RangerClicker() {
    if (MarathonManager::MarathonMode) return;
    if (TogglePanel(RangerPopOn, *RangerPop))
        SetLanguageLabels({{rangerCheckPop.Get(), FormatInt(CashManager::LoadInstance().Item2()) + " " +
                                                      LanguageManager::LoadInstance().RangerCheckPopAsk()}});
}

// Trades one kit for one dispatch, the LeftRangeCount that PlayerManager::SendRangers spends. The
// refusals return before anything is spent and leave the popup open with the reason in it.
void PlusButtonManager::UseItemForRangeCount() {
    const LanguageManager& t = LanguageManager::LoadInstance();
    if (MarathonManager::MarathonMode) {
        SetLanguageLabels({{rangerCheckPop.Get(), t.DoesntExistInMarathon()}});
        return;
    }
    CashManager& items = CashManager::LoadInstance();
    const int kits = items.Item2();
    if (kits < 1) {
        SetLanguageLabels({{rangerCheckPop.Get(), t.NotEnoughItem()}});
        ItemUseImageForChangeColor->color = kOutOfUse;
        return;
    }
    PlayEffect(8);
    // Uses the count read above, which the guard has shown to be at least 1, so the stock cannot
    // fall below 0.
    items.SetItem2(kits - 1);
    VariableManager::LoadInstance().LeftRangeCount += 1;
    // RangerClicker toggles, so calling it from the open popup closes it.
    RangerClicker();
}

}  // namespace sandtown
