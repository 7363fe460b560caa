// The stand-in's video: a full-screen overlay in front of everything, kept across scene loads,
// with a moving picture, the seconds left, a progress bar and a close button. Closing before
// the end forfeits the reward, as with a phone's rewarded video.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace engine {

class RewardedVideoService;

class RewardedVideoScreen : public Component {
public:
    static constexpr const char* kObjectName = "RewardedVideo";
    static constexpr int kSortingOrder = 1000;

    static RewardedVideoScreen& Open(World& world, RewardedVideoService& service);

    float Elapsed() const { return elapsed_; }
    bool Paid() const { return paid_; }
    void Close();

protected:
    void Update() override;

private:
    void Build();

    RewardedVideoService* service_ = nullptr;
    float elapsed_ = 0.0f;
    bool paid_ = false;
    Ref<Text> secondsLeft_;
    Ref<Image> progress_;
    std::vector<Ref<Object>> stripes_;
};

}  // namespace engine
