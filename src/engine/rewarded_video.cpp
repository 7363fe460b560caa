/*
 * Answers load requests on game time and passes the events to the listeners through a queue
 * drained by one thread. Tick turns a waiting load into a loaded or failed event, Show uses up the
 * loaded video and opens the screen, and the screen reports back through VideoPlayedToTheEnd and
 * VideoClosed. Three mutexes guard the video's state, the listeners and the queue; the code here
 * takes them one at a time.
 */
#include "engine/rewarded_video.h"

#include "engine/log.h"
#include "engine/rewarded_video_screen.h"
#include "engine/world.h"

namespace engine {

RewardedVideoService::RewardedVideoService(World& world) : world_(world) {}

RewardedVideoService::~RewardedVideoService() {
    {
        std::lock_guard lock(queueMutex_);
        // Set under the lock so the event thread cannot miss it between testing its condition and
        // going to sleep. Events still queued are dropped.
        stopping_ = true;
    }
    queueChanged_.notify_all();
    if (eventThread_.joinable()) eventThread_.join();
}

void RewardedVideoService::Configure(RewardedVideoSettings settings) { settings_ = std::move(settings); }

void RewardedVideoService::Initialize(const std::string& applicationId) {
    // The identifier is account configuration, not a secret; it names which ads would be served.
    Log::Info("rewarded videos: service started for application " + applicationId);
}

RewardedVideoService::ListenerId RewardedVideoService::Subscribe(RewardedVideoListener listener) {
    std::lock_guard lock(listenerMutex_);
    const ListenerId id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void RewardedVideoService::Unsubscribe(ListenerId id) {
    std::lock_guard lock(listenerMutex_);
    listeners_.erase(id);
}

void RewardedVideoService::LoadAd(const AdRequest&, const std::string& adUnitId) {
    std::lock_guard lock(stateMutex_);
    // Counted from the game time of the last Tick: a request after a Tick at 12.0 with a 1 s load
    // time is due at 13.0.
    pendingLoad_ = PendingLoad{gameTime_ + settings_.loadSeconds, adUnitId};
}

bool RewardedVideoService::IsLoaded() const {
    std::lock_guard lock(stateMutex_);
    return loaded_ && !showing_;
}

void RewardedVideoService::Show() {
    // The events of earlier videos reach everyone before this one starts.
    Settle();
    {
        // Taken only after Settle has returned: a handler may call LoadAd, which needs this mutex,
        // and waiting while holding it would lock both threads up.
        std::lock_guard lock(stateMutex_);
        if (!loaded_ || showing_) {
            Log::Warning("rewarded videos: asked to show a video while none is loaded");
            return;
        }
        loaded_ = false;
        showing_ = true;
    }
    RewardedVideoScreen::Open(world_, *this);
    Send([](const RewardedVideoListener& listener) {
        if (listener.opening) listener.opening();
    });
    Send([](const RewardedVideoListener& listener) {
        if (listener.started) listener.started();
    });
}

void RewardedVideoService::Tick(double gameTime) {
    std::optional<PendingLoad> answered;
    {
        std::lock_guard lock(stateMutex_);
        gameTime_ = gameTime;
        if (!pendingLoad_ || pendingLoad_->due > gameTime) return;
        answered = std::exchange(pendingLoad_, std::nullopt);
        // Set before the event goes out, so a loaded handler already finds the new state.
        if (!settings_.failLoading) loaded_ = true;
    }
    if (settings_.failLoading) {
        const std::string message = "no video for " + answered->adUnitId + ": loading is switched off in the settings";
        Send([message](const RewardedVideoListener& listener) {
            if (listener.failedToLoad) listener.failedToLoad(message);
        });
        return;
    }
    Send([](const RewardedVideoListener& listener) {
        if (listener.loaded) listener.loaded();
    });
}

void RewardedVideoService::VideoPlayedToTheEnd() {
    // The reward is copied into the event, so a later Configure does not change what this video
    // pays.
    Send([reward = settings_.reward](const RewardedVideoListener& listener) {
        if (listener.rewarded) listener.rewarded(reward);
    });
}

void RewardedVideoService::VideoClosed() {
    {
        std::lock_guard lock(stateMutex_);
        showing_ = false;
    }
    Send([](const RewardedVideoListener& listener) {
        if (listener.closed) listener.closed();
    });
}

void RewardedVideoService::Send(std::function<void(const RewardedVideoListener&)> event) {
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(event));
        // The thread starts with the first event, so a service that never sends one has none to
        // join.
        if (!eventThread_.joinable()) eventThread_ = std::thread([this] { DeliverEvents(); });
    }
    queueChanged_.notify_all();
}

void RewardedVideoService::Settle() {
    std::unique_lock lock(queueMutex_);
    // An empty queue is not enough: the event taken last may still be running in a handler. Called
    // from inside a handler, this would wait forever.
    queueChanged_.wait(lock, [this] { return queue_.empty() && !delivering_; });
}

void RewardedVideoService::DeliverEvents() {
    std::unique_lock lock(queueMutex_);
    for (;;) {
        queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto event = std::move(queue_.front());
        queue_.pop_front();
        delivering_ = true;
        lock.unlock();
        {
            std::lock_guard listeners(listenerMutex_);
            for (const auto& [id, listener] : listeners_) {
                // Caught per listener, so one that throws neither keeps the event from the rest
                // nor ends the program.
                try {
                    event(listener);
                } catch (const std::exception& error) {
                    Log::Error(std::string("rewarded videos: a listener failed: ") + error.what());
                }
            }
        }
        lock.lock();
        delivering_ = false;
        queueChanged_.notify_all();
    }
}

}  // namespace engine
