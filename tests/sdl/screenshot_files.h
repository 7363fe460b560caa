// Offscreen drawing for the screenshot tests: the pictures go to $TMPDIR/sandtown-screenshots,
// for a person to look at after the run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/platform.h"
#include "engine/world.h"

namespace sandtown::testing {

class ScreenshotFiles {
public:
    // Draws `world` offscreen from now on; a failure fails the test.
    void Open(engine::World& world, const engine::sdl::PlatformOptions& options = {.offscreen = true}) {
        std::string error;
        platform_ = engine::sdl::Platform::Create(world, options, error);
        ASSERT_NE(platform_, nullptr) << error;
        dir_ = std::filesystem::path(::testing::TempDir()) / "sandtown-screenshots";
        std::filesystem::create_directories(dir_);
    }
    // What is drawn now, as NAME.png; a file under `minBytes` is taken for a blank picture.
    void Save(const std::string& name, std::uintmax_t minBytes) {
        std::string error;
        const auto file = dir_ / (name + ".png");
        ASSERT_TRUE(platform_->SaveScreenshot(file.string(), error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), minBytes) << name;
    }
    // What is drawn now, as pixels.
    engine::ImageData Frame() { return platform_->Capture(); }

private:
    std::unique_ptr<engine::sdl::Platform> platform_;
    std::filesystem::path dir_;
};

}  // namespace sandtown::testing
