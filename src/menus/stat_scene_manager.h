// The stats screen's detail panel of one character and its actions: the fatigue refill, the
// level-up and, at the level cap, the awakening.
#pragma once

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "foundation/character_detail_panel.h"
#include "foundation/character_record.h"

namespace sandtown {

class CharacterScript;

class StatSceneManager : public CharacterDetailPanel {
public:
    StatSceneManager();

    // The shown character, copied from its record at every selection.
    int CheckCharacterNum = 0;
    std::string CheckCharacterName;
    int CheckCharacterScale = 0;
    int CheckCharacterRange = 0;
    int CheckCharacterLevel = 0;
    float CheckCharacterExp = 0.0f;
    int CheckCharacterFatigue = 0;
    int CheckCharacterPremierCount = 0;
    int CheckCharacterMaxFatigue = 0;

    // The manastone price of a fatigue refill, by character number, whatever is missing.
    std::array<int, 6> SalarieTable{};
    bool FatiguePopon = false;  // the fatigue popup is open
    bool LvUp = false;          // the level-up popup is open

    engine::Ref<CharacterScript> characterScript;
    engine::Ref<engine::Text> MyNameDisplayer, ConstructionScaleDisplayer, RangeCountDisplayer, LevelDisplayer,
        ExpDisplayer, FatigueDisplayer, PremierCountDisplayer, ManastoneDisplayer, MaxFatigueDisplayer,
        GradeTitleDisplayer, CharacterExplainDisplayer, AwakenPowerDisplayer, EquipDisplayer;
    engine::Ref<engine::Object> FatiguePopup;
    engine::Ref<engine::Text> SalarieText;
    engine::Ref<engine::Object> SalarieButton;
    engine::Ref<engine::Object> LvUpPopup;
    engine::Ref<engine::Text> LvUpText;
    engine::Ref<engine::Object> LevelupButton;
    engine::Ref<engine::Object> LevupParticle;
    engine::Ref<engine::Object> BadgeObj;
    std::array<engine::Sprite, 4> badgeSprites;  // powers 1 to 4
    engine::Ref<engine::Image> ExpBar;
    engine::Ref<engine::Object> SuperPowerPop;
    engine::Ref<engine::Button> superpopoffbutton;
    engine::Ref<engine::Image> effimg;
    engine::Ref<engine::Text> SuperPowerText;

    // The panel shows `record` when it is owned; a character not owned leaves the panel as it was.
    void ShowCharacterPractice(const CharacterRecord& record) override;
    // Equips the character of `record` when it is owned, and shows it.
    void ChangeCharacterPractice(const CharacterRecord& record) override;
    // The badge of the shown character's awakening power.
    void BadgeChangeFonction();

    // Button handlers.
    void SalarieClicker();
    void PaySalarie();
    void LvUpClicker();
    void LevelUpFonction();
    void PopDown();
    // Developer control: 1000 manastones and 33.4 experience for the shown character.
    void TestGiveMana();

protected:
    void Start() override;
    void Update() override;

private:
    void CopyIntoPanel(const CharacterRecord& record);
    void CloseLevelUpPopup();
    void SuperPowerSetting();
    void ShowAwakeningText();
};

}  // namespace sandtown
