// The marathon popup's rewarded-video offer: the marathon's entry.
#pragma once

#include "engine/ref.h"
#include "foundation/rewarded_video_offer.h"
#include "menus/marathon_pop_ui.h"

namespace sandtown {

class AdWatchMarathon : public RewardedVideoOffer {
public:
    engine::Ref<MarathonPopUI> marathonPopUI;

protected:
    std::string AdUnitId() const override;
    void HandOff() override { marathonPopUI->AfterAdMarathonStart(); }
};

}  // namespace sandtown
