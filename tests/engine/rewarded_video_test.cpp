// The desktop's rewarded-video service: loads answered after their time, videos that pay only
// when played to the end, and events that come on the service's own thread.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/frame_driver.h"
#include "engine/rewarded_video.h"
#include "engine/world.h"

namespace engine {
namespace {

// One world is used by two threads: the listener from Recorder notes events as text on the
// service's thread, and a test runs frames, then reads them with Take.
class RewardedVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Short times let the tests stand on either side of a limit: 0.4 s of loading is too
        // early, 0.55 s is enough.
        video().Configure({.loadSeconds = 0.5f, .videoSeconds = 1.0f, .reward = {2.5, "Gems"}});
        listener = video().Subscribe(Recorder());
    }

    RewardedVideoService& video() { return world.RewardedVideos(); }

    RewardedVideoListener Recorder() {
        // Called on the service's thread while Take runs on the test's, so both hold the mutex.
        auto note = [this](std::string event) {
            std::lock_guard lock(mutex);
            events.push_back(std::move(event));
            threads.push_back(std::this_thread::get_id());
        };
        return {.loaded = [note] { note("loaded"); },
                .failedToLoad = [note](const std::string& message) { note("failed: " + message); },
                .opening = [note] { note("opening"); },
                .started = [note] { note("started"); },
                .rewarded = [note](const AdReward& reward) { note("rewarded " + std::to_string(reward.amount) + " " + reward.type); },
                .closed = [note] { note("closed"); },
                .leftApplication = [note] { note("left"); }};
    }
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex);
        // Leaves the list empty, so a check sees just the events since the last one. The thread
        // ids are not emptied and cover the whole test.
        return std::exchange(events, {});
    }
    // Call it while a video is showing: the button is looked up by its path and used at once.
    void Close() { world.FindObject("RewardedVideo/Close")->GetComponent<Button>()->Click(); }

    World world;
    FrameDriver frames{world};
    RewardedVideoService::ListenerId listener = 0;
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

TEST_F(RewardedVideoTest, AVideoLoadsPlaysPaysAndClosesWithEventsOnTheServiceThread) {
    video().LoadAd({}, "unit");
    frames.RunSeconds(0.4);
    EXPECT_FALSE(video().IsLoaded());
    EXPECT_TRUE(Take().empty());
    frames.RunSeconds(0.15);
    EXPECT_TRUE(video().IsLoaded());
    EXPECT_EQ(Take(), std::vector<std::string>{"loaded"});

    video().Show();
    EXPECT_FALSE(video().IsLoaded()) << "a video shows once";
    frames.RunSeconds(0.9);
    EXPECT_EQ(Take(), (std::vector<std::string>{"opening", "started"}));
    // Brings the play time to 1.05 s, past the video's 1.0 s. std::to_string writes six decimals,
    // so 2.5 reads 2.500000.
    frames.RunSeconds(0.15);
    EXPECT_EQ(Take(), std::vector<std::string>{"rewarded 2.500000 Gems"});
    Close();
    frames.RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"closed"});
    EXPECT_EQ(world.FindObject("RewardedVideo"), nullptr);
    for (std::thread::id thread : threads) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(RewardedVideoTest, ClosingEarlyForfeitsTheRewardAndShowingNeedsALoadedVideo) {
    video().Show();
    frames.RunFrames(1);
    EXPECT_EQ(world.FindObject("RewardedVideo"), nullptr);
    EXPECT_TRUE(Take().empty());

    video().LoadAd({}, "unit");
    frames.RunSeconds(0.6);
    video().Show();
    frames.RunSeconds(0.5);
    Close();
    // Runs on to 1.5 s after Show, so a reward that was merely late would turn up in this list.
    frames.RunSeconds(1.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
}

TEST_F(RewardedVideoTest, FailingLoadsSayWhyAndLeaveNothingToShow) {
    RewardedVideoSettings failing;
    // With no loading time, one frame is enough to bring the failure.
    failing.loadSeconds = 0.0f;
    failing.failLoading = true;
    video().Configure(failing);
    video().LoadAd({}, "unit-7");
    frames.RunFrames(1);
    EXPECT_FALSE(video().IsLoaded());
    const auto said = Take();
    ASSERT_EQ(said.size(), 1u);
    // Searching backwards from position 0 matches only at the very start of the message.
    EXPECT_EQ(said[0].rfind("failed: ", 0), 0u);
    EXPECT_NE(said[0].find("unit-7"), std::string::npos);
}

TEST_F(RewardedVideoTest, AListenerThatLeftHearsNothingMore) {
    video().Unsubscribe(listener);
    video().LoadAd({}, "unit");
    frames.RunSeconds(0.6);
    // The load did succeed, so the silence comes from unsubscribing and not from a missing event.
    EXPECT_TRUE(video().IsLoaded());
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine
