/*
 * Assembles the pieces that scene builders share and returns references to those the caller still
 * has to wire up. The curtains hang from a root of their own, and the SceneManage made with them
 * is looked up by the back button only when it is tapped. A scene with a back button therefore
 * needs AddCurtains too, in either order. The curtains and the story shade get their clips first
 * and are then switched off, so that they cover nothing until they are activated.
 */
#include "scenes/common.h"

#include "engine/ui.h"
#include "foundation/scene_manage.h"
#include "scenes/ui_builders.h"
#include "story/story_transition.h"

namespace sandtown {

SceneManage& AddCurtains(engine::World& world) {
    engine::Object& curtains = world.CreateObject("Curtains");
    curtains.sortingOrder = 100;  // in front of every other root
    curtains.rect = engine::kCanvas;

    // The closing curtain falls over the screen; the opening one rises off it.
    engine::Object& down = curtains.AddChild("CuttonDown");
    down.rect = engine::kCanvas;
    down.AddComponent<engine::Image>().sprite = {"CurtainDown"};
    // Starts one screen height above the canvas and comes to rest on it; the opening curtain below
    // runs the same path the other way.
    down.AddComponent<engine::Animator>().entryClip = engine::AnimationClip::Slide({0, -1920}, {0, 0}, 0.6f);
    down.SetActive(false);

    engine::Object& up = curtains.AddChild("CuttonUp");
    up.rect = engine::kCanvas;
    up.AddComponent<engine::Image>().sprite = {"CurtainUp"};
    up.AddComponent<engine::Animator>().entryClip = engine::AnimationClip::Slide({0, 0}, {0, -1920}, 0.7f);
    up.SetActive(false);

    SceneManage& scenes = world.CreateObject("SceneManage").AddComponent<SceneManage>();
    scenes.CuttonUp = &up;
    scenes.CuttonDown = &down;
    return scenes;
}

void AddBackButton(engine::World&, engine::Object& canvas, const std::string& scene) {
    // The name is copied into the handler, since the caller's string may be gone by the time of
    // the tap.
    engine::Button& back = layout::Tappable(canvas, "BackButton", {30, 40, 130, 130}, "ButtonRound",
                                            [scene] { SceneManage::LoadInstance().Enumchange(scene); });
    layout::Picture(back.Owner(), "Icon", {25, 25, 80, 80}, "IconArrowLeft");
}

engine::Object& AddStoryTransitionEffect(engine::Object& canvas) {
    engine::Image& shade = layout::Picture(canvas, "SceneChangeEffect", engine::kCanvas, "", engine::Color::FromBytes(18, 12, 6));
    auto& animator = shade.Owner().AddComponent<engine::Animator>();
    // Opening fades the shade away to uncover the scene, and closing fades it in to cover the
    // scene.
    animator.triggerClips[story_transition::kOpen] = engine::AnimationClip::Fade(1.0f, 0.0f, 0.8f);
    animator.triggerClips[story_transition::kClose] = engine::AnimationClip::Fade(0.0f, 1.0f, 0.8f);
    shade.Owner().SetActive(false);
    return shade.Owner();
}

engine::Object& AddCanvas(engine::World& world, const std::string& background) {
    engine::Object& canvas = world.CreateObject("Canvas");
    canvas.rect = engine::kCanvas;
    layout::Picture(canvas, "Background", engine::kCanvas, background);
    return canvas;
}

// The number starts at "0" and nothing here updates it: the caller has to hand the returned text
// to whatever shows the amount.
engine::Text& AddManastonePurse(engine::World& world, engine::Object& canvas) {
    engine::Object& purse = layout::Picture(canvas, "Manastones", {730, 45, 320, 110}, "Panel").Owner();
    layout::Picture(purse, "Icon", {10, 10, 90, 90}, "IconManastone");
    engine::Text& value = layout::Label(purse, "Value", {100, 10, 200, 90}, "0", 48, layout::colour::kInk);
    value.font = layout::Font(world, "English");
    return value;
}

void AddDeveloperButton(engine::Object& canvas, const char* name, int place, const char* picture, std::string label,
                        std::function<void()> onClick) {
    // Place 0 starts at x = 40 and place 1 at x = 560, which leaves 40 pixels between two buttons
    // 480 wide.
    engine::Button& button = layout::Tappable(canvas, name, {40.0f + 520.0f * place, 1760, 480, 120}, picture, std::move(onClick));
    layout::Label(button.Owner(), "Label", {10, 10, 460, 100}, std::move(label), 40, layout::colour::kLight);
}

}  // namespace sandtown
