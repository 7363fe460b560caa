// An opaque picture over the whole canvas (a curtain) hides what is under it: that is neither
// drawn nor made, and the frame is the same. A cover with any see-through pixel hides nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/sdl/platform.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

engine::ImageData Filled(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    engine::ImageData image;
    image.width = image.height = 4;
    for (int i = 0; i < 16; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
    return image;
}

class HiddenDrawingsTest : public ::testing::Test {
protected:
    // Under: a small green picture; Cover: red over the whole canvas, with one pixel's alpha.
    void Build(std::uint8_t coverCornerAlpha) {
        world.GetResources().AddImage("Under", [this] {
            ++underMade;
            return Filled(0, 255, 0, 255);
        });
        world.GetResources().AddImage("Cover", [coverCornerAlpha] {
            engine::ImageData image = Filled(255, 0, 0, 255);
            image.rgba[3] = coverCornerAlpha;
            return image;
        });
        auto picture = [this](const char* name, engine::Rect rect) -> engine::Object& {
            engine::Object& object = world.CreateObject(name);
            object.rect = rect;
            object.AddComponent<engine::Image>().sprite.name = name;
            return object;
        };
        picture("Under", {400, 800, 200, 200});
        cover = &picture("Cover", {0, 0, 1080, 1920});
        std::string error;
        platform = engine::sdl::Platform::Create(world, {.offscreen = true}, error);
        ASSERT_NE(platform, nullptr) << error;
    }

    static std::uint8_t Green(const engine::ImageData& frame) {
        const std::size_t centre = (static_cast<std::size_t>(frame.height / 2) * frame.width + frame.width / 2) * 4;
        return frame.rgba[centre + 1];
    }

    engine::World world;
    int underMade = 0;
    engine::Object* cover = nullptr;
    std::unique_ptr<engine::sdl::Platform> platform;
};

TEST_F(HiddenDrawingsTest, WhatAnOpaqueCoverHidesIsMadeOnlyOnceItShows) {
    ASSERT_NO_FATAL_FAILURE(Build(255));
    EXPECT_EQ(Green(platform->Capture()), 0);
    EXPECT_EQ(underMade, 0);

    cover->SetActive(false);
    EXPECT_EQ(Green(platform->Capture()), 255);
    EXPECT_EQ(underMade, 1);
}

TEST_F(HiddenDrawingsTest, ACoverWithASeeThroughPixelHidesNothing) {
    ASSERT_NO_FATAL_FAILURE(Build(254));
    platform->Capture();
    EXPECT_EQ(underMade, 1);
}

TEST_F(HiddenDrawingsTest, AFadedCoverHidesNothing) {
    ASSERT_NO_FATAL_FAILURE(Build(255));
    cover->GetComponent<engine::Image>()->color.a = 0.99f;
    platform->Capture();
    EXPECT_EQ(underMade, 1);
}

// Not strictly a hidden drawing: a picture name that no picture has shows nothing, and says
// so once, however many frames draw it.
TEST_F(HiddenDrawingsTest, APictureWithNoSuchNameIsReportedOnce) {
    ASSERT_NO_FATAL_FAILURE(Build(254));
    cover->GetComponent<engine::Image>()->sprite.name = "NoSuchPicture";
    engine::Log::Drain();
    platform->Capture();
    platform->Capture();
    int reports = 0;
    for (const engine::LogLine& line : engine::Log::Drain())
        reports += line.text.find("\"NoSuchPicture\"") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Green(platform->Capture()), 255);
}

}  // namespace
