// The boost screen's rewarded-video offer: the advert boost.
#pragma once

#include "board/play/buff_manager.h"
#include "engine/ref.h"
#include "foundation/rewarded_video_offer.h"

namespace sandtown {

class BoostScreenAd : public RewardedVideoOffer {
public:
    engine::Ref<BuffManager> buffmanager;

protected:
    std::string AdUnitId() const override;
    void HandOff() override { buffmanager->RemoveAd(); }
};

}  // namespace sandtown
