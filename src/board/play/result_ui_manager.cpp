/*
 * Fills the result panel from the finished round and slides it up or down. ResultUIManager builds
 * its strings in one array and then copies them to the text objects, reading the outcome from
 * RewardManager and the round's counters from VariableManager. It only displays: the income,
 * experience and failure flag must have been set before it starts. ResultMoving is independent of
 * it, a small state machine that the arrows start and Update advances frame by frame.
 */
#include "board/play/result_ui_manager.h"

#include <algorithm>

#include "board/play/buff_manager.h"
#include "board/play/marathon_manager.h"
#include "board/play/plus_button_manager.h"
#include "board/play/reward_manager.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/saturating.h"
#include "foundation/variable_manager.h"

namespace sandtown {

// Success is assumed first, and ChangeStrings swaps the particles if the stage failed. It must
// also run before TextUISetting, which copies the strings it makes.
void ResultUIManager::Start() {
    if (particles[0]) particles[0]->SetActive(true);
    if (particles[1]) particles[1]->SetActive(false);
    ChangeStrings();
    TextUISetting();
}

void ResultUIManager::TextUISetting() {
    const engine::FontRef font = LanguageManager::LoadInstance().FontChangeFonction();
    for (int k = 0; k < kTexts; ++k) {
        // A missing text is skipped, so a scene may leave out some of the 21.
        if (!texts[k]) continue;
        texts[k]->font = font;
        texts[k]->text = textStrings[k];
    }
}

// Each index is the place of a text in the scene, so texts and textStrings must keep the same
// order. Lines common to both modes are set first; the marathon then fills the rest and returns
// before any equipped character is looked up.
void ResultUIManager::ChangeStrings() {
    const LanguageManager& t = LanguageManager::LoadInstance();
    VariableManager& variables = VariableManager::LoadInstance();
    const RewardManager& reward = *rewardManager;
    const int chapter = variables.NowChapter();
    const bool marathon = MarathonManager::MarathonMode;
    std::array<std::string, kTexts>& s = textStrings;

    s[2] = t.RewardMultiplier();
    s[3] = FormatInt(variables.ThisRoundMaxIncome());
    s[5] = t.NowBoost();
    s[9] = t.Result();
    s[10] = FormatInt(reward.thisroundincome);
    s[11] = t.RequireFatigue();
    s[13] = t.MonsterFound();
    s[14] = FormatInt(VariableManager::MonsterCount);
    s[15] = t.TotalFatigue();
    if (marathon) {
        s[0] = t.MarathonComplete();
        s[1] = t.ChapterName(chapter) + t.Marathon();
        s[4] = FormatInt(MarathonManager::MarathonHouse);
        s[6] = "X";
        s[7] = t.Areas();
        s[8] = FormatInt(VariableManager::NowPhaseNumber);
        s[12] = s[16] = s[17] = s[19] = s[20] = "X";
        s[18] = t.CharacterName(chapter - 1);
        ChangeCharacterImg(chapter - 1);
        ChangeBuffImg(true);
        return;
    }

    const int grade = variables.TownLevel();
    const int equipped = CharacterScript::LoadInstance().NowCharacterNum();
    const CharacterRecord* record = GlobalScript::Instance().ReadCharacterData(equipped);
    s[0] = reward.Fail ? t.TownFail() : t.TownComplete();
    if (reward.Fail) {
        if (particles[0]) particles[0]->SetActive(false);
        if (particles[1]) particles[1]->SetActive(true);
    }
    s[1] = t.ChapterName(chapter) + FormatInt(variables.NowStage() % 10);
    s[4] = FormatInt(grade) + t.Quality();
    // rewardX is a product of whole numbers, so the cast loses nothing.
    s[6] = "X" + FormatInt(static_cast<int>(reward.rewardX));
    s[7] = t.Quality();
    // Grade 1 reads the first bonus and grade 5 the fifth; outside that range there is no payout,
    // hence "X 0".
    s[8] = grade >= 1 && grade <= 5 ? "X" + FormatFloat(reward.RankBonus[grade - 1]) : "X 0";
    s[12] = FormatInt(variables.RequireFatigue());
    // The stage's cost plus one for each monster hit: a cost of 3 with 2 monsters shows 5.
    s[16] = FormatInt(SaturatingAdd(variables.RequireFatigue(), VariableManager::MonsterCount));
    s[18] = t.CharacterName(equipped);
    if (record) {
        s[17] = record->Text(CharacterRecord::Fatigue) + "/" + record->Text(CharacterRecord::MaxFatigue);
        s[19] = t.Level() + record->Text(CharacterRecord::Level);
        const int experience = SaturatingCast(record->Float(CharacterRecord::Exp));
        s[20] = FormatInt(experience);
        // A full bar stands for 100 points: 45 fills 0.45 of it, and 130 is held at 1.
        if (expbar) expbar->fillAmount = std::min(static_cast<float>(experience) / 100.0f, 1.0f);
    }
    ChangeCharacterImg(equipped);
    ChangeBuffImg(false);
}

// The pictures belong to PlusButtonManager, so without it, or with a number outside its list, the
// image stays unchanged.
void ResultUIManager::ChangeCharacterImg(int character) {
    if (!CharacterImg || !plusButtonManager) return;
    const std::vector<engine::Sprite>& pictures = plusButtonManager->charactersprites;
    if (character >= 0 && character < static_cast<int>(pictures.size())) CharacterImg->sprite = pictures[character];
}

void ResultUIManager::ChangeBuffImg(bool marathon) {
    for (auto& icon : Buffs)
        if (icon) icon->SetActive(false);
    if (marathon) return;
    BuffManager& boosts = BuffManager::LoadInstance();
    if (Buffs[1] && boosts.ItemAdUse() == 1) Buffs[1]->SetActive(true);
    if (Buffs[2] && boosts.ItemScrollUse() == 1) Buffs[2]->SetActive(true);
    if (Buffs[0] && VariableManager::WizardOn == 2) Buffs[0]->SetActive(true);
}

void ResultMoving::SetGoing(int firstzero) {
    NowUpOrDown = firstzero;
    // Step only ever sets this flag, so a leftover true would make Update stop the slide after one
    // frame.
    EffectOver = false;
    Going = true;
}

// When a slide ends, NowUpOrDown flips to the other direction and only the arrow for that
// direction comes back.
void ResultMoving::Update() {
    if (!Going) return;
    if (NowUpOrDown == 0) {
        Step(kUp, +1.0f);
        if (EffectOver) {
            Going = false;
            NowUpOrDown = 1;
            GoingDownButton->SetActive(true);
        }
    } else if (NowUpOrDown == 1) {
        Step(kDown, -1.0f);
        if (EffectOver) {
            Going = false;
            NowUpOrDown = 0;
            GoingUpButton->SetActive(true);
        }
    }
}

// One frame of a slide toward `rest` (+1 up, -1 down): it speeds up by 0.2 a frame, to at
// most 6, and lands exactly on its resting place on the frame after it gets there.
void ResultMoving::Step(float rest, float direction) {
    // Both arrows stay hidden during the slide, so they cannot start another one halfway.
    GoingUpButton->SetActive(false);
    GoingDownButton->SetActive(false);
    engine::Object& panel = *MyRect;
    const bool short_ = direction > 0 ? panel.localPosition.y < rest : panel.localPosition.y > rest;
    if (short_) {
        // The step is per frame, not per second: 0.2, 0.4 and so on, reaching 6 at about the 30th
        // frame after some 93 units. The full way of 818.92 units takes roughly 150 frames.
        instant += 0.2f;
        panel.localPosition.y += direction * std::min(instant, 6.0f);
    } else {
        // Removes any overshoot from the last step and sets x to 0. Resetting instant lets the
        // next slide start slowly again.
        panel.localPosition = {0.0f, rest};
        instant = 0.0f;
        EffectOver = true;
    }
}

}  // namespace sandtown
