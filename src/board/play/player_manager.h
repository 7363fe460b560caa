// The player's two actions on the selected cover (rangers and constructors), the wizard,
// the fatigue of a monster hit, and the equipped character's awakening power.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class MemoScreenManager;
class SandScript;

class PlayerManager : public engine::Component {
public:
    engine::Ref<MemoScreenManager> memoScreenManager;  // may be missing
    engine::Ref<engine::Object> SandObject;
    engine::Ref<SandScript> sandLayerManager;
    engine::Ref<engine::Object> RangersButton;
    engine::Ref<engine::Object> ConstructorsButton;
    engine::Ref<engine::Object> LighteningEffectObjRed;
    engine::Ref<engine::Object> LighteningEffectObjBlue;
    int ConstructionScale = 0;
    std::string stringforparticle;  // "chapter" and the chapter number
    int monsterFatigue = 1;
    int wizardpossibility = 1;  // in 200ths
    engine::Ref<engine::Object> SuperPowerEffectobj;
    engine::Ref<engine::Object> effbadgeimg;
    engine::Ref<engine::Text> effText;

    // Button handlers.
    void SendRangers();
    void SendConstructors();

    void MakeItRedLighten();
    void MakeItBlueLighten();
    bool Rollthedice();
    void UseSuperPower();
    void SuperPowerEffectFonction();
    void delayforEff();
    void AwakenTextChange();
    void PowerNumber2();
    void PowerNumber3();
    // The cell number in a board cell's name: "Pixel (12)" gives 12.
    static int Parshing(std::string_view name);

protected:
    void Start() override;

private:
    void ChangeReferenceOfSandLayerManager();
    void ReleaseSelection(engine::Object& cover);
    void ClearMemoCell(int cell);
    void TakeMonsterFatigue();
    void Burst(engine::Object& cover, std::string_view colour);
};

}  // namespace sandtown
