// The end of an area, a stage or a marathon: the end check each frame, the pay by grade, the
// crown record and the stages it opens, and the marathon payout.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace sandtown {

class VariableManager;

class RewardManager : public engine::Component {
public:
    engine::Ref<VariableManager> variableManager;
    engine::Ref<engine::Object> Pop;  // the result panel
    engine::Ref<engine::Object> SandGrid;
    engine::Ref<engine::Object> EndingParticle;
    engine::Ref<engine::Object> PhaseParticle;
    bool PopOn = false;
    bool Fail = false;
    int thisroundincome = 0;
    float thisroundEXP = 0.0f;
    float rewardX = 0.0f;
    engine::Ref<engine::Object> failparticle;
    // The income factor of grades 1 to 6.
    std::array<float, 6> RankBonus{};

    void EndingCheckFonction();
    void RewardSetting();
    void TextAndStatSetting();
    void CrownCalculator();
    void OpenNextStage();
    void SwitchStageRewards(int nowStageNum);
    void RewardSettingMarathon();
    void TextAndStatSettingMarathon();
    void PopClicker();
    void FailParticleEffect();
    void EndingParticleEffect();
    void NextPhaseEffectWait();
    void SandGridActive();
    void CheatFunction();

    // The marathon's pay for an end on `phase` of a marathon of base income `base`.
    static int MarathonPayout(int base, int phase);
    // A stage's pay: the factor times the base, times the multiplier, in single precision,
    // rounded to the nearest integer with halves to the even neighbour.
    static int Income(float factor, int base, float multiplier);

protected:
    void Start() override;
    void Update() override { EndingCheckFonction(); }

private:
    void NextPhase();
};

}  // namespace sandtown
