// The shop's start, its two pages, and the character page: selecting and buying characters.
#include "menus/shop_scene_manager.h"

#include "board/play/manastone_manager.h"
#include "engine/log.h"
#include "foundation/cash_manager.h"
#include "foundation/character_script.h"
#include "foundation/language_labels.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/selection_marks.h"
#include "foundation/sound_manager.h"

namespace sandtown {

// Brings the shop to its opening state: the character page current, the chooser closed, the names
// filled in, character 0 and the elixir slot selected. Both selections go through the ordinary
// click handlers, so they also play the click effect and reload the records.
void ShopSceneManager::Start() {
    PlayEffect(15);
    LanguageManager& texts = LanguageManager::LoadInstance();
    for (engine::Text* label : {&*MyNameDisplayer, &*CharExplanationDisplayer}) label->font = texts.FontChangeFonction();
    SetLanguageLabels({{&*alreadyhavetext, texts.AlreadyHave()}});

    BuyButtonMana->SetActive(false);
    NowFirstPage = true;
    NowSecondPage = false;
    ActivateCharacterSelectThings(false);

    for (int i = 0; i < 6; ++i)
        SetLanguageLabels({{&*charNames.at(i), texts.CharacterName(i)}, {&*charNamesSelect.at(i), texts.CharacterName(i)}});
    // Slot 1 takes name 2, slot 2 name 3 and slot 4 name 5.
    for (int slot : {kElixirSlot, kApplesSlot, kAssembleSlot})
        SetLanguageLabels({{&*itemNames.at(slot), texts.ItemName(slot + 1)}});
    SetLanguageLabels({{&*lvItemUseButtonText, texts.LvItemUseButtonText()}});

    ClickCharacterFonction(0);
    ClickItemFonction(kElixirSlot);
}

// Rewrites the current page's texts from the fields and counters on every frame, so a handler that
// changes a CheckCharacter field or an item count needs no refresh of its own.
void ShopSceneManager::Update() {
    LanguageManager& texts = LanguageManager::LoadInstance();
    if (NowFirstPage) {
        MyNameDisplayer->text = texts.CharacterName(CheckCharacterNum);
        CharExplanationDisplayer->text = texts.CharacterExplanationText(CheckCharacterNum);
        ConstructionScaleDisplayer->text = FormatInt(CheckCharacterScale);
        RangeCountDisplayer->text = FormatInt(CheckCharacterRange);
        MaxFatigueDisplayer->text = FormatInt(CheckCharacterMaxFatigue);
    } else if (NowSecondPage) {
        MyNameDisplayer->text.clear();
        const CashManager& items = CashManager::LoadInstance();
        Item1Displayer->text = FormatInt(items.Item1());
        Item2Displayer->text = FormatInt(items.Item2());
        Item3Displayer->text = FormatInt(items.Item3());
        Item4Displayer->text = FormatInt(items.Item4());
    }
}

// Keeps the two page flags opposite; an i other than 0 or 1 plays the sound and leaves the page as
// it is.
void ShopSceneManager::ChangePage(int i) {
    PlayEffect(7);
    if (i == 1) {
        NowFirstPage = false;
        NowSecondPage = true;
    } else if (i == 0) {
        NowFirstPage = true;
        NowSecondPage = false;
    }
}

void ShopSceneManager::ClickCharacterFonction(int i) {
    PlayEffect(7);
    CharacterScript::LoadInstance().LoadData();
    // For a number outside 0 to 5, at() throws here, before any button or field has changed.
    manaText1p->text = CharacterManastonePrice.at(i).text;
    BuyButtonMana->SetActive(false);
    BigButtonAlreadyHave->SetActive(false);

    // Every slot is read before any field changes, so a slot that does not parse leaves the
    // page showing one whole character.
    const CharacterRecord& record = CharacterRecordAt(i);
    const int num = record.Int(CharacterRecord::Num);
    const int scale = record.Int(CharacterRecord::Scale);
    const int range = record.Int(CharacterRecord::Range);
    const int maxFatigue = record.Int(CharacterRecord::MaxFatigue);
    CheckCharacterNum = num;
    CheckCharacterName = LanguageManager::LoadInstance().CharacterName(num);
    CheckCharacterScale = scale;
    CheckCharacterRange = range;
    CheckCharacterMaxFatigue = maxFatigue;
    MarkOnly(CharacterChecked, i);

    if (record.Text(CharacterRecord::Owned) == "1") {
        BigButtonAlreadyHave->SetActive(true);
        engine::Log::Info("I Have This Character.");
        return;
    }
    BuyButtonMana->SetActive(true);
    // Without this, each selection would leave one more purchase on the button, and a press would
    // also buy characters selected earlier.
    BuyButtonManaScript->RemoveAllListeners();
    engine::Ref<ShopSceneManager> self = this;
    BuyButtonManaScript->AddListener([self, i] { self->BuyCharacterFonction(i); });
    engine::Log::Info("i Can Buy This Character.");
}

void ShopSceneManager::BuyCharacterFonction(int i) {
    // The range is tested first because operator[] does not check its index; character 0 gets the
    // same price of 0 as in the table.
    const int price = i >= 1 && i <= 5 ? CharacterManastonePrice[i].manastones : 0;
    ManastoneManager& purse = ManastoneManager::LoadInstance();
    // The purse is checked before anything is written, so a refusal changes neither manastones nor
    // record. With 7,000 manastones, character 1 at 6,000 leaves 1,000, while character 2 at
    // 12,000 is refused.
    if (purse.Manastone() < price) {
        engine::Log::Info("not enough mana");
        PlayEffect(1);
        purchasefail->SetTrigger("purchaseFailAnim");
        return;
    }
    PlayEffect(10);
    purse.SetManastone(purse.Manastone() - price);
    // Bought, not equipped: the stats screen equips.
    CharacterRecordAt(i).Set(CharacterRecord::Owned, "1");
    CharacterScript::LoadInstance().SaveData();
    // Has to follow SaveData, because the click handler loads the records again; it then finds the
    // character owned and replaces the buy button with the owned one.
    ClickCharacterFonction(CheckCharacterNum);
    engine::Log::Info("Characer purchased");
}

}  // namespace sandtown
