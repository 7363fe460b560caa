// The dialogue player line by line: speaker, portraits and box by the line code, the typing of
// every script language, lines outside the story format, and lines cut short by the tutorials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sound_manager.h"
#include "story/story_line.h"
#include "story_scene_fixture.h"

namespace sandtown {
namespace {

class DialogueTest : public testing::StorySceneFixture {};

TEST_F(DialogueTest, EachLineCodePicksTheBoxAndOnlyTheSlotOfItsSide) {
    Open("TutorialScene3");
    // The rows play in order, so each starts from what the row before it left on screen.
    const struct {
        const char* line;
        const char* name;
        const char* text;
        const char* box;
        const char* left;
        const char* right;
    } rows[] = {
        {" *0^0*Once upon a time.", " ", "Once upon a time.", "DialogNarration", "PortraitNone", "PortraitNone"},
        {"Leon*1<2*Look!", "Leon", "Look!", "DialogLeft", "Portrait1_1", "PortraitNone"},
        {"Me*0>6*Hmm.", "Me", "Hmm.", "DialogRight", "Portrait1_1", "Portrait0_5"},
        {"Leon*1<3*Oh.", "Leon", "Oh.", "DialogLeft", "Portrait1_2", "Portrait0_5"},
        {"Libeka*5>2 *Trailing blank.", "Libeka", "Trailing blank.", "DialogRight", "Portrait1_2", "Portrait5_1"},
        {"Jubel*6>1xyz*Longer code.", "Jubel", "Longer code.", "DialogRight", "Portrait1_2", "Portrait6_0"},
        {"Guest*8<1*No portrait set.", "Guest", "No portrait set.", "DialogLeft", "Portrait1_2", "Portrait6_0"},
        {"Guest*3?4*Another marker.", "Guest", "Another marker.", "DialogLeft", "Portrait3_3", "Portrait6_0"},
        {"Guest*x>1*Not a digit.", "Guest", "Not a digit.", "DialogRight", "Portrait3_3", "Portrait6_0"},
        {"Guest*2<9*No such face.", "Guest", "No such face.", "DialogLeft", "Portrait3_3", "Portrait6_0"},
        {"Guest*4<*Short code.", "Guest", "Short code.", "DialogLeft", "Portrait3_3", "Portrait6_0"},
        {" *9^9*Narration clears both.", " ", "Narration clears both.", "DialogNarration", "PortraitNone", "PortraitNone"},
        {"Marks*3>2*Shown*hidden*more", "Marks", "Shown", "DialogRight", "PortraitNone", "Portrait3_1"},
        {"Choisir un jeu", "", "Choisir un jeu", "DialogNarration", "PortraitNone", "PortraitNone"},
    };
    Dialog& player = Player();
    player.sentences = {player.sentences[0]};
    for (const auto& row : rows) player.sentences.push_back(row.line);
    for (const auto& row : rows) {
        Continue();
        TypeOut();
        EXPECT_EQ(Text(kName), row.name) << row.line;
        EXPECT_EQ(Text(kLine), row.text) << row.line;
        EXPECT_EQ(Picture("Canvas/DialogBox"), row.box) << row.line;
        EXPECT_EQ(Picture("Canvas/Portrait0"), row.left) << row.line;
        EXPECT_EQ(Picture("Canvas/Portrait1"), row.right) << row.line;
    }
}

TEST_F(DialogueTest, TheContinueButtonWaitsForTheWholeLineAndMovesOnWithAClick) {
    Open("TutorialScene3");
    Dialog& player = Player();
    player.sentences = {player.sentences[0], "Leon*1<2*Four", "Leon*1<2*", "Me*0>1*Next."};
    Continue();
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{7});
    EXPECT_EQ(Triggers("Canvas/DialogBox"), std::vector<std::string>{"Change"});
    // One character per typing step: the button stays away until the last one is there.
    EXPECT_EQ(Text(kLine), "F");
    for (const char* shown : {"Fo", "Fou"}) {
        while (Text(kLine) != shown) {
            EXPECT_FALSE(ContinueShown()) << Text(kLine);
            game.frames.RunFrames(1);
        }
    }
    game.frames.RunSeconds(0.1);
    EXPECT_EQ(Text(kLine), "Four");
    EXPECT_TRUE(ContinueShown());

    // A line without text has nothing to type: the button is there at once.
    Tap(kContinue);
    game.frames.RunFrames(1);
    EXPECT_EQ(Text(kLine), "");
    EXPECT_TRUE(ContinueShown());
    Tap(kContinue);
    EXPECT_EQ(Text(kName), "Me");
}

class ScriptLanguageTest : public testing::StorySceneFixture, public ::testing::WithParamInterface<const char*> {};

// Every step of the typing shows whole characters only, one more each time, in order.
TEST_P(ScriptLanguageTest, TypesTheFirstLineOneWholeCharacterAtATime) {
    Open("StoryScene4", GetParam());
    const std::string line = story_line::Split(Player().sentences[0]).at(2);
    const std::vector<std::string> characters = story_line::Characters(line);
    ASSERT_LT(characters.size(), line.size()) << "the line should hold characters of several bytes";
    std::string expected;
    std::vector<std::string> steps;
    for (const std::string& character : characters) steps.push_back(expected += character);

    std::vector<std::string> seen{Text(kLine)};
    while (!ContinueShown()) {
        game.frames.RunFrames(1);
        if (Text(kLine) != seen.back()) seen.push_back(Text(kLine));
        ASSERT_LT(seen.size(), steps.size() + 2);
    }
    EXPECT_EQ(seen, steps);
}

INSTANTIATE_TEST_SUITE_P(KoreanAndJapanese, ScriptLanguageTest, ::testing::Values("Korean", "Japanese"));

TEST_F(DialogueTest, ALineStartedWhileTheLastOneTypesGetsNoneOfItsCharacters) {
    Open("StoryScene4", "Korean");
    game.frames.RunFrames(6);
    ASSERT_FALSE(ContinueShown());
    // The tutorials move on from their own buttons, whatever the typing is doing.
    Player().NextSentence();
    const std::string second = story_line::Split(Player().sentences[1]).at(2);
    EXPECT_EQ(Text(kLine), story_line::Characters(second).at(0));
    TypeOut();
    EXPECT_EQ(Text(kLine), second);
    game.frames.RunSeconds(1.0);
    EXPECT_EQ(Text(kLine), second);
}

TEST_F(DialogueTest, TheFrenchOneLineScriptShowsItsLineAndEndsTheStory) {
    Open("StoryScene4", "French");
    TypeOut();
    EXPECT_EQ(Text(kLine), "Choisir un jeu");
    EXPECT_EQ(Text(kName), "");
    EXPECT_EQ(Picture("Canvas/DialogBox"), "DialogNarration");
    EXPECT_EQ(Picture("Canvas/StoryPicture"), "StoryRegion1") << "the cue of line 0 still plays";
    Tap(kContinue);
    EXPECT_EQ(Text(kLine), "");
    game.frames.RunSeconds(1.05);
    EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene");
}

}  // namespace
}  // namespace sandtown
