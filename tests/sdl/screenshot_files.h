// Offscreen drawing for the screenshot tests: the pictures are kept in the build tree
// (SANDTOWN_TEST_SCREENSHOTS, given by CMake), for a person to look at after the run.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/sdl/platform.h"
#include "engine/world.h"

namespace sandtown::testing {

// Where the picture `name` is kept.
inline std::filesystem::path KeptScreenshot(const std::string& name) {
    const std::filesystem::path folder = SANDTOWN_TEST_SCREENSHOTS;
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Saves what `platform` draws now as `file`. The picture is written beside it and renamed in,
// so that two runs of the tests at once never read each other's half-written file.
inline bool SaveScreenshotWhole(engine::sdl::Platform& platform, const std::filesystem::path& file,
                                std::string& error) {
    std::filesystem::path draft = file;
    draft += ".part-" + std::to_string(::getpid());
    std::error_code failed;
    if (platform.SaveScreenshot(draft.string(), error)) {
        std::filesystem::rename(draft, file, failed);
        if (!failed) return true;
        error = "cannot rename " + draft.string() + ": " + failed.message();
    }
    std::filesystem::remove(draft, failed);
    return false;
}

class ScreenshotFiles {
public:
    // Draws `world` offscreen from now on; a failure fails the test.
    void Open(engine::World& world, const engine::sdl::PlatformOptions& options = {.offscreen = true}) {
        std::string error;
        platform_ = engine::sdl::Platform::Create(world, options, error);
        ASSERT_NE(platform_, nullptr) << error;
    }
    // What is drawn now, as NAME.png; a file under `minBytes` is taken for a blank picture.
    void Save(const std::string& name, std::uintmax_t minBytes) {
        std::string error;
        const auto file = KeptScreenshot(name + ".png");
        ASSERT_TRUE(SaveScreenshotWhole(*platform_, file, error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), minBytes) << name;
    }
    // What is drawn now, as pixels.
    engine::ImageData Frame() { return platform_->Capture(); }

private:
    std::unique_ptr<engine::sdl::Platform> platform_;
};

}  // namespace sandtown::testing
