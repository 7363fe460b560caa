// The font resources the game asks for by name exist, and unknown names give none.
#include <gtest/gtest.h>

#include "content/content.h"

namespace sandtown {
namespace {

TEST(GameFonts, TheFourLanguageFontsAreResources) {
    engine::Resources resources;
    content::RegisterGameFonts(resources);
    for (const char* name : {"Korean", "English", "LiberationSans SDF", "Japanese"}) {
        ASSERT_NE(resources.LoadFont(name), nullptr) << name;
        EXPECT_EQ(resources.LoadFont(name)->resourceName, name);
    }
    EXPECT_EQ(resources.LoadFont("korean"), nullptr);
    EXPECT_NE(resources.DefaultFont(), nullptr);
}

}  // namespace
}  // namespace sandtown
