/*
 * Runs the game's object tree: it holds the root objects, gives components their Awake, Start,
 * Update and OnDestroy calls, routes the pointer to controls and swaps scenes. Step moves one
 * frame on: starts, queued input, starts again, services, updates, scheduled work, due destroys,
 * then EndOfFrame frees the dead and builds a requested scene. Destroy only marks; FreeDestroyed
 * runs OnDestroy and releases the memory later, so a callback may destroy its own object.
 * components_ and the pending lists hold plain pointers into the tree and must be purged before
 * what they point to is freed.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log.h"
#include "engine/ui.h"

namespace engine {
namespace {

// The one live world: the constructor sets it, the destructor clears it.
World* current = nullptr;

}  // namespace

World::World()
    : prefs_(std::make_unique<MemoryPreferenceStore>()),
      audio_(std::make_unique<NullAudioBackend>()),
      rewardedVideos_(std::make_unique<RewardedVideoService>(*this)) {
    // A throw here skips the destructor, so `current` goes on pointing at the first world.
    if (current) throw std::logic_error("only one world may exist at a time");
    current = this;
}

World::~World() {
    // The advert events stop first: their listeners are about to go.
    rewardedVideos_.reset();
    // The store's last try at its kept writes comes after the objects are gone.
    saves_.SetListener({});
    // Free in tree order without calling back into game code that may expect a live world.
    for (auto& root : roots_) root->MarkDestroyed();
    // These pointers refer to components that the roots own, so they go first.
    components_.clear();
    roots_.clear();
    // Cleared after the roots, so Current still answers while their destructors run.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no world is running");
    return *current;
}

// --- objects ---

Object& World::CreateObject(std::string name) {
    roots_.push_back(std::unique_ptr<Object>(new Object(*this, std::move(name), nullptr)));
    return *roots_.back();
}

void World::Destroy(Object& object) {
    object.MarkDestroyed();
    // Without this flag FreeDestroyed skips its OnDestroy passes.
    destroyPending_ = true;
}

void World::Destroy(Object& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) return Destroy(object);
    // Held as a Ref, which Step checks for null, since the object may be gone before its time
    // comes.
    delayedDestroys_.push_back({Ref<Object>(object), time_ + delaySeconds});
}

void World::Destroy(Component& component) {
    component.MarkGone();
    destroyPending_ = true;
}

void World::DontDestroyOnLoad(Object& object) {
    if (object.Parent()) {
        Log::Warning("only a root object can be kept across scene loads: " + object.Path());
        return;
    }
    object.keptAcrossLoads_ = true;
}

// During a scene build Awake is put off until the builder has finished, so it can find objects
// built after its own. Otherwise it runs at once, inside this call. Either way Start waits for
// FlushStarts.
void World::Register(Component& component) {
    components_.push_back(&component);
    if (building_) {
        pendingAwakes_.push_back(&component);
        return;
    }
    // Set before the call, so a component whose Awake throws or destroys it still gets its
    // OnDestroy.
    component.awoken_ = true;
    RunCallback(component, "Awake", [&component] { component.Awake(); });
    pendingStarts_.push_back(&component);
}

std::vector<Object*> World::RootsInDrawOrder() const {
    std::vector<Object*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    // The sort is stable: roots with equal sortingOrder keep the order of roots_, the later one on
    // top.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Object* a, const Object* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void World::CollectDrawOrder(Object& object, std::vector<Object*>& out) const {
    // An inactive or destroyed object takes its whole subtree out of the order. Parents come
    // before their children, so children are drawn over them.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    out.push_back(&object);
    for (const auto& child : object.Children()) CollectDrawOrder(*child, out);
}

std::vector<Object*> World::ObjectsInDrawOrder() const {
    std::vector<Object*> objects;
    for (Object* root : RootsInDrawOrder()) CollectDrawOrder(*root, objects);
    return objects;
}

std::vector<Object*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> tagged;
    // Inactive objects are not in the draw order, so they are not found by tag.
    for (Object* object : ObjectsInDrawOrder())
        if (object->CompareTag(tag)) tagged.push_back(object);
    return tagged;
}

// Follows a path such as "Menu/Panel/Play" one name at a time: the first is looked up among the
// roots, the rest as children of the last match. An empty path gives null, and a slash at the end
// changes nothing. Roots are matched even when inactive.
Object* World::FindObject(std::string_view path) const {
    const Object* parent = nullptr;
    Object* found = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        found = nullptr;
        if (!parent) {
            for (const auto& root : roots_)
                if (root->Name() == name && !root->IsDestroyed()) {
                    found = root.get();
                    break;
                }
        } else {
            found = parent->FindChild(name);
        }
        if (!found) return nullptr;
        parent = found;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

// --- prefabs ---

void World::RegisterPrefab(std::string name, std::function<void(Object&)> build) {
    // Drops the copy built by an earlier builder, so the next LoadPrefab builds anew; pointers to
    // the old copy end here. This must come before `name` is moved from.
    prefabs_.erase(name);
    prefabBuilders_[std::move(name)] = std::move(build);
}

std::vector<std::string> World::PrefabNames() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : prefabBuilders_) names.push_back(name);
    return names;
}

Object* World::LoadPrefab(std::string_view name) {
    if (auto built = prefabs_.find(name); built != prefabs_.end()) return built->second.get();
    auto builder = prefabBuilders_.find(name);
    if (builder == prefabBuilders_.end()) return nullptr;
    auto prefab = std::unique_ptr<Object>(new Object(*this, std::string(name), nullptr));
    prefab->template_ = true;
    builder->second(*prefab);
    // Stored only once the builder has returned: if it throws, nothing is kept and the next load
    // tries again.
    return prefabs_.emplace(std::string(name), std::move(prefab)).first->second.get();
}

Object& World::Instantiate(const Object& original, Object* parent) {
    // The copy gets its own fields first, then its components, then its children. Code that runs
    // while a component is attached sees the fields set but does not find the children yet.
    Object& copy = parent ? parent->AddChild(original.Name()) : CreateObject(original.Name());
    copy.template_ = false;
    copy.tag_ = original.tag_;
    copy.active_ = original.active_;
    copy.rect = original.rect;
    copy.anchor = original.anchor;
    copy.localPosition = original.localPosition;
    copy.localScale = original.localScale;
    copy.sortingOrder = original.sortingOrder;
    for (const auto& component : original.Components()) {
        if (auto cloned = component->Clone()) {
            copy.Attach(std::move(cloned));
        } else {
            Log::Warning("a " + component->TypeName() + " of " + original.Name() + " cannot be copied; left out");
        }
    }
    for (const auto& child : original.Children()) Instantiate(*child, &copy);
    return copy;
}

// --- callbacks and the frame ---

void World::RunCallback(Component& component, const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        // The message needs the component, so it must outlive the call. Destroying it inside the
        // callback is fine, as that only marks it.
        Log::Error(std::string("exception in ") + what + " of " + component.TypeName() + " on " +
                   component.Owner().Path() + ": " + error.what());
    } catch (...) {
        Log::Error(std::string("unknown exception in ") + what + " of " + component.TypeName() + " on " +
                   component.Owner().Path());
    }
}

void World::FlushStarts() {
    // A component added by a start call starts in the next round, after the call that
    // added it has returned; rounds go on until nothing more can start.
    bool started = true;
    // A round that starts nothing ends the loop; otherwise components waiting on an inactive
    // object would keep it going forever.
    while (started && !pendingStarts_.empty()) {
        started = false;
        // Taken out whole, because a Start may add to pendingStarts_ during the walk.
        std::vector<Component*> round = std::exchange(pendingStarts_, {});
        std::vector<Component*> waiting;
        for (Component* component : round) {
            if (component->IsDestroyed()) continue;
            if (!component->enabled_ || !component->Owner().ActiveInHierarchy()) {
                // Disabled or inactive components stay queued and start in the first flush after
                // they become active.
                waiting.push_back(component);
                continue;
            }
            component->started_ = true;
            started = true;
            RunCallback(*component, "Start", [component] { component->Start(); });
        }
        waiting.insert(waiting.end(), pendingStarts_.begin(), pendingStarts_.end());
        pendingStarts_ = std::move(waiting);
    }
}

void World::RunUpdates() {
    // Fixed beforehand, so components added during the updates wait for the next frame. Walking by
    // index stays valid when the vector grows, and nothing is removed from it before
    // FreeDestroyed.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (!component->started_ || !component->enabled_ || component->IsDestroyed()) continue;
        if (!component->Owner().ActiveInHierarchy()) continue;
        RunCallback(*component, "Update", [component] { component->Update(); });
    }
}

void World::Step(float frameTime) {
    ++frameCount_;
    deltaTime_ = frameTime;
    time_ += frameTime;

    FlushStarts();
    // The queue is emptied first, so input queued by a handler waits for the next frame.
    for (const QueuedPointer& input : std::exchange(queuedPointer_, {})) {
        switch (input.phase) {
            case PointerPhase::Down: PointerDown(input.point); break;
            case PointerPhase::Move: PointerMove(input.point); break;
            case PointerPhase::Up: PointerUp(input.point); break;
        }
    }
    // Lets what the input handlers created start in time for this frame's updates.
    FlushStarts();
    rewardedVideos_->Tick(time_);
    gameServices_.Tick();
    saves_.Tick(time_);
    RunUpdates();
    scheduler_.Tick(time_, frameTime,
                    [this](Component& owner, const char* what, const std::function<void()>& call) {
                        RunCallback(owner, what, call);
                    });
    // The small margin absorbs rounding in the summed frame times, so a destroy does not slip to
    // the next frame.
    for (DelayedDestroy& pending : delayedDestroys_)
        if (Object* object = pending.object.Get(); object && time_ + 1e-6 >= pending.due) Destroy(*object);
    // The time test matches the one above, so the entries just acted on go, along with those whose
    // object is already gone.
    std::erase_if(delayedDestroys_, [this](const DelayedDestroy& pending) {
        return !pending.object || time_ + 1e-6 >= pending.due;
    });
    EndOfFrame();
}

void World::EndOfFrame() {
    FreeDestroyed();
    if (pendingLoad_) {
        // Cleared before the build, so a load requested by the new scene's own Awake or Start is
        // kept for the next end of frame.
        const int index = *std::exchange(pendingLoad_, std::nullopt);
        BuildScene(index);
    }
}

void World::FreeDestroyed() {
    // OnDestroy may destroy more; keep going until a pass finds nothing new.
    while (destroyPending_) {
        // Reset before the pass, so a Destroy made by an OnDestroy sets it again and brings
        // another pass.
        destroyPending_ = false;
        // The size is read again each time, since an OnDestroy may add components.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* component = components_[i];
            // A component that never woke gets no OnDestroy.
            if (!component->IsDestroyed() || !component->awoken_) continue;
            component->awoken_ = false;  // OnDestroy runs once
            RunCallback(*component, "OnDestroy", [component] { component->OnDestroy(); });
        }
    }
    auto gone = [](const Component* component) { return component->IsDestroyed(); };
    // The plain pointers must go before the sweep below frees what they point to.
    std::erase_if(components_, gone);
    std::erase_if(pendingStarts_, gone);
    std::erase_if(pendingAwakes_, gone);

    // Free destroyed objects, and destroyed components of live ones.
    auto sweep = [](auto& self, std::vector<std::unique_ptr<Object>>& objects) -> void {
        // Erasing an object frees its subtree with it, so the components down there must already
        // count as destroyed, or the lists above would keep dangling pointers.
        std::erase_if(objects, [](const std::unique_ptr<Object>& object) { return object->IsDestroyed(); });
        for (auto& object : objects) {
            std::erase_if(object->components_, [](const auto& component) { return component->IsDestroyed(); });
            self(self, object->children_);
        }
    };
    sweep(sweep, roots_);
}

// --- scenes ---

void World::LoadScene(std::string_view name) {
    if (auto index = scenes_.IndexOf(name)) {
        // Only noted here and built by EndOfFrame; the last valid request in a frame wins.
        pendingLoad_ = *index;
    } else {
        Log::Error("no scene named \"" + std::string(name) + "\" in the scene list");
    }
}

void World::LoadScene(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < scenes_.Count()) {
        pendingLoad_ = buildIndex;
    } else {
        Log::Error("no scene at build index " + std::to_string(buildIndex));
    }
}

// Frees and rebuilds at once instead of at the end of the frame, so it must not be called from a
// callback of an object that the change of scene would free.
void World::LoadSceneNow(std::string_view name) {
    auto index = scenes_.IndexOf(name);
    if (!index) {
        Log::Error("no scene named \"" + std::string(name) + "\" in the scene list");
        return;
    }
    // An earlier request would otherwise replace this scene at the end of the frame.
    pendingLoad_.reset();
    FreeDestroyed();
    BuildScene(*index);
}

void World::BuildScene(int buildIndex) {
    for (auto& root : roots_)
        if (!root->keptAcrossLoads_) Destroy(*root);
    FreeDestroyed();

    // Set before the builder runs, so the builder and the new components already see the new scene
    // as active.
    activeSceneIndex_ = buildIndex;
    activeSceneName_ = scenes_.NameAt(buildIndex);

    building_ = true;
    try {
        scenes_.BuilderAt(buildIndex)(*this);
    } catch (const std::exception& error) {
        // What was built before the exception stays, and its components still wake below.
        Log::Error("building scene " + activeSceneName_ + " failed: " + error.what());
    }
    // Cleared before the Awake calls, so components that they add wake at once.
    building_ = false;

    for (Component* component : std::exchange(pendingAwakes_, {})) {
        if (component->IsDestroyed()) continue;
        component->awoken_ = true;
        RunCallback(*component, "Awake", [component] { component->Awake(); });
        pendingStarts_.push_back(component);
    }
    FlushStarts();
    FreeDestroyed();
}

// --- input and screen ---

namespace {

// What lies outside a mask above it (a scroll view's window, say) is neither drawn nor tapped.
bool ClippedAway(const Object& object, Vec2 point) {
    // Starts at the parent: a mask does not clip its own object, and nested masks must each
    // contain the point.
    for (const Object* above = object.Parent(); above; above = above->Parent())
        if (above->GetComponent<RectMask>() && !above->WorldRect().Contains(point)) return true;
    return false;
}

ScrollView* ScrollViewAbove(Object* object) {
    for (; object; object = object->Parent())
        if (auto* view = object->GetComponent<ScrollView>()) return view;
    return nullptr;
}

}  // namespace

Object* World::HitTest(Vec2 point) const {
    const std::vector<Object*> objects = ObjectsInDrawOrder();
    // Backwards through the draw order, so the topmost object is asked first.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        Object* object = *it;
        if (ClippedAway(*object, point)) continue;
        for (const auto& component : object->Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            // Text switches raycastTarget off by default, so a tap on a label reaches the picture
            // behind it.
            if (graphic && graphic->Enabled() && !graphic->IsDestroyed() && graphic->raycastTarget &&
                object->WorldRect().Contains(point))
                return object;
        }
    }
    return nullptr;
}

PointerTarget World::TargetAt(Vec2 point) const {
    PointerTarget target;
    target.hit = HitTest(point);
    // Climbs from the hit object to the nearest one with an enabled control, so a tap on an icon
    // inside a button finds the button.
    for (Object* object = target.hit; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (!component->Enabled() || component->IsDestroyed()) continue;
            if (auto* button = dynamic_cast<Button*>(component.get())) target.button = button;
            if (auto* slider = dynamic_cast<Slider*>(component.get())) target.slider = slider;
            if (auto* dropdown = dynamic_cast<Dropdown*>(component.get())) target.dropdown = dropdown;
        }
        if (target.button || target.slider || target.dropdown) break;
    }
    return target;
}

namespace {

void SlideTo(Slider& slider, Vec2 point) {
    const Rect track = slider.Owner().WorldRect();
    const float length = slider.vertical ? track.h : track.w;
    // A track without length has no share to compute.
    if (length <= 0.0f) return;
    const float along = slider.vertical ? point.y - track.y : point.x - track.x;
    const float share = std::clamp(along / length, 0.0f, 1.0f);
    // On a track from x = 100, 200 wide, a pointer at 150 gives share 0.25; a range of 0 to 8 then
    // yields 2.
    slider.SetValue(slider.minValue + (slider.maxValue - slider.minValue) * share);
}

// A press that moves this far is a drag of the scroll view under it, not a tap.
constexpr float kDragDistance = 12.0f;

}  // namespace

void World::PointerDown(Vec2 point) {
    pressed_ = TargetAt(point);
    Component* control = pressed_.button ? static_cast<Component*>(pressed_.button)
                         : pressed_.slider ? static_cast<Component*>(pressed_.slider)
                                           : static_cast<Component*>(pressed_.dropdown);
    // pressed_ holds plain pointers, so later steps test this handle before they trust them.
    pressedControl_ = control;
    scrolling_ = nullptr;
    // A slider takes the whole press: it jumps to the pointer, and no scroll view follows the
    // movement.
    if (pressed_.slider) {
        pressed_.slider->Press();
        SlideTo(*pressed_.slider, point);
    } else {
        scrolling_ = ScrollViewAbove(pressed_.hit);
        // pressPoint_ stays put to measure the drag distance, while dragPoint_ follows the pointer
        // to give each step.
        pressPoint_ = dragPoint_ = point;
        dragging_ = false;
    }
}

void World::PointerMove(Vec2 point) {
    if (pressed_.slider && pressedControl_) SlideTo(*pressed_.slider, point);
    ScrollView* view = scrolling_.Get();
    if (!view) return;
    if (!dragging_ && std::abs(point.y - pressPoint_.y) >= kDragDistance) {
        // The press becomes a drag: the button under it will not be clicked.
        dragging_ = true;
        pressed_ = {};
        pressedControl_ = nullptr;
    }
    // dragPoint_ moves on even before the drag begins, so the content does not jump by the whole
    // threshold: pressed at 100 and moved to 106, then 113, it scrolls by 7.
    if (dragging_) view->Drag(point.y - dragPoint_.y);
    dragPoint_ = point;
}

PointerTarget World::PointerUp(Vec2 point) {
    PointerTarget released = TargetAt(point);
    // A click needs press and release on the same control; a drag has cleared pressedControl_, so
    // it ends without one.
    const bool sameControl = pressedControl_ && (released.button == pressed_.button) &&
                             (released.dropdown == pressed_.dropdown);
    if (sameControl && released.button && released.button->interactable) released.button->Click();
    // A tap selects the next option and wraps: with 3 options, 2 goes to (2 + 1) % 3 = 0. An empty
    // list is skipped, as it would divide by zero.
    if (sameControl && released.dropdown && !released.dropdown->options.empty())
        released.dropdown->SetValue((released.dropdown->Value() + 1) % static_cast<int>(released.dropdown->options.size()));
    pressed_ = {};
    pressedControl_ = nullptr;
    scrolling_ = nullptr;
    return released;
}

void World::ScrollAt(Vec2 point, float pixels) {
    if (ScrollView* view = ScrollViewAbove(HitTest(point))) view->Drag(pixels);
}

TapResult World::Tap(Vec2 point) {
    PointerDown(point);
    // With no move in between, a tap cannot turn into a drag.
    return PointerUp(point);
}

Object* World::PressedObject() const {
    Component* control = pressedControl_.Get();
    return control ? &control->Owner() : nullptr;
}

void World::SetAudio(std::unique_ptr<AudioBackend> audio) {
    std::vector<AudioSource*> looping;
    for (Component* component : components_)
        if (auto* source = dynamic_cast<AudioSource*>(component); source && source->loop && source->IsPlaying())
            looping.push_back(source);
    // The looping sources were gathered while the old backend was in place; they start over on the
    // new one, and sounds that do not loop are not carried over.
    audio_ = std::move(audio);
    for (AudioSource* source : looping) source->Play();
}

void World::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

}  // namespace engine
