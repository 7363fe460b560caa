// The engine's call order, scheduler, scene loads, finds, destruction and fault containment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/frame_driver.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

using engine::Component;
using engine::Object;
using engine::World;

// Records every call the engine makes, into a journal shared by the test.
class Probe : public Component {
public:
    // The journal is held by reference, so probes given the same vector write into one list, and
    // the order of calls across objects can be compared as a whole.
    explicit Probe(std::vector<std::string>& journal, std::string name = "probe")
        : journal_(journal), name_(std::move(name)) {}

    // These hooks are empty unless a test sets them, and an empty std::function throws when
    // called, hence the check before each call.
    std::function<void()> onAwake, onStart, onUpdate;

protected:
    // The entry is written before the hook runs, so whatever the hook causes is journalled after
    // it, and a hook that throws still leaves its entry.
    void Awake() override {
        journal_.push_back(name_ + ".Awake");
        if (onAwake) onAwake();
    }
    void Start() override {
        journal_.push_back(name_ + ".Start");
        if (onStart) onStart();
    }
    void Update() override {
        journal_.push_back(name_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { journal_.push_back(name_ + ".OnDestroy"); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

// An empty type of its own, so that a find by type can match nothing but the object a test made
// for it.
class Manager : public Component {};

class WorldTest : public ::testing::Test {
protected:
    // The log is shared by the whole process. Draining it here drops lines left by earlier tests,
    // which would upset the tests that count lines.
    void SetUp() override { engine::Log::Drain(); }

    World world;
    // The driver is built from the world, so it has to be declared after it: members are
    // initialised in the order of declaration.
    engine::FrameDriver frames{world};
    std::vector<std::string> journal;
};

TEST_F(WorldTest, SceneBuildRunsEveryAwakeBeforeAnyStartAndFindSeesLaterManagers) {
    Manager* foundDuringAwake = nullptr;
    world.Scenes().Add("Scene", [&](World& w) {
        auto& first = w.CreateObject("first").AddComponent<Probe>(journal, "first");
        // Setting the hook after AddComponent works only because a scene build holds back Awake
        // until the builder returns. On an object made outside a build, Awake has already run by
        // this point.
        first.onAwake = [&] { foundDuringAwake = w.FindObjectOfType<Manager>(); };
        w.CreateObject("second").AddComponent<Probe>(journal, "second");
        // Made last on purpose: the first probe's Awake can find it only if the whole scene is
        // built before any Awake runs.
        w.CreateObject("manager").AddComponent<Manager>();
    });
    // Awake and Start have both run by the time this returns, with no frame needed. That is why
    // the frame below adds nothing but updates.
    world.LoadSceneNow("Scene");
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Awake", "second.Awake", "first.Start", "second.Start"}));
    EXPECT_NE(foundDuringAwake, nullptr);

    journal.clear();
    frames.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Update", "second.Update"}));
}

TEST_F(WorldTest, HiddenObjectStartsWhenFirstShown) {
    Object& hidden = world.CreateObject("panel");
    // Hidden before the component is added, so the probe never has an active moment. Awake runs
    // all the same; Start and Update wait.
    hidden.SetActive(false);
    hidden.AddComponent<Probe>(journal);
    frames.RunFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.Awake"}));

    hidden.SetActive(true);
    frames.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.Awake", "probe.Start", "probe.Update"}));
}

TEST_F(WorldTest, ComponentAddedInsideACallbackStartsAfterItAndBeforeItsFirstFrame) {
    auto& creator = world.CreateObject("creator").AddComponent<Probe>(journal, "creator");
    bool added = false;
    creator.onUpdate = [&] {
        // The hook runs again on the second frame; without this flag it would create a second
        // "late" object and add its calls to the journal.
        if (added) return;
        added = true;
        world.CreateObject("late").AddComponent<Probe>(journal, "late");
        journal.push_back("creator.returns");
    };
    frames.RunFrames(2);
    // The new probe's Awake runs inside AddComponent, before "creator.returns". Its Start follows
    // once the creator's callback is over, still in frame one, and its first Update comes in frame
    // two.
    EXPECT_EQ(journal, (std::vector<std::string>{"creator.Awake", "creator.Start", "creator.Update", "late.Awake",
                                                 "creator.returns", "late.Start", "creator.Update", "late.Update"}));
}

TEST_F(WorldTest, ObjectDestroyedInItsOwnAwakeGetsNoStartNorFrames) {
    world.Scenes().Add("Scene", [&](World& w) {
        auto& quitter = w.CreateObject("quitter").AddComponent<Probe>(journal, "quitter");
        // Destroying the owner from inside its own Awake cancels the Start that the load would run
        // next, but OnDestroy is still delivered.
        quitter.onAwake = [&w, &quitter] { w.Destroy(quitter.Owner()); };
    });
    world.LoadSceneNow("Scene");
    frames.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"quitter.Awake", "quitter.OnDestroy"}));
    EXPECT_EQ(world.FindObject("quitter"), nullptr);
}

TEST_F(WorldTest, DelayedCallsFireOnTheFirstFrameAtOrAfterTheirTime) {
    auto& probe = world.CreateObject("timer").AddComponent<Probe>(journal);
    std::vector<std::uint64_t> firedOn;
    // The callback notes the frame number it sees, so the test pins the exact frame. One second
    // falls due on frame 60: 59 frames leave the list empty and one more fires the call, which
    // already reads a count of 60.
    probe.Invoke("Ring", 1.0f, [&] { firedOn.push_back(world.FrameCount()); });
    EXPECT_TRUE(probe.IsInvoking("Ring"));
    frames.RunFrames(59);
    EXPECT_TRUE(firedOn.empty());
    frames.RunFrames(1);
    EXPECT_EQ(firedOn, std::vector<std::uint64_t>{60});
    EXPECT_FALSE(probe.IsInvoking("Ring"));

    // One long frame fires a due call once, not once per elapsed second.
    probe.Invoke("Ring", 0.5f, [&] { firedOn.push_back(world.FrameCount()); });
    // A step of 3 seconds covers the delay of 0.5 six times over, yet adds one entry: the size
    // goes from 1 to 2.
    world.Step(3.0f);
    EXPECT_EQ(firedOn.size(), 2u);
}

TEST_F(WorldTest, CancelRemovesEveryCallOfTheNameOnlyForThatComponent) {
    auto& a = world.CreateObject("a").AddComponent<Probe>(journal, "a");
    auto& b = world.CreateObject("b").AddComponent<Probe>(journal, "b");
    int aFired = 0, bFired = 0;
    a.Invoke("Go", 0.5f, [&] { ++aFired; });
    a.Invoke("Go", 0.7f, [&] { ++aFired; });
    b.Invoke("Go", 0.5f, [&] { ++bFired; });
    // Both of a's calls share the name, and one cancel has to remove the pair. The call b made
    // under the same name is the control that must survive.
    a.CancelInvoke("Go");
    EXPECT_FALSE(a.IsInvoking("Go"));
    EXPECT_TRUE(b.IsInvoking("Go"));
    frames.RunSeconds(1.0);
    EXPECT_EQ(aFired, 0);
    EXPECT_EQ(bFired, 1);
}

TEST_F(WorldTest, DelayedCallsDieWithTheirComponentAndWaitWhileHidden) {
    auto& doomed = world.CreateObject("doomed").AddComponent<Probe>(journal);
    Object& hidden = world.CreateObject("hidden");
    auto& sleeper = hidden.AddComponent<Probe>(journal, "sleeper");
    int doomedFired = 0;
    // Minus one means "not fired yet", as the world's time at a call is not negative.
    double sleeperFiredAt = -1;
    doomed.Invoke("Later", 0.5f, [&] { ++doomedFired; });
    sleeper.Invoke("Later", 0.5f, [&] { sleeperFiredAt = world.Time(); });
    world.Destroy(doomed.Owner());
    hidden.SetActive(false);
    frames.RunSeconds(1.0);
    EXPECT_EQ(doomedFired, 0);
    EXPECT_LT(sleeperFiredAt, 0);

    hidden.SetActive(true);
    frames.RunSeconds(0.5);
    // The delay stands still while the object is hidden. Hidden for the first second, the call
    // still has its full 0.5 left when shown, so it fires near 1.5; had the delay run on, it would
    // be overdue and fire near 1.0. The tolerance leaves room for about one frame.
    EXPECT_NEAR(sleeperFiredAt, 1.5, 0.02);
}

TEST_F(WorldTest, SequenceRunsItsFirstStepAtOnceThenWaitsBetweenSteps) {
    auto& probe = world.CreateObject("typist").AddComponent<Probe>(journal);
    std::string typed;
    const std::string line = "abc";
    std::size_t next = 0;
    // Each step returns the wait before the next one, or nullopt to end the sequence. The end is
    // tested before the index is used, so the step after "c" reads nothing past the text.
    probe.StartSequence([&]() -> std::optional<float> {
        if (next == line.size()) return std::nullopt;
        typed += line[next++];
        return 0.1f;
    });
    EXPECT_EQ(typed, "a");
    // The wait of 0.1 seconds is six frames at 60 a second: five leave "a" alone, the sixth types
    // "b".
    frames.RunFrames(5);
    EXPECT_EQ(typed, "a");
    frames.RunFrames(1);
    EXPECT_EQ(typed, "ab");
    frames.RunSeconds(1.0);
    EXPECT_EQ(typed, "abc");
}

TEST_F(WorldTest, SceneLoadIsDeferredToTheEndOfTheFrameAndKeepsMarkedObjects) {
    world.Scenes().Add("One", [&](World& w) { w.CreateObject("one").AddComponent<Probe>(journal, "one"); });
    world.Scenes().Add("Two", [&](World& w) { w.CreateObject("two").AddComponent<Probe>(journal, "two"); });
    world.LoadSceneNow("One");
    Object& kept = world.CreateObject("kept");
    kept.AddComponent<Probe>(journal, "kept");
    world.DontDestroyOnLoad(kept);
    // Held as a Ref and not a plain pointer, so that it can be tested after the load has destroyed
    // the object.
    engine::Ref<Object> one = world.FindObject("one");
    // This frame lets the kept object get its Start out of the way, so that the journal cleared
    // below shows only the frame of the load.
    frames.RunFrames(1);

    journal.clear();
    auto* oneProbe = one->GetComponent<Probe>();
    // Scenes are numbered from 0 in the order they were added, so 1 is "Two".
    oneProbe->onUpdate = [&] { world.LoadScene(1); };
    frames.RunFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "Two");
    EXPECT_FALSE(one);
    EXPECT_EQ(world.FindObject("kept"), &kept);
    // The load is asked for in one.Update, yet kept.Update still runs in that frame. Only then is
    // the old scene destroyed and the new one woken and started. The kept object gets no
    // OnDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"one.Update", "kept.Update", "one.OnDestroy", "two.Awake",
                                                 "two.Start"}));
}

TEST_F(WorldTest, UnknownSceneIsLoggedAndIgnored) {
    world.Scenes().Add("Only", [](World&) {});
    world.LoadSceneNow("Only");
    // An unknown name and a number past the single scene are both refused without throwing. Each
    // leaves one log line, which makes the two counted below.
    world.LoadScene("Nowhere");
    world.LoadScene(7);
    frames.RunFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "Only");
    EXPECT_EQ(engine::Log::Drain().size(), 2u);
}

TEST_F(WorldTest, DestroyIsVisibleAtOnceAndFreesAtTheEndOfTheFrame) {
    Object& object = world.CreateObject("target");
    auto& probe = object.AddComponent<Probe>(journal);
    engine::Ref<Object> ref = &object;
    engine::Ref<Probe> probeRef = &probe;
    world.Destroy(object);
    // No frame has run since Destroy, so both references, to the object and to its component, turn
    // false at once, while the memory is released later.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
    // Using a dead reference throws an exception that can be caught, not undefined behaviour as
    // with a dangling pointer.
    EXPECT_THROW(probeRef->Enabled(), engine::MissingReference);
    frames.RunFrames(1);
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(WorldTest, FindByTagIsInTreeOrderAndSkipsHiddenObjects) {
    Object& board = world.CreateObject("board");
    for (int n = 0; n < 5; ++n) board.AddChild("cell" + std::to_string(n)).SetTag(n % 2 ? "Odd" : "Even");
    // Children keep the order they were added in, so index 2 is "cell2". Of the even cells 0, 2
    // and 4, that leaves 0 and 4.
    board.Children()[2]->SetActive(false);
    std::vector<std::string> names;
    for (Object* object : world.FindObjectsWithTag("Even")) names.push_back(object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"cell0", "cell4"}));
}

TEST_F(WorldTest, ExceptionInACallbackIsLoggedAndTheLoopGoesOn) {
    auto& faulty = world.CreateObject("faulty").AddComponent<Probe>(journal, "faulty");
    auto& healthy = world.CreateObject("healthy").AddComponent<Probe>(journal, "healthy");
    faulty.onUpdate = [] { throw std::runtime_error("boom"); };
    // With no delay the call falls due on the first frame and fires once, unlike the update, which
    // throws on each frame.
    faulty.Invoke("Fail", 0.0f, [] { throw std::out_of_range("bad index"); });
    (void)healthy;
    engine::Log::Drain();
    frames.RunFrames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "healthy.Update"), 2);
    const auto lines = engine::Log::Drain();
    // Two frames give two failed updates and one failed delayed call. The delayed one is the
    // second line, so it runs after the first frame's updates. A component that throws is not
    // switched off: its Update is called again on the next frame.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].text.find("Update of Probe on faulty: boom"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("bad index"), std::string::npos);
}

TEST_F(WorldTest, TapGoesToTheFrontMostElementThatCatchesInput) {
    Object& canvas = world.CreateObject("canvas");
    canvas.rect = {0, 0, 1080, 1920};
    Object& back = canvas.AddChild("back");
    // Back covers 100 to 500 on both axes and front covers 300 to 700. A tap at 150 meets back
    // alone, and one at 350 lies in both, where the later sibling is in front.
    back.rect = {100, 100, 400, 400};
    back.AddComponent<engine::Image>();
    int backClicks = 0;
    back.AddComponent<engine::Button>().AddListener([&] { ++backClicks; });
    Object& label = back.AddChild("label");
    label.rect = {0, 0, 400, 400};
    label.AddComponent<engine::Text>();  // texts let taps through
    Object& front = canvas.AddChild("front");
    front.rect = {300, 300, 400, 400};
    auto& frontImage = front.AddComponent<engine::Image>();

    EXPECT_EQ(world.Tap({150, 150}).hit, &back);
    EXPECT_EQ(backClicks, 1);
    const engine::TapResult blocked = world.Tap({350, 350});
    EXPECT_EQ(blocked.hit, &front);
    // Front has an image but no button, and it still stops the tap: the click is not handed on to
    // the button behind it.
    EXPECT_EQ(blocked.button, nullptr);
    EXPECT_EQ(backClicks, 1);

    // An image that is no raycast target is passed over like the label, so the same point now
    // reaches back.
    frontImage.raycastTarget = false;
    EXPECT_EQ(world.Tap({350, 350}).hit, &back);
    front.SetActive(true);
    back.SetActive(false);
    EXPECT_EQ(world.Tap({150, 150}).hit, nullptr);
}

TEST_F(WorldTest, SlidersFollowThePointerAndDropdownsStepOnRelease) {
    Object& track = world.CreateObject("track");
    track.rect = {100, 100, 400, 50};
    track.AddComponent<engine::Image>();
    auto& slider = track.AddComponent<engine::Slider>();
    std::vector<float> values;
    int presses = 0;
    slider.AddListener([&](float value) { values.push_back(value); });
    slider.AddPressListener([&] { ++presses; });
    world.PointerDown({200, 120});
    world.PointerMove({400, 120});
    world.PointerMove({900, 120});  // past the end: clamped
    world.PointerUp({900, 120});
    EXPECT_EQ(presses, 1);
    // The track starts at 100 and is 400 wide, so x = 200 gives 100 / 400 = 0.25 and 400 gives
    // 0.75. At 900 the ratio would be 2, cut to 1. The press itself sets a value, and the release
    // at an unchanged place reports none.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));

    Object& menu = world.CreateObject("menu");
    menu.rect = {100, 300, 200, 50};
    menu.AddComponent<engine::Image>();
    auto& dropdown = menu.AddComponent<engine::Dropdown>();
    dropdown.options = {"a", "b", "c"};
    // Each tap moves on by one of the three options, and the step after the last returns to 0.
    for (int expected : {1, 2, 0}) {
        world.Tap({150, 320});
        EXPECT_EQ(dropdown.Value(), expected);
    }
    // A press on one control and a release on another clicks neither.
    int clicks = 0;
    menu.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
    world.PointerDown({150, 320});
    // The release lands on the slider's track, so neither the new button nor the dropdown on the
    // menu reacts.
    world.PointerUp({150, 120});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dropdown.Value(), 0);
}

TEST_F(WorldTest, PrefabsStandOutsideTheSceneAndInstantiateAsLiveCopies) {
    int builds = 0;
    world.RegisterPrefab("Puff", [&builds](Object& prefab) {
        ++builds;
        prefab.rect = {-50, -50, 100, 100};
        prefab.anchor = {0.5f, 0.5f};
        prefab.AddComponent<engine::ParticleSystem>().particleCount = 7;
        prefab.AddChild("Glow").AddComponent<engine::Image>();
    });
    Object* prefab = world.LoadPrefab("Puff");
    ASSERT_NE(prefab, nullptr);
    // The template is built on the first load and then reused, so anything changed on it is seen
    // by later callers too.
    EXPECT_EQ(world.LoadPrefab("Puff"), prefab);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(world.LoadPrefab("Nothing"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<engine::ParticleSystem>(), nullptr) << "templates are not in the scene";

    Object& cell = world.CreateObject("cell");
    cell.rect = {200, 200, 80, 80};
    // Changed on the template after it was built: the copy must take the template's present state
    // and not run the builder again.
    prefab->GetComponent<engine::ParticleSystem>()->startColorMin = engine::Color::Clear();
    Object& copy = world.Instantiate(*prefab, &cell);
    auto* particles = copy.GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->particleCount, 7);
    EXPECT_EQ(particles->startColorMin, engine::Color::Clear());
    EXPECT_EQ(world.FindObjectOfType<engine::ParticleSystem>(), particles);
    // The anchor is the middle of the cell, 200 + 80 / 2 = 240, and the rectangle's offset of -50
    // puts the corner at 190.
    EXPECT_EQ(copy.WorldRect(), (engine::Rect{190, 190, 100, 100})) << "centred on its parent";
    ASSERT_EQ(copy.Children().size(), 1u);
    frames.RunFrames(1);
    EXPECT_TRUE(particles->IsPlaying()) << "the copy started like any new component";
}

TEST_F(WorldTest, WorldRectComposesOffsetsAndScale) {
    Object& parent = world.CreateObject("parent");
    parent.rect = {100, 200, 500, 500};
    parent.localScale = 2.0f;
    Object& child = parent.AddChild("child");
    child.rect = {10, 20, 30, 40};
    child.localPosition = {5, 10};  // y up
    // Offsets are scaled by the parent: x is 100 + 2 * 10 + 2 * 5 = 130. The local position points
    // up while rectangles count downwards, so it is subtracted in y: 200 + 2 * 20 - 2 * 10 = 220.
    // The size doubles to 60 by 80.
    EXPECT_EQ(child.WorldRect(), (engine::Rect{130, 220, 60, 80}));
}

TEST_F(WorldTest, ARequiredComponentThatIsMissingNamesTheObjectAndTheComponent) {
    Object& panel = world.CreateObject("Panel");
    Object& label = panel.AddChild("Label");
    label.AddComponent<engine::Text>();
    EXPECT_EQ(&panel.RequireComponentInChildren<engine::Text>(), label.GetComponent<engine::Text>());

    // Turns the outcome into text, so a call that fails to throw shows up as a readable mismatch.
    auto message = [](auto&& require) {
        try {
            require();
        } catch (const engine::MissingReference& missing) {
            return std::string(missing.what());
        }
        return std::string("nothing thrown");
    };
    // The child does have a Text, but this form looks at the object itself and not below it.
    EXPECT_EQ(message([&] { panel.RequireComponent<engine::Text>(); }), "Panel has no Text");
    EXPECT_EQ(message([&] { panel.RequireComponentInChildren<engine::Image>(); }),
              "Panel has no Image, nor has any object below it");
}

}  // namespace
