/*
 * Decides when a board is over and pays for it. EndingCheckFonction compares the town's grade, the
 * houses left and the phase, then either ends the round or moves on to the next phase by loading
 * the scene again. At an ending the reward is computed first, then paid and saved, and for stages
 * the crowns follow, which may open further stages. GameOver is the shared latch: each of these
 * paths sets it, so a later check on the same board does nothing.
 */
#include "board/play/reward_manager.h"

#include <cmath>
#include <string>

#include "board/play/buff_manager.h"
#include "board/play/manastone_manager.h"
#include "board/play/marathon_manager.h"
#include "engine/log.h"
#include "engine/world.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/number_text.h"
#include "foundation/saturating.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

constexpr float kNextPhaseDelay = 1.5f;

}  // namespace

void RewardManager::Start() {
    variableManager = &VariableManager::LoadInstance();
    for (engine::Ref<engine::Object>* hidden : {&Pop, &EndingParticle, &PhaseParticle, &failparticle})
        if (*hidden) (*hidden)->SetActive(false);
    // Indexed by grade - 1, so grade 1 doubles the base and grade 5 pays 0.7 of it.
    RankBonus = {2.0f, 1.5f, 1.0f, 0.8f, 0.7f, 0.5f};
}

// The three parts are tested in turn, and each looks at GameOver again because an earlier one may
// just have set it. RewardSetting has to precede TextAndStatSetting, which pays the amounts it
// leaves behind.
void RewardManager::EndingCheckFonction() {
    VariableManager& variables = *variableManager;
    if (variables.TownLevel() > 5 && variables.LeftHouse > 0 && !variables.GameOver) {
        FailParticleEffect();
        PopClicker();
        RewardSetting();
        TextAndStatSetting();
        CrownCalculator();
        Fail = true;
        PlayEffect(6);
    }
    if (variables.LeftHouse == 0 && !variables.GameOver && !MarathonManager::MarathonMode) {
        if (variables.MaxPhaseNumber() == VariableManager::NowPhaseNumber) {
            EndingParticleEffect();
            PopClicker();
            RewardSetting();
            TextAndStatSetting();
            CrownCalculator();
            PlayEffect(variables.TownLevel() < 4 ? 5 : 6);
        } else if (VariableManager::NowPhaseNumber < variables.MaxPhaseNumber()) {
            // Raised before the scene is loaded again; the number is static and so outlives the
            // objects of this board.
            VariableManager::NowPhaseNumber += 1;
            NextPhase();
        }
    }
    if (MarathonManager::MarathonMode && !variables.GameOver) {
        const int grade = variables.TownLevel();
        // Grade 0 ends a marathon. The chapter's record is replaced only by a higher house count,
        // so an equal or lower one changes nothing.
        if (grade == 0) {
            EndingParticleEffect();
            PopClicker();
            RewardSettingMarathon();
            TextAndStatSettingMarathon();
            MarathonManager& marathon = MarathonManager::LoadInstance();
            const int chapter = variables.NowChapter();
            if (chapter >= 1 && chapter <= 6 && marathon.Rank(chapter) < MarathonManager::MarathonHouse)
                marathon.SetRank(chapter, MarathonManager::MarathonHouse);
            PlayEffect(5);
            variables.GameOver = true;
        } else if (grade >= 1 && variables.LeftHouse == 0) {
            VariableManager::NowPhaseNumber += 1;
            MarathonManager::LoadInstance().RandomSetting(variables.NowChapter());
            NextPhase();
        }
    }
}

void RewardManager::NextPhase() {
    if (PhaseParticle) PhaseParticle->SetActive(true);
    SandGrid->SetActive(false);
    Invoke("NextPhaseEffectWait", kNextPhaseDelay, [this] { NextPhaseEffectWait(); });
    // Set at once, not after the delay, or another check during the 1.5 s would raise the phase a
    // second time.
    variableManager->GameOver = true;
}

// Rounds to the nearest whole number, with halves going to the even one by default: 1.5 * 63 =
// 94.5 pays 94, while a multiplier of 2 gives exactly 189. Rounding comes last so that the
// multiplier acts on the unrounded product.
int RewardManager::Income(float factor, int base, float multiplier) {
    const float pay = (factor * static_cast<float>(base)) * multiplier;
    return SaturatingCast(std::nearbyint(pay));
}

void RewardManager::RewardSetting() {
    VariableManager& variables = *variableManager;
    // Comes first because it may replace ThisRoundMaxIncome, which the income below is built on.
    SwitchStageRewards(variables.NowStage());
    BuffManager& boosts = BuffManager::LoadInstance();
    rewardX = static_cast<float>((boosts.ItemAdUse() + 1) * (VariableManager::WizardOn == 2 ? 2 : 1) *
                                 (2 * boosts.ItemScrollUse() + 1));
    const int grade = variables.TownLevel();
    if (grade == 1) {
        CharacterRecord& record = EquippedCharacterRecord();
        record.SetInt(CharacterRecord::PremierCount, SaturatingAdd(record.Int(CharacterRecord::PremierCount), 1));
        CharacterScript::LoadInstance().SaveData();
    }
    if (grade >= 1 && grade <= 5) {
        thisroundincome = Income(RankBonus[grade - 1], variables.ThisRoundMaxIncome(), rewardX);
        // Grades 4 and 5 earn half the experience. Boosts raise the income only, never the
        // experience.
        thisroundEXP = grade <= 3 ? variables.ThisRoundMaxExp() : variables.ThisRoundMaxExp() * 0.5f;
    } else {
        thisroundincome = 0;
        thisroundEXP = 0.0f;
    }
}

// Adds what RewardSetting worked out, so calling it twice would pay twice. The stones saturate
// instead of overflowing.
void RewardManager::TextAndStatSetting() {
    ManastoneManager& stones = ManastoneManager::LoadInstance();
    stones.SetManastone(SaturatingAdd(stones.Manastone(), thisroundincome));
    CharacterRecord& record = EquippedCharacterRecord();
    record.SetFloat(CharacterRecord::Exp, record.Float(CharacterRecord::Exp) + thisroundEXP);
    CharacterScript::LoadInstance().SaveData();
    SandGrid->SetActive(false);
    variableManager->GameOver = true;
}

// The units digit of the code counts successes up to 3, and 10 is added once a grade 1 has been
// reached. From 2, a grade 3 gives 3; from 0, a grade 1 gives 10 and then 11. With ItemRangerUse
// at 1 a grade 1 is set to 12 and so reaches 13 at once. Grades above 3 leave the code alone.
void RewardManager::CrownCalculator() {
    VariableManager& variables = *variableManager;
    const int stage = variables.NowStage();
    const int before = variables.StageCrownLoad(stage);
    int code = before;
    const int grade = variables.TownLevel();
    if (grade == 1) {
        const int crowned = before > 9 ? before : before + 10;
        code = crowned == 13 ? 13 : BuffManager::LoadInstance().ItemRangerUse() == 1 ? 12 : crowned;
    }
    if (grade <= 3 && code % 10 <= 2) {
        // Tested before the addition, so the next stage opens exactly when the count goes from 2
        // to 3.
        if (code % 10 == 2) OpenNextStage();
        code += 1;
    }
    if (code != before) variables.StageCrownSave(stage, code);
}

// Works on the last digit of the stage: 14 opens 15 and 19. 15 opens 16 and, if its chapter is the
// newest one open, also the next chapter and stage 21. From digit 8 on nothing opens.
void RewardManager::OpenNextStage() {
    VariableManager& variables = *variableManager;
    const int stage = variables.NowStage();
    const int chapter = variables.NowChapter();
    const int slot = stage % 10;
    engine::Log::Info("NextStageOpenned" + FormatInt(std::int64_t{stage} + 1));
    engine::Log::Info("calcul = " + FormatInt(slot));
    if (slot > 7) return;
    variables.StageBoolSave(SaturatingAdd(stage, 1), true);
    if (slot == 5 && chapter == variables.OpenedChapter()) {
        variables.SetOpenedChapter(SaturatingAdd(chapter, 1));
        variables.StageBoolSave(SaturatingAdd(stage, 6), true);
        engine::Log::Info(FormatInt(variables.OpenedChapter()));
    } else if (slot == 4) {
        variables.StageBoolSave(SaturatingAdd(stage, 5), true);
    }
}

// Sets the base income for these six stages; for others it returns early and the stored base stays
// in force.
void RewardManager::SwitchStageRewards(int nowStageNum) {
    int base = 0;
    switch (nowStageNum) {
        case 19: base = 63; break;
        case 29: base = 106; break;
        case 39: base = 138; break;
        case 49: base = 179; break;
        case 59: base = 303; break;
        case 69: base = 394; break;
        default: return;
    }
    variableManager->SetThisRoundMaxIncome(base);
}

// Sums the pay of the phases completed, each worth 1.3 times the one before; 3.333333 stands for 1
// / 0.3 in the formula for such a sum. Base 63 at phase 3 gives 63 * (1.69 - 1) / 0.3 = 144.9, cut
// to 144. In phase 1 nothing is completed yet, so it pays 0.
int RewardManager::MarathonPayout(int base, int phase) {
    if (phase < 2) return 0;
    const float power = static_cast<float>(std::pow(static_cast<double>(1.3f), static_cast<double>(phase - 1)));
    const float pay = (static_cast<float>(base) * 3.333333f) * (power - 1.0f);
    // Past about phase 55 the float no longer fits an int; it pays the cap instead.
    if (!std::isfinite(pay) || pay >= 97280.0f) return 100000;
    return SaturatingCast(std::trunc(pay));
}

void RewardManager::RewardSettingMarathon() {
    VariableManager& variables = *variableManager;
    SwitchStageRewards(variables.NowStage());
    thisroundincome = MarathonPayout(variables.ThisRoundMaxIncome(), VariableManager::NowPhaseNumber);
}

// Pays stones only: a marathon gives no experience and leaves the character's record untouched.
void RewardManager::TextAndStatSettingMarathon() {
    ManastoneManager& stones = ManastoneManager::LoadInstance();
    stones.SetManastone(SaturatingAdd(stones.Manastone(), thisroundincome));
    SandGrid->SetActive(false);
    variableManager->GameOver = true;
}

// A toggle, so an ending must call it just once; a second call would hide the panel again.
void RewardManager::PopClicker() {
    PopOn = !PopOn;
    Pop->SetActive(PopOn);
}

void RewardManager::FailParticleEffect() {
    if (failparticle) failparticle->SetActive(true);
}

void RewardManager::EndingParticleEffect() {
    if (EndingParticle) EndingParticle->SetActive(true);
}

// Loads the active scene again by its own name, which builds a new board for the phase already
// counted.
void RewardManager::NextPhaseEffectWait() {
    SceneManage::LoadInstance().Enumchange(GetWorld().ActiveSceneName());
}

void RewardManager::SandGridActive() { SandGrid->SetActive(true); }

// Builds nothing; the next EndingCheckFonction simply finds no houses left.
void RewardManager::CheatFunction() { variableManager->LeftHouse = 0; }

}  // namespace sandtown
