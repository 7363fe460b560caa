/*
 * Maps each profile value to a named entry of the preference store. Nothing is cached here: a
 * getter reads the store each time and supplies the default, and a setter writes straight through.
 * Caps are applied on writing only, so a getter returns what the store holds. The protected values
 * also need the cipher key to be set beforehand.
 */
#include "foundation/variable_manager.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/saved_values.h"

namespace sandtown {
namespace {

// Stage 12 uses "stage12" and "crown12". These texts identify existing saves, so changing a prefix
// would lose the stored progress.
std::string StageKey(int stagenum) { return "stage" + FormatInt(stagenum); }
std::string CrownKey(int stagenum) { return "crown" + FormatInt(stagenum); }

}  // namespace

int VariableManager::NowChapter() const { return saved::ReadInt("NowChapter", 1); }
// Only the upper end is limited: 7 is stored as 6, while 0 or a negative number is stored
// unchanged. The same holds for the other capped setters.
void VariableManager::SetNowChapter(int value) { saved::WriteInt("NowChapter", std::min(value, 6)); }

int VariableManager::OpenedChapter() const { return saved::ReadInt("OpenedChapter", 1); }
void VariableManager::SetOpenedChapter(int value) { saved::WriteInt("OpenedChapter", std::min(value, 6)); }

int VariableManager::NowStage() const { return saved::ReadInt("NowStage", 1); }
void VariableManager::SetNowStage(int value) { saved::WriteInt("NowStage", value); }

int VariableManager::MaxPhaseNumber() const { return saved::ReadInt("MaxPhaseNumber", 1); }
void VariableManager::SetMaxPhaseNumber(int value) { saved::WriteInt("MaxPhaseNumber", std::min(value, 10000)); }

int VariableManager::RequireFatigue() const { return saved::ReadInt("RequireFatigue", 0); }
void VariableManager::SetRequireFatigue(int value) { saved::WriteInt("RequireFatigue", std::min(value, 511)); }

int VariableManager::MonsterNumber() const { return saved::ReadInt("MonsterNumber", 0); }
void VariableManager::SetMonsterNumber(int value) { saved::WriteInt("MonsterNumber", std::min(value, 100)); }

int VariableManager::ManaStreamNumber() const { return saved::ReadInt("ManaStreamNumber", 5); }
void VariableManager::SetManaStreamNumber(int value) { saved::WriteInt("ManaStreamNumber", std::min(value, 16)); }

// The getter and setter must both use the protected calls and the same key text, or a written
// value would not be found again.
int VariableManager::RangerCount() const { return saved::ReadProtectedInt("RangerCount", 10); }
void VariableManager::SetRangerCount(int value) { saved::WriteProtectedInt("RangerCount", std::min(value, 999)); }

int VariableManager::ConstructionScale() const { return saved::ReadProtectedInt("ConstructionScale", 5); }
void VariableManager::SetConstructionScale(int value) {
    saved::WriteProtectedInt("ConstructionScale", std::min(value, 9));
}

int VariableManager::ThisRoundMaxIncome() const { return saved::ReadProtectedInt("ThisRoundMaxIncome", 10); }
void VariableManager::SetThisRoundMaxIncome(int value) {
    saved::WriteProtectedInt("ThisRoundMaxIncome", std::min(value, 100000));
}

float VariableManager::ThisRoundMaxExp() const { return saved::ReadFloat("ThisRoundMaxExp", 0.0f); }
void VariableManager::SetThisRoundMaxExp(float value) {
    // The f suffix is required, since std::min takes two arguments of the same type.
    saved::WriteFloat("ThisRoundMaxExp", std::min(value, 100000.0f));
}

void VariableManager::StageBoolSave(int stagenum, bool Open) { saved::WriteFlag(StageKey(stagenum), Open); }
bool VariableManager::StageBoolLoad(int stagenum) const { return saved::ReadFlag(StageKey(stagenum)); }

// The code is passed on without a cap or a range check, and so is the stage number.
void VariableManager::StageCrownSave(int stagenum, int Data) { saved::WriteCode(CrownKey(stagenum), Data); }
int VariableManager::StageCrownLoad(int stagenum) const { return saved::ReadCode(CrownKey(stagenum)); }

}  // namespace sandtown
