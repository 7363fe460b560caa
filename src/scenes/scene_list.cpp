#include "scenes/scene_list.h"

#include <string>

#include "scenes/chapter_scene.h"

namespace sandtown {
namespace {

// A scene whose screen is not built yet: it loads, and holds nothing.
void EmptyScene(engine::World&) {}

}  // namespace

void RegisterGameScenes(engine::SceneRegistry& scenes) {
    for (const char* name : {"CompanyLogo", "StartingScene", "StatScene", "ChooseChapterScene", "ChooseStagerScene"})
        scenes.Add(name, EmptyScene);
    for (int chapter = 1; chapter <= 6; ++chapter)
        scenes.Add("Chapter" + std::to_string(chapter) + "Scene",
                   [chapter](engine::World& world) { BuildChapterScene(world, chapter); });
    for (const char* name : {"ShopScene", "FirstLanguageScene", "CreditScene"}) scenes.Add(name, EmptyScene);
    for (int n = 1; n <= 3; ++n) scenes.Add("TutorialScene" + std::to_string(n), EmptyScene);
    for (int n = 4; n <= 9; ++n) scenes.Add("StoryScene" + std::to_string(n), EmptyScene);
    for (int n = 1; n <= 6; ++n) scenes.Add("CharacterStoryScene" + std::to_string(n), EmptyScene);
}

}  // namespace sandtown
