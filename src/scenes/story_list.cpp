/*
 * Builds the page's list of replayable stories and its transition effect, and wires both to the
 * objects that run them. BuildStoryList gives StoryReplayManager the title, labels, locks, scroll
 * view and slider, with the texts left empty, and then gives PauseMain the screen and that
 * manager. Tapping an entry calls AllStoryMainCheck, the same object that AddStoryTransition hands
 * the effect and its image.
 */
#include "scenes/story_list.h"

#include <string>

#include "engine/ui.h"
#include "menus/pause_main.h"
#include "scenes/common.h"
#include "scenes/ui_builders.h"
#include "story/all_story_main_check.h"
#include "story/story_replay_manager.h"

namespace sandtown {
namespace {

using namespace layout;

// The step from one entry to the next, gap included: an entry is 16 shorter, so 134 high.
constexpr float kRowHeight = 150.0f;
constexpr engine::Rect kWindow{40, 150, 720, 1320};

}  // namespace

void AddStoryTransition(Object& canvas, AllStoryMainCheck& stories) {
    Object& effect = AddStoryTransitionEffect(canvas);
    stories.SceneChangeEffect = &effect;
    stories.imgforRaycast = effect.GetComponent<engine::Image>();
}

void BuildStoryList(engine::World&, Object& canvas, PauseMain& menu, AllStoryMainCheck& stories) {
    engine::Ref<PauseMain> options = &menu;
    engine::Ref<AllStoryMainCheck> replaying = &stories;
    Object& screen = Picture(canvas, "StoryScreen", engine::kCanvas, "PanelDark").Owner();
    // The full-canvas picture takes the taps that miss the panel, so they don't reach the page
    // below.
    screen.GetComponent<engine::Image>()->raycastTarget = true;
    Object& panel = Picture(screen, "Panel", {90, 200, 900, 1520}, "Panel").Owner();
    auto& list = panel.AddComponent<StoryReplayManager>();
    list.title = &Label(panel, "Title", {40, 30, 680, 100}, "", 58, colour::kInk);
    Picture(Tappable(panel, "Close", {765, 25, 110, 110}, "ButtonRed", [options] { options->StoryClicker(); }).Owner(), "Icon",
            {15, 15, 80, 80}, "IconClose");

    // A clear backing, so a drag that starts between two entries scrolls too.
    Object& window = Picture(panel, "Window", kWindow, "", engine::Color::Clear()).Owner();
    window.GetComponent<engine::Image>()->raycastTarget = true;
    auto& scroll = window.AddComponent<engine::ScrollView>();
    Object& content = window.AddChild("Content");
    // As tall as all the rows together: 15 entries make 2250 against a window of 1320, which
    // leaves 930 to scroll.
    content.rect = {0, 0, kWindow.w, kRowHeight * StoryReplayManager::kEntries};
    scroll.content = &content;
    for (int i = 0; i < StoryReplayManager::kEntries; ++i) {
        // The first nine rows are main stories, the rest character stories, and both calls count
        // from 1: row 0 gives 1, row 8 gives 9, row 9 gives character story 1 and row 14 gives 6.
        const bool main = i < 9;
        auto replay = [replaying, i, main] {
            if (main) {
                replaying->TutoEnterAgainVoid(i + 1);
            } else {
                replaying->CharacterStoryEnterAgainVoid(i - 8);
            }
        };
        Object& entry = Tappable(content, "Entry" + std::to_string(i), {0, kRowHeight * i, kWindow.w, kRowHeight - 16},
                                 main ? "ButtonBlue" : "ButtonGreen", replay)
                            .Owner();
        // Label and lock share the row's index, so ButtonTexts[i] and LockButtons[i] belong to the
        // same story.
        list.ButtonTexts[i] = &Label(entry, "Label", {30, 10, kWindow.w - 60, kRowHeight - 36}, "", 44, colour::kLight);
        // Over the entry, beside it rather than on it, so that it catches the entry's taps while
        // the story has not been seen.
        Object& lock = Picture(content, "Lock" + std::to_string(i), entry.rect, "ButtonGrey").Owner();
        lock.GetComponent<engine::Image>()->raycastTarget = true;
        Picture(lock, "Icon", {kWindow.w / 2 - 50, 12, 100, 100}, "Lock");
        list.LockButtons[i] = &lock;
    }

    Object& track = Picture(panel, "ScrollBar", {kWindow.x + kWindow.w + 30, kWindow.y, 60, kWindow.h}, "BarBack").Owner();
    track.GetComponent<engine::Image>()->raycastTarget = true;
    auto& bar = track.AddComponent<engine::Slider>();
    bar.vertical = true;
    bar.handleRect = &Picture(track, "Handle", {0, 0, 60, 260}, "BarFill").Owner();
    list.scrollRect = &scroll;
    list.slider = &bar;
    engine::Ref<StoryReplayManager> scrolling = &list;
    // Scroll view and bar each report to the manager, which holds both by now, so that moving one
    // can move the other.
    scroll.AddListener([scrolling](engine::Vec2 position) { scrolling->TrySlider(position); });
    bar.AddListener([scrolling](float) { scrolling->TrySliderReverse(); });

    menu.storyScreen = &screen;
    menu.storyReplayManager = &list;
}

}  // namespace sandtown
