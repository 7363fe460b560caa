// The two rewarded-video offers of the stage screen: the boost screen's advert boost and the
// marathon's entry.
#pragma once

#include "board/play/buff_manager.h"
#include "engine/ref.h"
#include "foundation/rewarded_video_offer.h"
#include "menus/marathon_pop_ui.h"

namespace sandtown {

class BoostScreenAd : public RewardedVideoOffer {
public:
    engine::Ref<BuffManager> buffmanager;

protected:
    std::string AdUnitId() const override;
    void HandOff() override { buffmanager->RemoveAd(); }
};

class AdWatchMarathon : public RewardedVideoOffer {
public:
    engine::Ref<MarathonPopUI> marathonPopUI;

protected:
    std::string AdUnitId() const override;
    void HandOff() override { marathonPopUI->AfterAdMarathonStart(); }
};

}  // namespace sandtown
