// The marathon: an endless run of ever denser areas with three lives, scored by the houses
// built, with the best score of each chapter kept.
#pragma once

#include "engine/component.h"
#include "foundation/character_record.h"
#include "foundation/marathon_mode.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

class MarathonManager : public engine::Component, public SceneSingleton<MarathonManager> {
public:
    static constexpr const char* kObjectName = "MarathonManager";

    // From the entry until the start page is next shown, across scene loads.
    static inline bool& MarathonMode = marathonMode;
    // Houses built over every area of the run.
    static inline int MarathonHouse = 0;

    // The best score of each chapter's marathon: protected, absent 0, stored at most 4194303.
    int RankChp1() const;
    void SetRankChp1(int value);
    int RankChp2() const;
    void SetRankChp2(int value);
    int RankChp3() const;
    void SetRankChp3(int value);
    int RankChp4() const;
    void SetRankChp4(int value);
    int RankChp5() const;
    void SetRankChp5(int value);
    int RankChp6() const;
    void SetRankChp6(int value);
    // The same for chapter c (1 to 6).
    int Rank(int chapter) const;
    void SetRank(int chapter, int value);

    // Enters the mode if it is off (the run's counters start afresh), then writes the
    // settings of the current area for `chapter`.
    void RandomSetting(int chapter);
    // Leaves the mode and gives the equipped character its own rangers and scale back.
    void ResettingStat();

private:
    void ReadData(const CharacterRecord& record);
};

}  // namespace sandtown
