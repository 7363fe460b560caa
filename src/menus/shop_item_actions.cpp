// What the buttons of the shop's item page do: the item slots, the character chooser, the
// experience elixir with its level-up or awakening, and the two adverts and their rewards.
#include "board/play/awakening_power.h"
#include "engine/log.h"
#include "foundation/cash_manager.h"
#include "foundation/character_script.h"
#include "foundation/language_labels.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/saturating.h"
#include "foundation/selection_marks.h"
#include "foundation/sound_manager.h"
#include "menus/level_up_rules.h"
#include "menus/shop_offers.h"
#include "menus/shop_scene_manager.h"

namespace sandtown {
namespace {

LanguageManager& Texts() { return LanguageManager::LoadInstance(); }
CashManager& Items() { return CashManager::LoadInstance(); }

// Binds `button` to `handler` alone.
void Rebind(engine::Button& button, engine::Button::Handler handler) {
    // Listeners add up on a button, so without this clearing the action of an earlier slot or
    // character would run as well.
    button.RemoveAllListeners();
    button.AddListener(std::move(handler));
}

}  // namespace

// Selects item slot i. Both action buttons are hidden first and only the one the slot needs comes
// back: slot 1 gets the use button while an elixir is left, slots 2 and 4 get the advert button,
// other slots get neither. The texts number items one ahead of the slots, but the counters do not
// follow that: the elixir in slot 1 has the texts of item 2 and is counted by Item4.
void ShopSceneManager::ClickItemFonction(int i) {
    PlayEffect(7);
    CharacterScript::LoadInstance().LoadData();
    ClickedItemNumber = i;
    ItemButton->SetActive(false);
    LevelUpUseButton->SetActive(false);

    const LanguageManager& texts = Texts();
    SetLanguageLabels({{&*ItemNameText, texts.ItemNameWithCount(i + 1)},
                       {&*itemGagText, texts.ItemGag(i + 1)},
                       {&*ItemExpText, texts.ItemExplanation(i + 1)}});
    MarkOnly(ItemChecked, i);

    engine::Ref<ShopSceneManager> self = this;
    if (i == kElixirSlot) {
        LevelUpUseButton->SetActive(Items().Item4() >= 1);
    } else if (i == kApplesSlot || i == kAssembleSlot) {
        ItemButtonText->text = "AD";
        ItemButton->SetActive(true);
        if (i == kApplesSlot) {
            // A fatigue refill needs a character first, so this button opens the chooser; the
            // other slot's reward has no character, and its advert is requested at once.
            Rebind(*ItemButtonScript, [self] { self->ActivateCharacterSelectThings(true); });
        } else {
            Rebind(*ItemButtonScript, [self] { self->AssembleAdRequest(); });
        }
        engine::Log::Info("i Can Buy This Character.");
    }
}

void ShopSceneManager::LevelupItemUseButtonFonction() { ActivateCharacterSelectThings(true); }

void ShopSceneManager::ActivateCharacterSelectThings(bool activate) {
    // Closing plays no sound and touches nothing but the parent, so Start and the reward handlers
    // can call it whether or not the chooser is open.
    if (!activate) {
        ItemCharacterSelectParent->SetActive(false);
        return;
    }
    PlayEffect(7);
    ItemCharacterSelectParent->SetActive(true);
    SetLanguageLabels({{&*fatiguetext, Texts().ChooseCharacterForUseItem()}});
    BigButtonColor->SetActive(false);
    for (auto& mark : ItemCharacterSelectAnim)
        if (mark->ActiveSelf()) mark->SetActive(false);

    // The buttons serve the slot the chooser was opened for this time.
    const int slot = ClickedItemNumber;
    engine::Ref<ShopSceneManager> self = this;
    // Each handler captures n by value and so keeps its own character number. The clearing runs
    // for every slot, which leaves the six buttons without an action if the chooser is opened for
    // a slot other than 1 or 2.
    for (int n = 0; n < 6; ++n) {
        engine::Button& button = *ItemCharacterSelectColorButtons.at(n);
        button.RemoveAllListeners();
        if (slot == kElixirSlot) button.AddListener([self, n] { self->ClickCharacterFonctionForLevelUpItem(n); });
        if (slot == kApplesSlot) button.AddListener([self, n] { self->ClickCharacterFonctionForAddItem(n); });
    }
}

void ShopSceneManager::BeginCharacterChoice(int n) {
    CharacterScript::LoadInstance().LoadData();
    MarkOnly(ItemCharacterSelectAnim, n);
    BigButtonBlack->SetActive(true);
    // The confirm stays hidden until the caller's checks pass; otherwise a refused character would
    // sit beside a confirm still bound to the previous choice.
    BigButtonColor->SetActive(false);
    FatigueTextObj->SetActive(true);
}

bool ShopSceneManager::ChosenCharacterIsOwned(int n) {
    // Only the text "1" counts as owned and only "0" brings up the message; any other text is
    // refused without one.
    const std::string& owned = CharacterRecordAt(n).Text(CharacterRecord::Owned);
    if (owned == "0") SetLanguageLabels({{&*fatiguetext, Texts().DontHaveYet()}});
    return owned == "1";
}

void ShopSceneManager::ClickCharacterFonctionForLevelUpItem(int n) {
    BeginCharacterChoice(n);
    const LanguageManager& texts = Texts();
    if (Items().Item4() <= 0) {
        SetLanguageLabels({{&*fatiguetext, texts.NotEnoughItem()}});
        return;
    }
    if (!ChosenCharacterIsOwned(n)) return;
    const int level = CharacterRecordAt(n).Int(CharacterRecord::Level);
    // LevelUpFonction takes no arguments and works from this level and the number stored below, so
    // both are set before the confirm appears.
    CheckedCharacterForItemUseLevelUp = level;
    // At kMaxLevel the confirm is still offered under the other message, and it then leads to an
    // awakening instead of a level.
    SetLanguageLabels({{&*fatiguetext, texts.Level() + ": " + FormatInt(level) + "\n" +
                                           (level < kMaxLevel ? texts.LevelupDrinkBuyAsk() : texts.AlreadyMaxLevel())}});
    CheckedCharacterNumLevelUp = n;
    BigButtonColor->SetActive(true);
    engine::Ref<ShopSceneManager> self = this;
    Rebind(*BigButtonColorScript, [self] { self->LevelUpFonction(); });
}

// Uses up one elixir on the character stored by the chooser, then closes the chooser. Below
// kMaxLevel the bonus is worked out from the old level before the level rises: a character at 4
// gets the bonus for 4, is saved at 5 and starts again from 0 experience.
void ShopSceneManager::LevelUpFonction() {
    const int n = CheckedCharacterNumLevelUp;
    const int level = CheckedCharacterForItemUseLevelUp;
    PlayEffect(8);
    CashManager& items = Items();
    items.SetItem4(SaturatingSubtract(items.Item4(), 1));
    if (level == kMaxLevel) {
        SuperPowerSetting();
    } else if (level < kMaxLevel) {
        // The elixir stands in for the experience and the manastones a level-up costs elsewhere.
        LevupParticle->SetActive(true);
        CharacterRecord& record = CharacterRecordAt(n);
        LevelUpBonus(record, level);
        record.SetInt(CharacterRecord::Level, SaturatingAdd(record.Int(CharacterRecord::Level), 1));
        record.Set(CharacterRecord::Exp, "0");
        CharacterScript::LoadInstance().SaveData();
    }
    ActivateCharacterSelectThings(false);
}

void ShopSceneManager::SuperPowerSetting() {
    SuperPowerPop->SetActive(true);
    // The result stays on screen for two seconds before it can be closed.
    Invoke("Superpopbuttonoff", 2.0f, [this] {
        engine::Ref<ShopSceneManager> self = this;
        superpopoffbutton->AddListener([self] { self->PopDown(); });
    });
    const int power = RollAwakening();
    CharacterRecordAt(CheckedCharacterNumLevelUp).SetInt(CharacterRecord::SuperPower, power);
    CharacterScript::LoadInstance().SaveData();
    // Powers count from 1 and sprites from 0, so power 3 shows badgeSprites[2].
    effimg->sprite = badgeSprites.at(power - 1);
    SetLanguageLabels({{&*SuperPowerText, AwakeningResultText(power)}});
}

void ShopSceneManager::PopDown() {
    // Drops the close handler, so the next result again has to wait out its own delay before the
    // button works.
    superpopoffbutton->RemoveAllListeners();
    SuperPowerPop->SetActive(false);
}

void ShopSceneManager::ClickCharacterFonctionForAddItem(int n) {
    BeginCharacterChoice(n);
    if (!ChosenCharacterIsOwned(n)) return;
    // The reward comes in a later call without arguments, so the choice waits here for
    // FatigueFulfill.
    CheckedCharacterForAdItemUse = n;
    // Offered whatever the fatigue: a full gauge only gets the message.
    SetLanguageLabels({{&*fatiguetext, Texts().WatchAdFatigue()}});
    BigButtonColor->SetActive(true);
    engine::Ref<ShopSceneManager> self = this;
    Rebind(*BigButtonColorScript, [self] { self->FatigueAdRequest(); });
}

void ShopSceneManager::FatigueAdRequest() {
    adshop->UserOptToWatchAd();
    ClearItemTextsForAdvert();
    // Replaced when the reward comes; a video not shown or closed early leaves it.
    ItemExpText->text = Texts().AdFatigueRefreshFail();
}

void ShopSceneManager::AssembleAdRequest() {
    aDSHOP2Assemble->UserOptToWatchAd();
    ClearItemTextsForAdvert();
}

void ShopSceneManager::ClearItemTextsForAdvert() {
    ItemButton->SetActive(false);
    ItemNameText->text.clear();
    itemGagText->text.clear();
    // Only the font changes here, ready for the text FatigueAdRequest assigns directly; after
    // AssembleAdRequest the slot's explanation stays until the reward replaces it.
    ItemExpText->font = Texts().FontChangeFonction();
}

void ShopSceneManager::FatigueFulfill() {
    CharacterRecord& record = CharacterRecordAt(CheckedCharacterForAdItemUse);
    // The maximum is copied as text, so the gauge ends exactly full whatever it held: 12 of 80
    // becomes 80 of 80.
    record.Set(CharacterRecord::Fatigue, record.Text(CharacterRecord::MaxFatigue));
    CharacterScript::LoadInstance().SaveData();
    ActivateCharacterSelectThings(false);
    SetLanguageLabels({{&*ItemExpText, Texts().AdFatigueRefresh()}});
    engine::Log::Info("광고보상실행댓음");
}

void ShopSceneManager::AdWatchedAssemble() {
    ActivateCharacterSelectThings(false);
    CashManager& items = Items();
    // The two items are added to the Item1 counter, so 3 becomes 5, and Update shows the new count
    // on the next frame the item page is current.
    items.SetItem1(SaturatingAdd(items.Item1(), 2));
    SetLanguageLabels({{&*ItemExpText, Texts().AdWatchedItemGet()}});
    engine::Log::Info("광고보상실행댓음");
}

}  // namespace sandtown
