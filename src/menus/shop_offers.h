// The shop's two rewarded-video offers: a chosen character's fatigue refill and two Rangers
// Assemble items.
#pragma once

#include "engine/ref.h"
#include "foundation/rewarded_video_offer.h"
#include "menus/shop_scene_manager.h"

namespace sandtown {

class ADSHOP : public RewardedVideoOffer {
public:
    engine::Ref<ShopSceneManager> shopSceneManager;

protected:
    std::string AdUnitId() const override;
    void HandOff() override { shopSceneManager->FatigueFulfill(); }
};

class ADSHOP2Assemble : public RewardedVideoOffer {
public:
    engine::Ref<ShopSceneManager> shopSceneManager;

protected:
    std::string AdUnitId() const override;
    void HandOff() override { shopSceneManager->AdWatchedAssemble(); }
};

}  // namespace sandtown
