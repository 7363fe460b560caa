/*
 * Sets up the areas of a marathon from a fixed table, restores the character's settings afterwards
 * and stores a score per chapter. `RandomSetting` serves both the entry and the later areas: the
 * mode flag tells them apart, and the current phase number picks the table row. `ResettingStat`
 * clears that flag, so the next `RandomSetting` begins a new run.
 */
#include "board/play/marathon_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/saved_values.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

constexpr int kBestScoreCap = 4194303;

struct AreaSetting {
    int streams;
    int monsters;
};

struct ChapterMarathon {
    int rangers;
    std::array<AreaSetting, 4> areas;  // areas 1, 2, 3, then every later one
};

// Row 0 is chapter 1; within a row come the rangers, then {streams, monsters} per area.
constexpr std::array<ChapterMarathon, 6> kMarathonSetup{{
    {16, {{{2, 4}, {3, 5}, {3, 8}, {4, 10}}}},
    {22, {{{4, 6}, {5, 7}, {5, 10}, {6, 14}}}},
    {22, {{{4, 7}, {5, 8}, {5, 10}, {6, 14}}}},
    {22, {{{4, 10}, {5, 12}, {5, 14}, {6, 15}}}},
    {26, {{{5, 17}, {6, 20}, {6, 23}, {7, 26}}}},
    {30, {{{9, 24}, {10, 30}, {10, 32}, {11, 36}}}},
}};

std::string RankKey(int chapter) { return "RankChp" + std::to_string(chapter); }

}  // namespace

int MarathonManager::Rank(int chapter) const { return saved::ReadProtectedInt(RankKey(chapter), 0); }
// The value replaces the stored one without a comparison, so a caller that wants to keep the best
// score compares with `Rank` first.
void MarathonManager::SetRank(int chapter, int value) {
    saved::WriteProtectedInt(RankKey(chapter), std::min(value, kBestScoreCap));
}

int MarathonManager::RankChp1() const { return Rank(1); }
void MarathonManager::SetRankChp1(int value) { SetRank(1, value); }
int MarathonManager::RankChp2() const { return Rank(2); }
void MarathonManager::SetRankChp2(int value) { SetRank(2, value); }
int MarathonManager::RankChp3() const { return Rank(3); }
void MarathonManager::SetRankChp3(int value) { SetRank(3, value); }
int MarathonManager::RankChp4() const { return Rank(4); }
void MarathonManager::SetRankChp4(int value) { SetRank(4, value); }
int MarathonManager::RankChp5() const { return Rank(5); }
void MarathonManager::SetRankChp5(int value) { SetRank(5, value); }
int MarathonManager::RankChp6() const { return Rank(6); }
void MarathonManager::SetRankChp6(int value) { SetRank(6, value); }

void MarathonManager::RandomSetting(int chapter) {
    VariableManager& variables = VariableManager::LoadInstance();
    // This block runs once per run. It comes before the phase number is read below, so the first
    // area is chosen from the reset counters.
    if (!MarathonMode) {
        MarathonMode = true;
        VariableManager::ResetStageCounters();
        variables.SetMaxPhaseNumber(2047);
        MarathonHouse = 0;
    }
    // A chapter outside the table leaves the settings alone, but the mode has already been entered
    // by then.
    if (chapter < 1 || chapter > 6) return;
    const ChapterMarathon& marathon = kMarathonSetup[chapter - 1];
    const int phase = VariableManager::NowPhaseNumber;
    // Phase 2 takes index 1; phase 4, and also 0 or less, takes index 3. Chapter 5 in phase 2 thus
    // gets 6 streams and 20 monsters.
    const AreaSetting& area = marathon.areas[phase >= 1 && phase <= 3 ? phase - 1 : 3];
    variables.SetConstructionScale(7);
    variables.SetRangerCount(marathon.rangers);
    variables.SetManaStreamNumber(area.streams);
    variables.SetMonsterNumber(area.monsters);
}

void MarathonManager::ResettingStat() {
    MarathonMode = false;
    // Without a record for the equipped character, the rangers and scale stay as the marathon set
    // them; the counters below are cleared in either case.
    if (const CharacterRecord* record =
            GlobalScript::Instance().ReadCharacterData(CharacterScript::LoadInstance().NowCharacterNum()))
        ReadData(*record);
    MarathonHouse = 0;
    VariableManager::MonsterCount = 0;
}

void MarathonManager::ReadData(const CharacterRecord& record) {
    // A character that is not owned leaves the current settings untouched.
    if (record.Int(CharacterRecord::Owned) == 0) return;
    VariableManager& variables = VariableManager::LoadInstance();
    variables.SetRangerCount(record.Int(CharacterRecord::Range));
    variables.SetConstructionScale(record.Int(CharacterRecord::Scale));
}

}  // namespace sandtown
