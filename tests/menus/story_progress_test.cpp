// The stories that the start page starts by itself, and the story list that replays them.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "foundation/language_manager.h"
#include "story/all_story_check.h"
#include "support/scene_fixture.h"

namespace sandtown {
namespace {

// Opens the start page again and again in a simulated world and compares the scene it ends in with
// the stored story progress. Progress outlives a page, so each opening in a test carries on from
// what the one before it left behind. Main stories are steered through village flags and character
// stories through crowns. The last two tests tap through the story list instead, where a replay
// must leave that progress alone.
class StoryProgressTest : public testing::SceneFixture {
protected:
    AllStoryCheck& Stories() { return AllStoryCheck::LoadInstance(); }
    VariableManager& Variables() { return VariableManager::LoadInstance(); }
    // Shows the start page and waits past the story transition.
    std::string SceneAfterTheStartPage() {
        Open("StartingScene");
        // The wait has to outlast the transition, since the scene name is read right after it.
        // When no story is due the name is still StartingScene, which the tests use as proof that
        // nothing started.
        game.frames.RunSeconds(1.1);
        return game.world.ActiveSceneName();
    }
    engine::Object& Effect() { return At("Canvas/SceneChangeEffect"); }
};

TEST_F(StoryProgressTest, TheMainStoriesStartInTurnAsTheirVillagesOpen) {
    Open("StartingScene");
    EXPECT_TRUE(Effect().ActiveSelf()) << "a new player's first story closes the page at once";
    EXPECT_TRUE(Effect().GetComponent<engine::Image>()->raycastTarget);
    // Progress is still 0 while the effect already covers the page and catches taps; it moves to 1
    // only during the wait below.
    EXPECT_EQ(Stories().MaxStory(), 0);
    game.frames.RunSeconds(1.1);
    EXPECT_EQ(Stories().MaxStory(), 1);
    EXPECT_EQ(game.world.ActiveSceneName(), "TutorialScene1");

    EXPECT_EQ(SceneAfterTheStartPage(), "TutorialScene2");
    EXPECT_EQ(Stories().MaxStory(), 2);
    EXPECT_EQ(SceneAfterTheStartPage(), "StartingScene") << "story 3 waits for village 15";
    EXPECT_FALSE(Effect().ActiveSelf());
    EXPECT_EQ(Stories().MaxStory(), 2);
    // This flag is the only change since the page last stayed put, so it alone must release story
    // 3.
    Variables().StageBoolSave(15, true);
    EXPECT_EQ(SceneAfterTheStartPage(), "TutorialScene3");
    EXPECT_EQ(Stories().MaxStory(), 3);

    const struct {
        int trigger;
        const char* scene;
    } regions[] = {{16, "StoryScene4"}, {26, "StoryScene5"}, {36, "StoryScene6"},
                   {46, "StoryScene7"}, {56, "StoryScene8"}, {66, "StoryScene9"}};
    // Each pass opens one trigger village and expects one story, so the six passes take the
    // progress from 3 to 9.
    for (const auto& region : regions) {
        Variables().StageBoolSave(region.trigger, true);
        EXPECT_EQ(SceneAfterTheStartPage(), region.scene);
    }
    EXPECT_EQ(Stories().MaxStory(), 9);
    EXPECT_EQ(SceneAfterTheStartPage(), "StartingScene") << "the last story was told";
}

TEST_F(StoryProgressTest, ACharacterStoryStartsOnceItsRegionsLastVillageHasItsBestCrown) {
    // With the nine main stories told, none of them can claim a showing, so a scene change below
    // must come from a character story.
    Stories().SetMaxStory(9);
    // 12 ends in 2 and starts nothing, while the 13 saved next ends in 3 and does.
    Variables().StageCrownSave(18, 12);
    EXPECT_EQ(SceneAfterTheStartPage(), "StartingScene") << "only the units digit 3 counts";

    Variables().StageCrownSave(18, 13);
    // Two stories are now due together. The first showing turns a into A, the second b into B, and
    // the third finds nothing left to start.
    Variables().StageCrownSave(28, 3);
    EXPECT_EQ(SceneAfterTheStartPage(), "CharacterStoryScene1") << "one story a showing, the lowest first";
    EXPECT_EQ(Stories().CharacterStory(), "Abcdef");
    EXPECT_EQ(SceneAfterTheStartPage(), "CharacterStoryScene2");
    EXPECT_EQ(Stories().CharacterStory(), "ABcdef");
    EXPECT_EQ(SceneAfterTheStartPage(), "StartingScene");
    EXPECT_EQ(Stories().MaxStory(), 9);
}

TEST_F(StoryProgressTest, TheStoryListOpensWhatWasSeenAndReplaysWithoutChangingProgress) {
    LanguageManager::LoadInstance().LanguageSetting(1);
    Stories().SetMaxStory(4);
    Stories().SetCharacterStory("aBcdef");
    Variables().StageBoolSave(16, false);  // story 5 waits: the page stays
    Open("StartingScene");
    Tap("Canvas/OptionsButton");
    Tap("Canvas/PauseScreen/Panel/Stories");
    game.frames.RunFrames(1);  // the list starts when it is first shown
    const std::string list = "Canvas/StoryScreen/Panel/";
    EXPECT_EQ(Text(list + "Title"), LanguageManager::LoadInstance().StoryList());
    for (int i = 0; i < 15; ++i) {
        const std::string content = list + "Window/Content/";
        // Entries 0 to 8 are main stories, so progress 4 unlocks 0 to 3. Character stories follow
        // from entry 9, one per letter: the capital B is the second letter, hence 9 + 1 = 10.
        EXPECT_EQ(At(content + "Lock" + std::to_string(i)).ActiveSelf(), !(i < 4 || i == 10)) << i;
        EXPECT_EQ(Text(content + "Entry" + std::to_string(i) + "/Label"), LanguageManager::LoadInstance().ReplayName(i));
    }

    // The list scrolls to its last entries; the scroll bar follows, and the other way round.
    auto* bar = At(list + "ScrollBar").GetComponent<engine::Slider>();
    auto* view = At(list + "Window").GetComponent<engine::ScrollView>();
    // Bar and view run in opposite directions and add up to 1: bar 1 puts the view at 0, and view
    // 0.75 puts the bar at 0.25.
    bar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0.0f);
    view->SetVerticalNormalizedPosition(0.75f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);

    // Entry 10 is far down the list, so the view goes back to its end before the tap.
    view->SetVerticalNormalizedPosition(0.0f);
    Tap(list + "Window/Content/Entry10");
    game.frames.RunSeconds(1.1);
    EXPECT_EQ(game.world.ActiveSceneName(), "CharacterStoryScene2");
    EXPECT_EQ(Stories().MaxStory(), 4);
    EXPECT_EQ(Stories().CharacterStory(), "aBcdef");
}

TEST_F(StoryProgressTest, ALockedEntryCannotBePressed) {
    Stories().SetMaxStory(9);
    Open("StartingScene");
    Tap("Canvas/OptionsButton");
    Tap("Canvas/PauseScreen/Panel/Stories");
    game.frames.RunFrames(1);
    // Progress 9 opens entries 0 to 8 and also keeps the page from starting a main story by
    // itself. Entry 9 is the first character story and still locked; the wait after the tap is
    // long enough for a story to show if one had started.
    At("Canvas/StoryScreen/Panel/Window").GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(0.0f);
    Tap("Canvas/StoryScreen/Panel/Window/Content/Lock9");
    game.frames.RunSeconds(1.1);
    EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene");
}

}  // namespace
}  // namespace sandtown
