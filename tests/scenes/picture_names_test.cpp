// Every picture that a scene or a prefab names is one the game makes: a misspelt name would
// draw nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "foundation/scene_manage.h"
#include "support/game_world.h"

namespace sandtown::testing {
namespace {

// Gathers the picture names used by the images of every registered scene and every prefab, each
// with the place it was found, then looks them up in the set of names the resources can supply.
// Collecting comes first and checking last, so one run lists all unknown names with their users.
struct PictureUse {
    std::string user;  // the scene or prefab, and the object's path
    std::string picture;
};

void CollectPictureUses(const engine::Object& root, const std::string& where, std::vector<PictureUse>& uses) {
    std::vector<engine::Image*> images;
    root.GetComponentsInChildren(images);
    for (const engine::Image* image : images)
        if (!image->sprite.Empty()) uses.push_back({where + ": " + image->Owner().Path(), image->sprite.name});
}

TEST(PictureNamesTest, EveryPictureASceneOrPrefabNamesExists) {
    GameWorld game;
    const std::vector<std::string> made = game.world.GetResources().ImageNames();
    const std::set<std::string> known(made.begin(), made.end());

    std::vector<PictureUse> uses;
    const engine::SceneRegistry& scenes = game.world.Scenes();
    for (int index = 0; index < scenes.Count(); ++index) {
        SceneManage::RestartGame = true;
        game.world.LoadSceneNow(scenes.NameAt(index));
        // Gives objects and pictures that appear during the first frames time to be there before
        // the scene is searched.
        game.frames.RunFrames(30);
        for (const auto& root : game.world.Roots()) CollectPictureUses(*root, scenes.NameAt(index), uses);
    }
    // Prefabs are searched as loaded, without being placed in a scene.
    for (const std::string& prefab : game.world.PrefabNames())
        CollectPictureUses(*game.world.LoadPrefab(prefab), prefab, uses);

    // With nothing collected, the loop below would pass without checking a single name.
    ASSERT_FALSE(uses.empty());
    for (const PictureUse& use : uses)
        EXPECT_TRUE(known.contains(use.picture)) << use.user << " shows \"" << use.picture << "\", which is no picture";
}

}  // namespace
}  // namespace sandtown::testing
