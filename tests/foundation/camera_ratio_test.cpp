// The canvas keeps its 9:16 shape on any screen.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "foundation/camera_ratio_script.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

TEST(CameraRatio, BandsGoWhereTheScreenDiffersFromNineBySixteen) {
    // The share of the screen used is the 9:16 size over the real one, and the rest is split
    // evenly. At 1080 x 2340 the height needed is 1920, so h = 1920 / 2340 = 0.8205 and y = 0.1795
    // / 2. At 1536 x 2048 the width needed is 1152, so w = 0.75 and x = 0.125.
    const struct {
        int width, height;
        engine::Rect viewport;
    } cases[] = {
        {1080, 1920, {0.0f, 0.0f, 1.0f, 1.0f}},
        {1080, 2340, {0.0f, 0.0897436f, 1.0f, 0.8205128f}},  // a phone taller than 9:16
        {1536, 2048, {0.125f, 0.0f, 0.75f, 1.0f}},            // a tablet
        {540, 960, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    for (const auto& test : cases) {
        const engine::Rect v = CameraRatioScript::ViewportFor(test.width, test.height);
        EXPECT_NEAR(v.x, test.viewport.x, 1e-5) << test.width << "x" << test.height;
        EXPECT_NEAR(v.y, test.viewport.y, 1e-5) << test.width << "x" << test.height;
        EXPECT_NEAR(v.w, test.viewport.w, 1e-5) << test.width << "x" << test.height;
        EXPECT_NEAR(v.h, test.viewport.h, 1e-5) << test.width << "x" << test.height;
    }
}

TEST(CameraRatio, TheSceneCameraFollowsAResizedWindow) {
    testing::GameWorld game;
    game.world.SetScreenSize(1536, 2048);
    game.world.LoadSceneNow("StartingScene");
    const auto* camera = game.world.FindObjectOfType<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->viewport.w, 0.75f);
    // No scene is loaded after this resize, so the same camera must pick up the new size by
    // itself, within one frame.
    game.world.SetScreenSize(1080, 2340);
    game.frames.RunFrames(1);
    EXPECT_NEAR(camera->viewport.h, 0.8205128f, 1e-5);
}

}  // namespace
}  // namespace sandtown
