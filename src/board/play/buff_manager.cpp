/*
 * Runs the boost panel, from opening it to readying the start button. A tile click opens that
 * boost's question, using it sets a flag for this visit, and CalculateItemUse turns the three
 * flags into stored keys and the summary text. The advert takes a longer path: its flag is set
 * only when RemoveAd delivers the reward. Changes to the choice bring back the OK button, so the
 * player has to confirm again before the start button shows.
 */
#include "board/play/buff_manager.h"

#include "board/play/boost_screen_offer.h"
#include "engine/log.h"
#include "foundation/cash_manager.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/saved_values.h"
#include "foundation/sound_manager.h"

namespace sandtown {
namespace {

int AsFlag(int value) { return value > 0 ? 1 : value; }

// Empty references and objects already inactive are skipped, so the resets can run in any state of
// the panel.
void HideAll(const std::array<engine::Ref<engine::Object>, 3>& objects) {
    for (const auto& object : objects)
        if (object && object->ActiveSelf()) object->SetActive(false);
}

}  // namespace

int BuffManager::ItemAdUse() const { return saved::ReadInt("ItemAdUse", 0); }
void BuffManager::SetItemAdUse(int value) { saved::WriteInt("ItemAdUse", AsFlag(value)); }
int BuffManager::ItemScrollUse() const { return saved::ReadInt("ItemScrollUse", 0); }
void BuffManager::SetItemScrollUse(int value) { saved::WriteInt("ItemScrollUse", AsFlag(value)); }
int BuffManager::ItemRangerUse() const { return saved::ReadInt("ItemRangerUse", 0); }
void BuffManager::SetItemRangerUse(int value) { saved::WriteInt("ItemRangerUse", AsFlag(value)); }

// Rebuilds everything from the flags, so repeated calls give the same result. The keys are cleared
// first so that a boost not taken on this visit cannot linger from an earlier one. The multiplier
// starts at 1: advert alone gives 2, Capitalism alone 3, both 2 * 3 = 6. Rangers Assemble changes
// only the second line of the text.
void BuffManager::CalculateItemUse() {
    LanguageManager& texts = LanguageManager::LoadInstance();
    SetItemAdUse(0);
    SetItemScrollUse(0);
    SetItemRangerUse(0);
    int multiplier = 1;
    if (AdUse) {
        SetItemAdUse(1);
        multiplier = 2;
    }
    if (ScrollUse) {
        SetItemScrollUse(1);
        multiplier *= 3;
    }
    std::string summary = texts.RewardMultiplier() + " X " + FormatInt(multiplier) + "\n" + texts.AssembleUse();
    if (RangerUse) {
        SetItemRangerUse(1);
        summary += texts.AssembleOn();
    } else {
        summary += texts.AssembleOff();
    }
    Explanation->text = summary;
    TouchToStart->text = texts.TouchToReady();
}

void BuffManager::BuffChooseStart() {
    PlayEffect(7);
    BuffScreen->SetActive(true);
    Reset1();
    Reset2();
    Reset3();
    DesActivateStartButton();
    // The flags must be cleared before the call below, which then stores 0 in all three keys and
    // shows a multiplier of 1.
    AdUse = ScrollUse = RangerUse = false;
    CalculateItemUse();
    for (engine::Object* hidden : {RewardChooseButton.Get(), UseItemParticle.Get(), OkButtonParticle.Get()})
        if (hidden) hidden->SetActive(false);

    CashManager& cash = CashManager::LoadInstance();
    // Item3 counts Capitalism and Item1 counts Rangers Assemble, the same pairing UseItemFonction
    // checks.
    ItemCount1->text = FormatInt(cash.Item3());
    ItemCount2->text = FormatInt(cash.Item1());

    LanguageManager& texts = LanguageManager::LoadInstance();
    const engine::FontRef font = texts.FontChangeFonction();
    for (engine::Text* label : {Explanation.Get(), BoostSelect.Get(), WatchAd.Get(), Capitalism.Get(), Assemble.Get(),
                                Bonus.Get(), TouchToStart.Get()})
        label->font = font;
    BoostSelect->text = texts.BoostSelect();
    WatchAd->text = texts.WatchAd();
    Capitalism->text = texts.Capitalism();
    Assemble->text = texts.Assemble();
    Bonus->text = texts.Bonus();
    for (const auto& question : UsePopTexts) question->font = font;
    UsePopTexts[kAdvert]->text = texts.BuffPop1();
    UsePopTexts[kCapitalism]->text = texts.BuffPop2();
    UsePopTexts[kAssemble]->text = texts.BuffPop3();
}

void BuffManager::CloseBuffScene() {
    PlayEffect(7);
    BuffScreen->SetActive(false);
    RewardChooseButton->SetActive(true);
}

bool BuffManager::Taken(int i) const {
    switch (i) {
        case kAdvert: return AdUse;
        case kCapitalism: return ScrollUse;
        case kAssemble: return RangerUse;
        // Reporting an unknown index as taken makes ClickItemFonction return before it indexes the
        // three-element arrays.
        default: return true;  // no such tile
    }
}

void BuffManager::ClickItemFonction(int i) {
    if (Taken(i)) return;
    PlayEffect(7);
    ChangeSelectedButton(i);
    ChangeUseButton(i);
}

void BuffManager::UseItemFonction(int i) {
    CashManager& cash = CashManager::LoadInstance();
    switch (i) {
        case kAssemble:
        case kCapitalism: {
            const int held = i == kAssemble ? cash.Item1() : cash.Item3();
            // Returning here also skips the shared steps after the switch, so CalculateItemUse
            // does not overwrite the refusal text.
            if (held <= 0) return RefuseForWantOfItems();
            PlayEffect(8);
            UseItemParticle->SetActive(true);
            ChangeColorButton(i);
            Reset3();
            (i == kAssemble ? RangerUse : ScrollUse) = true;
            DesActivateStartButton();
            break;
        }
        case kAdvert:
            PlayEffect(8);
            // The boost itself comes with the video's reward (RemoveAd).
            boostScreenAd->UserOptToWatchAd();
            ChangeColorButton(kAdvert);
            DesActivateStartButton();
            break;
        // Leaves before `i` is used as an array index below.
        default: return;
    }
    CalculateItemUse();
    UseButtonPop[i]->SetActive(false);
}

// Flags and stored keys stay as they were; only the texts, the open question and the buttons
// change.
void BuffManager::RefuseForWantOfItems() {
    LanguageManager& texts = LanguageManager::LoadInstance();
    PlayEffect(7);
    Explanation->text = texts.NotEnoughItem();
    Reset3();
    DesActivateStartButton();
    TouchToStart->text = texts.TouchToReady();
}

// Sets the flag before recalculating, so the advert key and the doubled income appear together.
void BuffManager::RemoveAd() {
    AdUse = true;
    CalculateItemUse();
    Reset3();
    engine::Log::Info("광고보상실행댓음");
}

void BuffManager::OkButtonFunction() {
    PlayEffect(7);
    OkButtonParticle->SetActive(true);
    CalculateItemUse();
    ActivateStartButton();
    // Must come after CalculateItemUse, which writes the "ready" text to the same label.
    TouchToStart->text = LanguageManager::LoadInstance().TouchToStart();
}

void BuffManager::Reset1() { HideAll(ItemColorButtons); }
void BuffManager::Reset2() { HideAll(ItemChecked); }
void BuffManager::Reset3() { HideAll(UseButtonPop); }

void BuffManager::ChangeColorButton(int i) { ItemColorButtons[i]->SetActive(true); }

void BuffManager::ChangeSelectedButton(int i) {
    Reset2();
    ItemChecked[i]->SetActive(true);
}

void BuffManager::ChangeUseButton(int i) {
    Reset3();
    UseButtonPop[i]->SetActive(true);
}

// The OK and start buttons are swapped as a pair, here and in ActivateStartButton, so that only
// one of them is active.
void BuffManager::DesActivateStartButton() {
    OkButton->SetActive(true);
    GameStartButton->SetActive(false);
}

void BuffManager::ActivateStartButton() {
    OkButton->SetActive(false);
    GameStartButton->SetActive(true);
}

}  // namespace sandtown
