/*
 * Registers the game's scenes by name, each with a function that fills a world with the scene's
 * objects. RegisterGameScenes passes them through Add, which wraps a scene's own builder so that
 * the audio managers and the camera exist before it runs; AddStory does the same for scenes that
 * share one builder and differ by name. The order of the calls sets the positions listed in the
 * header, so a scene inserted in the middle shifts those after it.
 */
#include "scenes/scene_list.h"

#include <string>

#include "engine/camera.h"
#include "foundation/camera_ratio_script.h"
#include "scenes/audio_managers.h"
#include "scenes/chapter_scene.h"
#include "scenes/menu_scenes.h"
#include "scenes/story_scenes.h"

namespace sandtown {
namespace {

void AddCamera(engine::World& world) {
    engine::Object& camera = world.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<CameraRatioScript>();
}

// Every scene starts with the audio managers and the camera, then its own objects.
void Add(engine::SceneRegistry& scenes, std::string name, engine::SceneBuilder build) {
    // The wrapper owns the builder, so it stays valid after Add has returned.
    scenes.Add(std::move(name), [build = std::move(build)](engine::World& world) {
        AddAudioManagers(world);
        AddCamera(world);
        build(world);
    });
}

void AddStory(engine::SceneRegistry& scenes, const std::string& name) {
    // The name is captured by copy because callers pass a temporary string.
    Add(scenes, name, [name](engine::World& world) { BuildStoryScene(world, name); });
}

}  // namespace

void RegisterGameScenes(engine::SceneRegistry& scenes) {
    Add(scenes, "CompanyLogo", BuildLogoScene);
    Add(scenes, "StartingScene", BuildStartScene);
    Add(scenes, "StatScene", BuildStatScene);
    Add(scenes, "ChooseChapterScene", BuildChapterChoiceScene);
    Add(scenes, "ChooseStagerScene", BuildStageChoiceScene);
    for (int chapter = 1; chapter <= 6; ++chapter)
        Add(scenes, "Chapter" + std::to_string(chapter) + "Scene",
            [chapter](engine::World& world) { BuildChapterScene(world, chapter); });
    Add(scenes, "ShopScene", BuildShopScene);
    Add(scenes, "FirstLanguageScene", BuildLanguageScene);
    Add(scenes, "CreditScene", BuildCreditScene);
    // The numbering runs on from tutorials to stories, so these loops fill positions 14 to 16, 17
    // to 22 and 23 to 28.
    for (int n = 1; n <= 3; ++n) AddStory(scenes, "TutorialScene" + std::to_string(n));
    for (int n = 4; n <= 9; ++n) AddStory(scenes, "StoryScene" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) AddStory(scenes, "CharacterStoryScene" + std::to_string(n));
}

}  // namespace sandtown
