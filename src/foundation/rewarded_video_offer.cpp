/*
 * Takes a rewarded video from its first load to the handing over of its reward. Start sets the
 * service up, subscribes the handlers and requests a video, and a closed event requests the next.
 * Handlers may run on the service's thread, so they only log, raise atomic flags or request a
 * load, and Update turns the flags into HandOff on the main thread. A reward that finds ThisAd
 * unset is not handed over.
 */
#include "foundation/rewarded_video_offer.h"

#include <charconv>

#include "engine/log.h"
#include "engine/world.h"
#include "foundation/game_settings.h"

namespace sandtown {
namespace {

// Gives the shortest text that reads back as the same double, whatever the locale: 10.0 becomes
// "10" and 0.5 becomes "0.5". No double needs more than 24 characters in this form, so 32 are
// enough.
std::string DecimalText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

engine::RewardedVideoService& RewardedVideoOffer::Video() const { return GetWorld().RewardedVideos(); }

void RewardedVideoOffer::Start() {
    engine::RewardedVideoService& video = Video();
    video.Initialize(GameSettings::Current().advertApplicationId);
    // The handlers capture this, so the id is kept for OnDestroy to unsubscribe with. Subscribing
    // comes before the first request, so that its loaded or failed event finds a listener.
    listener_ = video.Subscribe({
        .loaded = [this] { HandleRewardBasedVideoLoaded(); },
        .failedToLoad = [this](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); },
        .opening = [this] { HandleRewardBasedVideoOpened(); },
        .started = [this] { HandleRewardBasedVideoStarted(); },
        .rewarded = [this](const engine::AdReward& args) { HandleRewardBasedVideoRewarded(args); },
        .closed = [this] { HandleRewardBasedVideoClosed(); },
        .leftApplication = [this] { HandleRewardBasedVideoLeftApplication(); },
    });
    RequestRewardBasedVideo();
}

// listener_ is empty when Start never ran, and then there is nothing to unsubscribe.
void RewardedVideoOffer::OnDestroy() {
    // Waits for a handler still running on the service's thread, which touches this offer.
    if (listener_) Video().Unsubscribe(*listener_);
    listener_.reset();
}

void RewardedVideoOffer::RequestRewardBasedVideo() { Video().LoadAd(engine::AdRequest{}, AdUnitId()); }

void RewardedVideoOffer::UserOptToWatchAd() {
    engine::RewardedVideoService& video = Video();
    if (!video.IsLoaded()) return;
    ThisAd = true;
    // Showing first delivers every event still on its way; what arrived until now belongs to
    // earlier videos, and this show starts with clean flags.
    video.Show();
    reward = false;
    videoClosed_ = false;
}

void RewardedVideoOffer::Update() {
    if (ThisAd && reward) {
        // Both flags drop before HandOff, so the same reward is not handed over again on the next
        // frame.
        reward = false;
        ThisAd = false;
        HandOff();
    }
    // The reward event comes before the closed one, so a closed show has been paid by now.
    if (videoClosed_.exchange(false)) ThisAd = false;
}

void RewardedVideoOffer::HandleRewardBasedVideoLoaded() {
    engine::Log::Info("HandleRewardBasedVideoLoaded event received");
}

void RewardedVideoOffer::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    engine::Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void RewardedVideoOffer::HandleRewardBasedVideoOpened() {
    engine::Log::Info("HandleRewardBasedVideoOpened event received");
}

void RewardedVideoOffer::HandleRewardBasedVideoStarted() {
    engine::Log::Info("HandleRewardBasedVideoStarted event received");
}

void RewardedVideoOffer::HandleRewardBasedVideoRewarded(const engine::AdReward& args) {
    engine::Log::Info("HandleRewardBasedVideoRewarded event received for " + DecimalText(args.amount) + " " + args.type);
    reward = true;
}

void RewardedVideoOffer::HandleRewardBasedVideoClosed() {
    engine::Log::Info("HandleRewardBasedVideoClosed event received");
    videoClosed_ = true;
    // May run on the service's thread, so an override of AdUnitId must be callable from there.
    RequestRewardBasedVideo();
}

void RewardedVideoOffer::HandleRewardBasedVideoLeftApplication() {
    engine::Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace sandtown
