// The shop. Its character page sells characters 1 to 5 for manastones; its item page shows the
// item counters and three item slots: the experience elixir used on a chosen character, and
// two rewarded adverts, one that refills a chosen character's fatigue and one that adds two
// Rangers Assemble items.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class ADSHOP;
class ADSHOP2Assemble;

// What a character costs, and how the character page writes the price.
struct CharacterPrice {
    int manastones;
    const char* text;
};

class ShopSceneManager : public engine::Component {
public:
    // By character number; character 0 is owned from the start and costs nothing.
    static constexpr std::array<CharacterPrice, 6> CharacterManastonePrice{{
        {0, ""},
        {6000, "6,000"},
        {12000, "12,000"},
        {25000, "25,000"},
        {50000, "50,000"},
        {100000, "100,000"},
    }};
    // The item slots of the item page, numbered as the items they show are (item = slot + 1).
    static constexpr int kElixirSlot = 1;
    static constexpr int kApplesSlot = 2;
    static constexpr int kAssembleSlot = 4;

    bool NowFirstPage = false;   // the character page is shown
    bool NowSecondPage = false;  // the item page is shown

    // The character page's copy of the selected character's record.
    int CheckCharacterNum = 0;
    std::string CheckCharacterName;
    int CheckCharacterScale = 0;
    int CheckCharacterRange = 0;
    int CheckCharacterMaxFatigue = 0;

    int ClickedItemNumber = 0;                  // the selected item slot
    int CheckedCharacterNumLevelUp = 0;         // who drinks the elixir
    int CheckedCharacterForItemUseLevelUp = 0;  // that character's level when chosen
    int CheckedCharacterForAdItemUse = 0;       // whose fatigue the advert refills

    // The character page.
    engine::Ref<engine::Text> MyNameDisplayer, CharExplanationDisplayer, ConstructionScaleDisplayer, RangeCountDisplayer,
        MaxFatigueDisplayer;
    engine::Ref<engine::Text> manaText1p;  // the price on the buy button
    engine::Ref<engine::Object> BuyButtonMana;
    engine::Ref<engine::Button> BuyButtonManaScript;
    engine::Ref<engine::Object> BigButtonAlreadyHave;
    engine::Ref<engine::Text> alreadyhavetext;
    engine::Ref<engine::Animator> purchasefail;
    std::array<engine::Ref<engine::Text>, 6> charNames;
    std::array<engine::Ref<engine::Object>, 6> CharacterChecked;

    // The item page. The slot arrays are indexed by slot number: only 1, 2 and 4 are set.
    engine::Ref<engine::Text> ItemNameText, itemGagText, ItemExpText;
    engine::Ref<engine::Text> Item1Displayer, Item2Displayer, Item3Displayer, Item4Displayer;
    std::array<engine::Ref<engine::Text>, 5> itemNames;
    std::array<engine::Ref<engine::Object>, 5> ItemChecked;
    // The advert button of the apples and Rangers Assemble slots.
    engine::Ref<engine::Object> ItemButton;
    engine::Ref<engine::Button> ItemButtonScript;
    engine::Ref<engine::Text> ItemButtonText;
    engine::Ref<engine::Object> LevelUpUseButton;  // the elixir slot's "Use"
    engine::Ref<engine::Text> lvItemUseButtonText;

    // The character chooser of the elixir and the fatigue advert.
    engine::Ref<engine::Object> ItemCharacterSelectParent;
    std::array<engine::Ref<engine::Button>, 6> ItemCharacterSelectColorButtons;
    std::array<engine::Ref<engine::Object>, 6> ItemCharacterSelectAnim;
    std::array<engine::Ref<engine::Text>, 6> charNamesSelect;
    engine::Ref<engine::Object> FatigueTextObj;
    engine::Ref<engine::Text> fatiguetext;
    // The confirm button: BigButtonColor while it can be pressed, over BigButtonBlack.
    engine::Ref<engine::Object> BigButtonColor;
    engine::Ref<engine::Button> BigButtonColorScript;
    engine::Ref<engine::Object> BigButtonBlack;

    engine::Ref<engine::Object> LevupParticle;
    engine::Ref<engine::Object> SuperPowerPop;
    engine::Ref<engine::Button> superpopoffbutton;
    engine::Ref<engine::Image> effimg;
    engine::Ref<engine::Text> SuperPowerText;
    std::array<engine::Sprite, 4> badgeSprites;  // powers 1 to 4

    engine::Ref<ADSHOP> adshop;
    engine::Ref<ADSHOP2Assemble> aDSHOP2Assemble;

    // Button handlers of the scene.
    void ClickCharacterFonction(int i);
    void ClickItemFonction(int i);
    // 0 the character page, 1 the item page; the scene shows the page itself.
    void ChangePage(int i);
    void LevelupItemUseButtonFonction();
    void ActivateCharacterSelectThings(bool activate);

    // Handlers the shop binds itself.
    void BuyCharacterFonction(int i);
    void ClickCharacterFonctionForLevelUpItem(int n);
    void ClickCharacterFonctionForAddItem(int n);
    void LevelUpFonction();
    void PopDown();

    // The adverts' rewards, handed over on the frame after the video paid.
    void FatigueFulfill();
    void AdWatchedAssemble();

protected:
    void Start() override;
    void Update() override;

private:
    void SuperPowerSetting();
    void FatigueAdRequest();
    void AssembleAdRequest();
    // What the advert buttons do to the item page before the video plays.
    void ClearItemTextsForAdvert();
    // The chooser's pick of character n: reloads the records, marks n and holds the confirm.
    void BeginCharacterChoice(int n);
    // Whether chosen character n is owned; one marked not owned gets the chooser's message.
    bool ChosenCharacterIsOwned(int n);
};

}  // namespace sandtown
