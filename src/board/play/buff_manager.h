// The boost screen of the stage choice, and the boosts chosen for the next normal stage, kept
// in the preference store for the stage start, the stage end and the result panel.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

class BoostScreenAd;

class BuffManager : public engine::Component, public SceneSingleton<BuffManager> {
public:
    static constexpr const char* kObjectName = "BuffManager";
    // The boosts by index.
    static constexpr int kAdvert = 0, kCapitalism = 1, kAssemble = 2;

    // 0 or 1: a write above 0 stores 1, and 0 or less is stored as it is.
    int ItemAdUse() const;  // the advert boost: income x 2
    void SetItemAdUse(int value);
    int ItemScrollUse() const;  // Capitalism: income x 3
    void SetItemScrollUse(int value);
    int ItemRangerUse() const;  // Rangers Assemble: a grade-1 clear opens the next stages at once
    void SetItemRangerUse(int value);

    engine::Ref<engine::Text> ItemCount1;  // held Capitalism items
    engine::Ref<engine::Text> ItemCount2;  // held Rangers Assemble items
    // The boosts taken on this visit of the panel.
    bool AdUse = false;
    bool ScrollUse = false;
    bool RangerUse = false;
    engine::Ref<engine::Object> UseItemParticle;
    engine::Ref<engine::Object> OkButtonParticle;
    engine::Ref<engine::Object> BuffScreen;
    std::array<engine::Ref<engine::Object>, 3> ItemColorButtons;  // a taken boost's coloured face
    std::array<engine::Ref<engine::Object>, 3> ItemChecked;       // the selected tile's mark
    std::array<engine::Ref<engine::Object>, 3> UseButtonPop;      // a boost's question and use button
    std::array<engine::Ref<engine::Text>, 3> UsePopTexts;
    engine::Ref<engine::Text> Explanation;
    engine::Ref<engine::Object> OkButton;
    engine::Ref<engine::Object> GameStartButton;
    engine::Ref<engine::Object> RewardChooseButton;
    engine::Ref<BoostScreenAd> boostScreenAd;
    engine::Ref<engine::Text> BoostSelect, WatchAd, Capitalism, Assemble, Bonus, TouchToStart;

    // Button handlers.
    void BuffChooseStart();
    void CloseBuffScene();
    void ClickItemFonction(int i);
    void UseItemFonction(int i);
    void OkButtonFunction();
    // The advert's reward, handed over on the frame after the video paid it.
    void RemoveAd();

    // Stores the three keys from this visit's choices and writes the summary line.
    void CalculateItemUse();

    void Reset1();
    void Reset2();
    void Reset3();
    void ChangeColorButton(int i);
    void ChangeSelectedButton(int i);
    void ChangeUseButton(int i);
    void DesActivateStartButton();
    void ActivateStartButton();

private:
    bool Taken(int i) const;
    void RefuseForWantOfItems();
};

}  // namespace sandtown
