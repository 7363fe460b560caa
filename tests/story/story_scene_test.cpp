// A story scene from its opening to the scene after it: the transition, the story picture
// cues of the region and character stories, and the skip popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sound_manager.h"
#include "story_scene_fixture.h"

namespace sandtown {
namespace {

// Plays story scenes through the dialogue and checks what their objects show: triggers, pictures,
// popup state, fonts and the active scene. A test opens a scene, moves on with SkipTo, which does
// not wait for typing, or with Continue, which types the line out and taps, and then reads the
// objects by path. Where a loop opens several scenes, the player and objects are looked up again
// after each Open.
class StorySceneTest : public testing::StorySceneFixture {
protected:
    static constexpr const char* kShade = "Canvas/SceneChangeEffect";

    // An image that is a raycast target takes the taps landing on it, so this tells whether the
    // shade blocks the buttons beneath.
    bool ShadeCatchesTaps() { return At(kShade).GetComponent<engine::Image>()->raycastTarget; }
};

TEST_F(StorySceneTest, TheLastLineClosesTheSceneAndASecondLaterLoadsTheNextOne) {
    const struct {
        const char* scene;
        const char* next;
    } stories[] = {{"TutorialScene3", "StartingScene"}, {"CharacterStoryScene6", "CreditScene"}};
    for (const auto& story : stories) {
        Open(story.scene);
        EXPECT_EQ(Triggers(kShade), std::vector<std::string>{"open"}) << story.scene;
        EXPECT_FALSE(ShadeCatchesTaps()) << story.scene;
        SkipTo(static_cast<int>(Player().sentences.size()) - 1);
        Continue();
        EXPECT_EQ(Text(kLine), "") << story.scene;
        EXPECT_FALSE(ContinueShown()) << story.scene;
        EXPECT_EQ(Triggers(kShade).back(), "close") << story.scene;
        EXPECT_TRUE(ShadeCatchesTaps()) << story.scene;
        EXPECT_EQ(game.world.Tap(At(kContinue).WorldRect().Centre()).hit, &At(kShade)) << "nothing below answers";
        // The two waits bracket the delay: after 0.95 seconds the old scene must still be active,
        // and after 1.05 in total the next one must be.
        game.frames.RunSeconds(0.95);
        EXPECT_EQ(game.world.ActiveSceneName(), story.scene);
        game.frames.RunSeconds(0.1);
        EXPECT_EQ(game.world.ActiveSceneName(), story.next);
    }
}

TEST_F(StorySceneTest, StoryPicturesChangeOnTheirCueLines) {
    const struct {
        const char* scene;
        int line;
        const char* picture;
        const char* trigger;
    } cues[] = {
        {"TutorialScene1", 0, "StoryPrologue1", "change"}, {"TutorialScene1", 2, "StoryPrologue3", "change"},
        {"TutorialScene1", 3, "StoryPrologue4", "change"}, {"TutorialScene1", 8, "StoryPrologue4", "change"},
        {"StoryScene4", 0, "StoryRegion1", "Open"}, {"StoryScene4", 19, "StoryRegion1", "Open"},
        {"StoryScene4", 20, "StoryRegion1", "Close"}, {"StoryScene4", 21, "StoryRegion2", "Open"},
        {"StoryScene8", 23, "StoryRegion5", "Close"}, {"StoryScene8", 24, "StoryRegion7", "Open"},
        {"CharacterStoryScene6", 22, "StoryJubel1", "Open"}, {"CharacterStoryScene6", 86, "StoryJubel1", "Close"},
        {"CharacterStoryScene6", 87, "StoryJubel2", "Red"},
    };
    for (const auto& cue : cues) {
        Open(cue.scene);
        SkipTo(cue.line);
        const std::string where = std::string(cue.scene) + " line " + std::to_string(cue.line);
        EXPECT_TRUE(At("Canvas/StoryPicture").ActiveInHierarchy()) << where;
        EXPECT_EQ(Picture("Canvas/StoryPicture"), cue.picture) << where;
        EXPECT_EQ(Triggers("Canvas/StoryPicture").back(), cue.trigger) << where;
    }
}

TEST_F(StorySceneTest, TheRedLightOfArkinsStoryIsOnFromLineThirteenToFifteen) {
    Open("CharacterStoryScene4");
    for (int line = 0; line <= 17; ++line) {
        // Checked before moving on, so each pass looks at the line it is named after: off at 12,
        // on at 13 to 15, off again at 16.
        EXPECT_EQ(At("Canvas/StoryPicture").ActiveSelf(), line >= 13 && line < 16) << "line " << line;
        Player().NextSentence();
    }
}

TEST_F(StorySceneTest, StoriesWithoutPicturesShowNone) {
    for (const char* scene : {"TutorialScene3", "StoryScene9", "CharacterStoryScene1"}) {
        Open(scene);
        SkipTo(5);
        EXPECT_FALSE(At("Canvas/StoryPicture").ActiveInHierarchy()) << scene;
    }
}

TEST_F(StorySceneTest, EveryPictureAStoryCanShowIsDrawn) {
    std::vector<std::string> scenes;
    for (int n = 1; n <= 3; ++n) scenes.push_back("TutorialScene" + std::to_string(n));
    for (int n = 4; n <= 9; ++n) scenes.push_back("StoryScene" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) scenes.push_back("CharacterStoryScene" + std::to_string(n));
    for (const std::string& scene : scenes) {
        Open(scene.c_str());
        const Dialog& player = Player();
        std::vector<engine::Sprite> pictures(player.dialogSprites.begin(), player.dialogSprites.end());
        for (const auto* set : {&player.MyCharSprites, &player.char1Sprites, &player.char2Sprites, &player.char3Sprites,
                                &player.char4Sprites, &player.char5Sprites, &player.char6Sprites, &player.storySprites})
            pictures.insert(pictures.end(), set->begin(), set->end());
        // Faces are numbered from 0, so face 6 needs a seventh entry.
        for (const auto* set : {&player.MyCharSprites, &player.char1Sprites, &player.char6Sprites})
            EXPECT_GE(set->size(), 7u) << scene << ": every set has the faces 0 to 6";
        // Adds the sprites already placed on the scene's images to those the dialogue can swap in.
        std::vector<engine::Image*> images;
        for (const auto& root : game.world.Roots()) root->GetComponentsInChildren(images);
        for (const engine::Image* image : images) pictures.push_back(image->sprite);
        for (const engine::Sprite& picture : pictures) {
            // An empty sprite stands for no picture, so there is no image to look up.
            if (picture.Empty()) continue;
            EXPECT_NE(game.world.GetResources().FindImage(picture.name), nullptr) << scene << ": " << picture.name;
        }
    }
}

TEST_F(StorySceneTest, TheSkipButtonTogglesThePopupWhoseYesEndsTheStory) {
    Open("TutorialScene3");
    EXPECT_FALSE(At("Canvas/SkipPopup").ActiveSelf());
    Tap("Canvas/SkipButton");
    EXPECT_TRUE(At("Canvas/SkipPopup").ActiveSelf());
    Tap("Canvas/SkipPopup/Window/NoButton");
    EXPECT_FALSE(At("Canvas/SkipPopup").ActiveSelf());
    Tap("Canvas/SkipButton");
    EXPECT_TRUE(At("Canvas/SkipPopup").ActiveSelf());
    // One effect for each of the three taps so far: skip, no, skip. The list is read before the
    // yes button is tapped, so that tap has no part in it.
    EXPECT_EQ(SoundManager::TakePlayedEffects(), (std::vector<int>{7, 7, 7}));
    Tap("Canvas/SkipPopup/Window/YesButton");
    game.frames.RunSeconds(1.05);
    EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene");
}

TEST_F(StorySceneTest, ThePopupAsksInTheLanguageOfThePlayer) {
    for (const char* language : {"Korean", "English", "French", "Japanese"}) {
        Open("StoryScene5", language);
        Tap("Canvas/SkipButton");
        game.frames.RunFrames(1);
        const engine::Text& question = *At("Canvas/SkipPopup/Window/Question").GetComponent<engine::Text>();
        // The expected text and font come from the language manager itself, so this checks that
        // the popup and the dialogue line follow the chosen language, not how the question is
        // worded.
        LanguageManager& texts = LanguageManager::LoadInstance();
        EXPECT_EQ(question.text, texts.TutoExitText()) << language;
        EXPECT_EQ(question.fontSize, 35) << language;
        EXPECT_EQ(question.font, texts.FontChangeFonction()) << language;
        EXPECT_EQ(At(kLine).GetComponent<engine::Text>()->font, texts.FontChangeFonction()) << language;
    }
}

}  // namespace
}  // namespace sandtown
