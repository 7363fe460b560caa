// The rewarded-video advertising service. A desktop has none, so this is a local stand-in
// with the calls and events of a phone's: a video loads after a short while (or fails, when
// the settings say so), plays as a full-screen overlay, pays its reward once it has played to
// the end, and every event reaches the listeners on the service's own thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class World;

// What a load asks for. The stand-in serves every request alike.
struct AdRequest {};

struct AdReward {
    double amount = 1.0;
    std::string type = "Reward";
};

// The handlers of one listener, in the order a phone's service names its events. Any of them
// may run on the service's thread; none may subscribe or unsubscribe.
struct RewardedVideoListener {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> started;
    std::function<void(const AdReward& reward)> rewarded;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

struct RewardedVideoSettings {
    float loadSeconds = 1.0f;   // game time from a load request to its answer
    float videoSeconds = 5.0f;  // game time a video plays before it pays
    bool failLoading = false;   // every load fails, as it would without a network
    AdReward reward;
};

// The one shared rewarded-video object of the program, and the service around it.
class RewardedVideoService {
public:
    using ListenerId = int;

    explicit RewardedVideoService(World& world);
    ~RewardedVideoService();
    RewardedVideoService(const RewardedVideoService&) = delete;
    RewardedVideoService& operator=(const RewardedVideoService&) = delete;

    void Configure(RewardedVideoSettings settings);
    const RewardedVideoSettings& Settings() const { return settings_; }
    void Initialize(const std::string& applicationId);

    ListenerId Subscribe(RewardedVideoListener listener);
    // Returns once no handler of that listener runs any more, so its owner can go.
    void Unsubscribe(ListenerId id);

    // Any thread. The answer, loaded or failed, comes after the load time; a later request
    // replaces one still waiting.
    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const;
    // Main thread. Delivers the events still on their way, then puts the loaded video on the
    // screen; without one it only logs.
    void Show();

    // Main thread, once a frame: answers the loads that are due.
    void Tick(double gameTime);
    // Waits until every event sent so far has reached the listeners (tests, scripted runs).
    void Settle();

    // The video on the screen reports through these (main thread).
    void VideoPlayedToTheEnd();
    void VideoClosed();

private:
    void Send(std::function<void(const RewardedVideoListener&)> event);
    void DeliverEvents();

    World& world_;
    RewardedVideoSettings settings_;

    // The video's state, shared with the event thread (a closed handler asks for the next
    // video from there).
    mutable std::mutex stateMutex_;
    double gameTime_ = 0.0;
    struct PendingLoad {
        double due;
        std::string adUnitId;
    };
    std::optional<PendingLoad> pendingLoad_;
    bool loaded_ = false;
    bool showing_ = false;

    // Listeners are called with this held, so an unsubscribe waits for a running handler.
    std::mutex listenerMutex_;
    std::map<ListenerId, RewardedVideoListener> listeners_;
    ListenerId nextListener_ = 1;

    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<std::function<void(const RewardedVideoListener&)>> queue_;
    bool delivering_ = false;
    bool stopping_ = false;
    std::thread eventThread_;
};

}  // namespace engine
