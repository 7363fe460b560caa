// The story scenes: a backdrop and the story picture over it, two portraits, the dialog box
// with the speaker's name and the typed line, the continue and skip buttons, the skip popup
// and the story transition over everything.
#include "scenes/story_scenes.h"

#include <array>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "scenes/common.h"
#include "scenes/tutorial_scenes.h"
#include "scenes/ui_builders.h"
#include "story/dialog.h"
#include "story/tuto_exit_text_emergency_script.h"
#include "story/tuto_scene_change.h"

namespace sandtown {
namespace {

using namespace layout;

// What one scene shows besides the dialogue.
struct StoryLook {
    std::string_view scene;
    const char* background;
    // The story pictures that the scene's cues pick from; the first one shows at the start.
    std::vector<std::string> pictures;
    // The red light of the fourth character story stays off until its cue.
    bool pictureHiddenAtStart = false;
};

const std::vector<std::string> kProloguePictures{"StoryPrologue1", "StoryPrologue1", "StoryPrologue2", "StoryPrologue3",
                                                 "StoryPrologue4"};
// The region stories share one list: each story opens on the picture that the story before
// it closed on. No cue shows the first one, the buried land the journey sets out from.
const std::vector<std::string> kRegionPictures{"StoryPrologue3", "StoryRegion1", "StoryRegion2", "StoryRegion3",
                                               "StoryRegion4", "StoryRegion5", "StoryRegion6", "StoryRegion7"};
const std::vector<std::string> kJubelPictures{"StoryJubel0", "StoryJubel1", "StoryJubel2"};

const std::array<StoryLook, 15> kStoryLooks{{
    {"TutorialScene1", "", kProloguePictures},
    {"TutorialScene2", "Background1", {}},
    {"TutorialScene3", "Background1", {}},
    {"StoryScene4", "Background1", kRegionPictures},
    {"StoryScene5", "Background2", kRegionPictures},
    {"StoryScene6", "Background3", kRegionPictures},
    {"StoryScene7", "Background4", kRegionPictures},
    {"StoryScene8", "Background5", kRegionPictures},
    {"StoryScene9", "Background6", {}},
    {"CharacterStoryScene1", "Background1", {}},
    {"CharacterStoryScene2", "Background2", {}},
    {"CharacterStoryScene3", "Background3", {}},
    {"CharacterStoryScene4", "Background4", {"StoryRedLight"}, true},
    {"CharacterStoryScene5", "Background5", {}},
    {"CharacterStoryScene6", "Background6", kJubelPictures},
}};

constexpr float kTypingSeconds = 0.03f;
constexpr engine::Rect kDialogBox{24, 1430, 1032, 466};
constexpr engine::Color kNameColour = engine::Color::FromBytes(150, 92, 24);
constexpr engine::Color kNight = engine::Color::FromBytes(18, 12, 6);

const StoryLook& LookOf(std::string_view scene) {
    for (const StoryLook& look : kStoryLooks)
        if (look.scene == scene) return look;
    return kStoryLooks[0];
}

// Picture 0 of every set is no portrait at all: narration and the speakers without a face
// show it. The scripts number the faces 1 to 6 from the plain one.
std::vector<engine::Sprite> PortraitSet(int set) {
    std::vector<engine::Sprite> pictures{{"PortraitNone"}};
    for (int face = 0; face <= 5; ++face) pictures.push_back({"Portrait" + std::to_string(set) + "_" + std::to_string(face)});
    return pictures;
}

void AddStoryPicture(Object& canvas, Dialog& dialog, const StoryLook& look) {
    engine::Image& picture = Picture(canvas, "StoryPicture", engine::kCanvas, look.pictures.empty() ? "" : look.pictures[0]);
    auto& animator = picture.Owner().AddComponent<engine::Animator>();
    animator.triggerClips["Open"] = engine::AnimationClip::Fade(0.0f, 1.0f, 0.8f);
    animator.triggerClips["Close"] = engine::AnimationClip::Fade(1.0f, 0.0f, 0.8f);
    animator.triggerClips["change"] = engine::AnimationClip::Fade(0.0f, 1.0f, 0.6f);
    // The red sky comes slowly, as if the whole screen were holding its breath.
    engine::AnimationClip red = engine::AnimationClip::Fade(0.0f, 1.0f, 2.0f);
    red.scale = {1.08f, 1.0f};
    animator.triggerClips["Red"] = red;
    if (look.pictureHiddenAtStart) {
        // The light throbs while it is on.
        engine::AnimationClip throb = engine::AnimationClip::Fade(1.0f, 0.55f, 0.7f);
        throb.loop = true;
        animator.entryClip = throb;
    }
    picture.Owner().SetActive(!look.pictures.empty() && !look.pictureHiddenAtStart);
    dialog.storyImg = &picture;
    dialog.storyimgAnim = &animator;
    for (const std::string& name : look.pictures) dialog.storySprites.push_back({name});
}

void AddPortraits(Object& canvas, Dialog& dialog) {
    const std::array<engine::Rect, 2> slots{{{-10, 850, 620, 620}, {470, 850, 620, 620}}};
    for (int slot = 0; slot < 2; ++slot)
        dialog.CharacterImg[slot] = &Picture(canvas, "Portrait" + std::to_string(slot), slots[slot], "PortraitNone");
    dialog.char1Sprites = PortraitSet(1);
    dialog.char2Sprites = PortraitSet(2);
    dialog.char3Sprites = PortraitSet(3);
    dialog.char4Sprites = PortraitSet(4);
    dialog.char5Sprites = PortraitSet(5);
    dialog.char6Sprites = PortraitSet(6);
    dialog.MyCharSprites = PortraitSet(0);
}

void AddDialogBox(Object& canvas, Dialog& dialog) {
    engine::Image& box = Picture(canvas, "DialogBox", kDialogBox, "DialogNarration");
    auto& animator = box.Owner().AddComponent<engine::Animator>();
    // A small bounce as each line comes in.
    engine::AnimationClip change = engine::AnimationClip::Fade(0.7f, 1.0f, 0.18f);
    change.scale = {0.985f, 1.0f};
    animator.triggerClips["Change"] = change;
    dialog.DialogImg = &box;
    dialog.animator = &animator;
    dialog.dialogSprites = {engine::Sprite{"DialogNarration"}, engine::Sprite{"DialogLeft"}, engine::Sprite{"DialogRight"}};

    dialog.NameDisplay = &Label(box.Owner(), "Name", {56, 52, 760, 70}, "", 50, kNameColour, engine::Text::Align::Left);
    // The scene leaves the line empty: the typing writes onto it.
    dialog.textDisplay = &Label(box.Owner(), "Line", {56, 128, 920, 260}, "", 46, colour::kInk, engine::Text::Align::TopLeft);

    engine::Ref<Dialog> player = &dialog;
    engine::Button& next = Tappable(box.Owner(), "ContinueButton", {880, 300, 130, 130}, "ButtonRound",
                                    [player] { player->NextSentence(); });
    Picture(next.Owner(), "Icon", {25, 25, 80, 80}, "IconArrowRight");
    next.Owner().AddComponent<engine::Animator>().entryClip = engine::AnimationClip::Pulse(1.0f, 1.06f, 0.5f);
    dialog.continueButton = &next.Owner();
}

// The skip button and its popup, which asks whether to leave the story.
void AddSkip(Object& canvas, TutoSceneChange& change) {
    engine::Ref<TutoSceneChange> scene = &change;
    engine::Button& skip = Tappable(canvas, "SkipButton", {920, 40, 130, 130}, "ButtonRound", [scene] { scene->TutoExitPop(); });
    Picture(skip.Owner(), "Icon", {25, 25, 80, 80}, "IconClose");

    Object& layer = Picture(canvas, "SkipPopup", engine::kCanvas, "PanelDark").Owner();
    layer.GetComponent<engine::Image>()->raycastTarget = true;  // nothing below answers while it asks
    Object& window = Picture(layer, "Window", {140, 660, 800, 560}, "Popup").Owner();
    engine::Text& question = Label(window, "Question", {60, 60, 680, 300}, "", 35, colour::kInk);
    question.Owner().AddComponent<TutoExitTextEmergencyScript>();
    engine::Button& yes = Tappable(window, "YesButton", {110, 390, 260, 120}, "ButtonGreen", [scene] { scene->SceneEndSecond(); });
    Picture(yes.Owner(), "Icon", {85, 15, 90, 90}, "IconCheck");
    engine::Button& no = Tappable(window, "NoButton", {430, 390, 260, 120}, "ButtonRed", [scene] { scene->TutoExitPop(); });
    Picture(no.Owner(), "Icon", {85, 15, 90, 90}, "IconClose");
    change.popObj = &layer;
}

}  // namespace

void BuildStoryScene(engine::World& world, std::string_view scene) {
    const StoryLook& look = LookOf(scene);
    Object& canvas = world.CreateObject("Canvas");
    canvas.rect = engine::kCanvas;
    Picture(canvas, "Background", engine::kCanvas, look.background, *look.background ? engine::Color::White() : kNight);

    Dialog& dialog = world.CreateObject("Dialog").AddComponent<Dialog>();
    dialog.typingSpeed = kTypingSeconds;
    AddStoryPicture(canvas, dialog, look);
    AddPortraits(canvas, dialog);
    Object* tutorial = AddTutorialLayer(canvas, scene);
    AddDialogBox(canvas, dialog);

    TutoSceneChange& change = world.CreateObject("TutoSceneChange").AddComponent<TutoSceneChange>();
    AddTutorialSteps(scene, {world, canvas, tutorial, dialog, change});
    AddSkip(canvas, change);
    change.SceneChangeEffect = &AddStoryTransitionEffect(canvas);
    dialog.tutoSceneChange = &change;
}

}  // namespace sandtown
