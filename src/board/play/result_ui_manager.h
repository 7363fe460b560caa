// The result panel of a stage or a marathon: its texts, the character, the experience bar,
// the boost icons, and the slide that moves it out of the way of the board.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class PlusButtonManager;
class RewardManager;

class ResultUIManager : public engine::Component {
public:
    static constexpr int kTexts = 21;

    engine::Ref<RewardManager> rewardManager;
    std::array<engine::Ref<engine::Text>, kTexts> texts;
    std::array<std::string, kTexts> textStrings;
    std::array<engine::Ref<engine::Object>, 2> particles;  // success, failure
    engine::Ref<engine::Image> CharacterImg;
    engine::Ref<PlusButtonManager> plusButtonManager;  // its charactersprites, by character number
    std::array<engine::Ref<engine::Object>, 3> Buffs;  // wizard found, advert, Capitalism
    engine::Ref<engine::Image> expbar;

protected:
    // The panel fills itself the first time it is shown, after the stage end has paid.
    void Start() override;

private:
    void TextUISetting();
    void ChangeStrings();
    void ChangeCharacterImg(int character);
    void ChangeBuffImg(bool marathon);
};

class ResultMoving : public engine::Component {
public:
    static constexpr float kUp = -14.0f;
    static constexpr float kDown = -832.92f;

    engine::Ref<engine::Object> MyRect;
    float instant = 0.0f;
    bool EffectOver = false;
    int NowUpOrDown = 0;  // 0 up, 1 down
    bool Going = false;
    engine::Ref<engine::Object> GoingUpButton;
    engine::Ref<engine::Object> GoingDownButton;

    // The arrows' handler: 0 slides the panel up, 1 down.
    void SetGoing(int firstzero);

protected:
    void Start() override { Going = false; }
    void Update() override;

private:
    void Step(float rest, float direction);
};

}  // namespace sandtown
