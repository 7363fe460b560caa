// A menu scene loaded on the headless engine, with taps through the real hit-testing.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "support/game_world.h"

namespace sandtown::testing {

class SceneFixture : public ::testing::Test {
protected:
    // Loads a scene without its opening curtain, which would keep taps off its buttons.
    void Open(const char* scene) {
        SceneManage::RestartGame = true;
        game.world.LoadSceneNow(scene);
        SoundManager::TakePlayedEffects();
    }
    engine::Object& At(const std::string& path) {
        engine::Object* object = game.world.FindObject(path);
        if (!object) throw std::runtime_error("no " + path);
        return *object;
    }
    // A tap on the centre of the object at `path`, which must be what catches it.
    void Tap(const std::string& path) {
        const engine::TapResult result = game.world.Tap(At(path).WorldRect().Centre());
        ASSERT_TRUE(result.hit) << path;
        EXPECT_EQ(result.hit->Path().rfind(path, 0), 0u) << path << " was hidden by " << result.hit->Path();
    }
    std::string Text(const std::string& path) { return At(path).GetComponent<engine::Text>()->text; }

    GameWorld game;
};

}  // namespace sandtown::testing
