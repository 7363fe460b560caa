// The world: the loaded objects, their components' call order, time, scenes, taps and the store.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/game_services.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/rewarded_video.h"
#include "engine/save_health.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"

namespace engine {

class Button;
class Dropdown;
class ScrollView;
class Slider;

// What a pointer lands on: the front-most element that catches input, and the control that
// takes the pointer (the nearest button, slider or dropdown on that element or above it).
struct PointerTarget {
    Object* hit = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    Dropdown* dropdown = nullptr;
};
using TapResult = PointerTarget;

enum class PointerPhase { Down, Move, Up };

// One world runs at a time; World::Current() is it. The frame, in order:
//   1. time advances by the frame time;
//   2. pending start calls run;
//   3. queued taps are delivered (then start calls of anything they added);
//   4. Update of every active, enabled, started component, in creation order;
//   5. due delayed calls, then due sequence steps;
//   6. the end of the frame: destroyed objects are freed (OnDestroy), then a requested scene
//      load is carried out: every object not kept is destroyed, the new scene is built, its
//      Awake calls run, then its Start calls.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    // --- objects ---
    Object& CreateObject(std::string name);
    void Destroy(Object& object);
    void Destroy(Object& object, float delaySeconds);
    void Destroy(Component& component);
    // Keeps a root object (and everything below it) across scene loads.
    void DontDestroyOnLoad(Object& object);
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }

    // The first live component of type T in creation order, on any loaded object, shown or
    // not; during a scene build this includes components whose Awake has not run yet.
    template <class T>
    T* FindObjectOfType() const {
        for (Component* component : components_)
            if (auto* match = dynamic_cast<T*>(component); match && !component->IsDestroyed()) return match;
        return nullptr;
    }
    // Active objects with the tag, in tree order (roots in draw order, then depth first).
    std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
    // An object by its path of names from a root ("Canvas/Board/Pixel (3)"), shown or not.
    Object* FindObject(std::string_view path) const;
    // Every active object, back to front.
    std::vector<Object*> ObjectsInDrawOrder() const;

    // --- prefabs ---
    // A template built by `build` the first time it is loaded. It stands outside every scene:
    // it is never found, updated or drawn, and lives as long as the world.
    void RegisterPrefab(std::string name, std::function<void(Object&)> build);
    Object* LoadPrefab(std::string_view name);
    std::vector<std::string> PrefabNames() const;
    // A copy of `original` and everything below it under `parent` (a root for none), with
    // copies of the components that can be copied; they are created as if added now.
    Object& Instantiate(const Object& original, Object* parent);

    // --- time ---
    float DeltaTime() const { return deltaTime_; }
    double Time() const { return time_; }
    std::uint64_t FrameCount() const { return frameCount_; }
    void Step(float frameTime);

    // --- scenes ---
    SceneRegistry& Scenes() { return scenes_; }
    const SceneRegistry& Scenes() const { return scenes_; }
    // Asks for a load at the end of the current frame. An unknown name or index is logged
    // and ignored; a later request in the same frame replaces an earlier one.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Loads at once, outside any frame (start-up, tests and the scripted driver).
    void LoadSceneNow(std::string_view name);
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    int ActiveSceneIndex() const { return activeSceneIndex_; }

    // --- input ---
    // A press selects the control under the pointer (a slider follows it from then on); a
    // release over the same button clicks it, and over the same dropdown picks its next
    // option. A press inside a scroll view that moves a few pixels becomes a drag of the view,
    // and then clicks nothing. Delivered at once.
    void PointerDown(Vec2 canvasPoint);
    void PointerMove(Vec2 canvasPoint);
    PointerTarget PointerUp(Vec2 canvasPoint);
    // Scrolls the scroll view under the point (a mouse wheel), upwards for positive pixels.
    void ScrollAt(Vec2 canvasPoint, float pixels);
    // A press and a release at one point.
    TapResult Tap(Vec2 canvasPoint);
    // Queues pointer input for the start of the next frame (input from a window).
    void QueuePointer(PointerPhase phase, Vec2 canvasPoint) { queuedPointer_.push_back({phase, canvasPoint}); }
    // The front-most active element that catches input at the point.
    Object* HitTest(Vec2 canvasPoint) const;
    PointerTarget TargetAt(Vec2 canvasPoint) const;
    // The object of the control held down by the pointer, if any (for the pressed look).
    Object* PressedObject() const;

    // --- screen ---
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // --- services ---
    // Whether the saves of the store and the profile's files reach the disk; its retries run
    // each frame before the updates.
    SaveHealth& Saves() { return saves_; }
    PreferenceStore& Prefs() { return *prefs_; }
    void SetPrefs(std::unique_ptr<PreferenceStore> store) { prefs_ = std::move(store); }
    Scheduler& GetScheduler() { return scheduler_; }
    Resources& GetResources() { return resources_; }
    AudioBackend& Audio() { return *audio_; }
    RewardedVideoService& RewardedVideos() { return *rewardedVideos_; }
    GameServices& Services() { return gameServices_; }
    // Replaces the audio output; sources that were looping go on from their start on the new one.
    void SetAudio(std::unique_ptr<AudioBackend> audio);

    // Runs a callback of `component`; a thrown exception is logged and ends only this call.
    void RunCallback(Component& component, const char* what, const std::function<void()>& call);

private:
    friend class Object;

    void Register(Component& component);
    void FlushStarts();
    void RunUpdates();
    void EndOfFrame();
    void FreeDestroyed();
    void BuildScene(int buildIndex);
    void CollectDrawOrder(Object& object, std::vector<Object*>& out) const;
    std::vector<Object*> RootsInDrawOrder() const;

    std::vector<std::unique_ptr<Object>> roots_;
    std::map<std::string, std::function<void(Object&)>, std::less<>> prefabBuilders_;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> prefabs_;
    std::vector<Component*> components_;       // creation order; compacted at the end of a frame
    std::vector<Component*> pendingStarts_;    // awoken, not started yet
    std::vector<Component*> pendingAwakes_;    // added while a scene is being built
    bool building_ = false;
    bool destroyPending_ = false;

    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;

    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    std::uint64_t frameCount_ = 0;

    SceneRegistry scenes_;
    std::optional<int> pendingLoad_;
    std::string activeSceneName_;
    int activeSceneIndex_ = -1;

    struct QueuedPointer {
        PointerPhase phase;
        Vec2 point;
    };
    std::vector<QueuedPointer> queuedPointer_;
    PointerTarget pressed_;
    Ref<Component> pressedControl_;
    Ref<ScrollView> scrolling_;  // the scroll view under a press, which a drag moves
    Vec2 pressPoint_;
    Vec2 dragPoint_;
    bool dragging_ = false;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;

    SaveHealth saves_;  // before everything that saves, so that it outlives them
    std::unique_ptr<PreferenceStore> prefs_;
    Scheduler scheduler_;
    Resources resources_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<RewardedVideoService> rewardedVideos_;
    GameServices gameServices_{*this};
};

}  // namespace engine
