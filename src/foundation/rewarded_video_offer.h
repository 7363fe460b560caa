// A feature paid for with a rewarded video. Every offer listens on the advert service's one
// shared video, so every event reaches every offer of the scene; `ThisAd` marks the offer
// whose video is playing, and only that one hands the reward to its screen, on the main
// thread, on the frame after the reward arrived.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/rewarded_video.h"

namespace sandtown {

class RewardedVideoOffer : public engine::Component {
public:
    // Asks the shared video to load a video of this offer's advert unit.
    void RequestRewardBasedVideo();
    // Shows the loaded video; without one nothing happens.
    void UserOptToWatchAd();

    // Set on the main thread only.
    bool ThisAd = false;
    // Set by the reward event, which may come on the service's thread.
    std::atomic<bool> reward{false};

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const engine::AdReward& args);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual std::string AdUnitId() const = 0;
    // Gives the earned reward to the screen that asked for the video.
    virtual void HandOff() = 0;

private:
    engine::RewardedVideoService& Video() const;

    std::optional<engine::RewardedVideoService::ListenerId> listener_;
    // The video of this offer has closed: a show that ends without a reward must not take
    // the reward of a later video shown by another offer.
    std::atomic<bool> videoClosed_{false};
};

}  // namespace sandtown
