// The two first tutorials in their real scenes: the story progress they raise, the first
// one's way into the second, the second's tour along its lines, its two exercises on the
// practice board, and the way out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/play/particle_manager.h"
#include "story/all_story_check.h"
#include "story/story_line.h"
#include "story/tuto_sand_manager.h"
#include "story/tutorial_two_manager.h"
#include "story_scene_fixture.h"

namespace sandtown {
namespace {

// Opens the tutorial scenes on the headless world, drives them by script steps, taps and simulated
// time, and compares what then stands in the scene with literal expectations. The helpers read
// live objects anew on each call, because a scene change replaces the objects they look at. Story
// progress goes into the preferences before a scene loads and is read back through AllStoryCheck.
// The practice board is condensed into a string of sixteen marks, so one comparison covers every
// cell. Steps() and the board helpers dereference what they find, so they need the second
// tutorial's scene to be open.
class TutorialTest : public testing::StorySceneFixture {
protected:
    static constexpr const char* kDialogButton = "Canvas/DialogButton";
    static constexpr const char* kBox = "Canvas/DialogBox";
    static constexpr const char* kGuides = "Canvas/Tutorial/";

    // The progress must be stored before the scene opens: the scene raises it while starting, and
    // a later write would overwrite the very result under test.
    void OpenWithProgress(const char* scene, int maxStory) {
        game.world.Prefs().SetInt("MaxStory", maxStory);
        Open(scene);
    }
    int MaxStory() { return AllStoryCheck::LoadInstance().MaxStory(); }
    TutorialTwoManager& Steps() { return *game.world.FindObjectOfType<TutorialTwoManager>(); }
    engine::Object& Cover(int cell) { return *game.world.FindObjectOfType<TutoSandManager>()->sands.at(cell); }
    // A revealed cell keeps its cover object and only its image turns fully transparent, so alpha
    // is what tells the two states apart. BurstsOn relies on this too, as it searches the children
    // of covers already revealed.
    bool Covered(int cell) { return Cover(cell).GetComponent<engine::Image>()->color.a > 0.0f; }
    bool Highlighted(int cell) { return Cover(cell).GetComponentInChildren<engine::Animator>()->GetBool("Checked"); }
    // The colour pairs of the bursts on a cell's cover, first colour of each.
    std::vector<engine::Color> BurstsOn(int cell) {
        std::vector<engine::Color> bursts;
        for (const auto& child : Cover(cell).Children())
            if (auto* particles = child->GetComponent<engine::ParticleSystem>()) bursts.push_back(particles->startColorMin);
        return bursts;
    }
    // An exact comparison, so a box still on its way or slightly off counts as out of place.
    bool BoxInPlace() { return At(kBox).WorldRect().y == 1430.0f; }
    bool Shown(const std::string& guide) { return At(kGuides + guide).ActiveSelf(); }
    // The text is the third field of a script line; at() throws on a missing line or field rather
    // than comparing with nothing.
    std::string ScriptText(int line) {
        return story_line::Split(LanguageManager::LoadInstance().Tutorial2().at(line)).at(2);
    }
    // The board as a row of marks: '#' covered, '*' covered and highlighted, '.' revealed.
    std::string Board() {
        // Marks follow cell order, so "..*#" means cells 0 and 1 revealed, 2 highlighted and 3
        // merely covered. The cover is tested first: a revealed cell reads '.' whatever its
        // highlight says.
        std::string marks;
        for (int cell = 0; cell < TutoSandManager::kCells; ++cell)
            marks += !Covered(cell) ? '.' : Highlighted(cell) ? '*' : '#';
        return marks;
    }
};

TEST_F(TutorialTest, EachTutorialRaisesTheStoryProgressAtItsStartAndNeverLowersIt) {
    // Each scene has a floor of its own, 1 or 2, and the result is the larger of floor and stored
    // progress: 0 becomes 2 in the second scene, while 9 stays 9.
    const struct {
        const char* scene;
        int before, after;
    } cases[] = {
        {"TutorialScene1", 0, 1}, {"TutorialScene1", 1, 1}, {"TutorialScene1", 6, 6},
        // Through the first tutorial's button the progress is still 1.
        {"TutorialScene2", 1, 2}, {"TutorialScene2", 0, 2}, {"TutorialScene2", 2, 2}, {"TutorialScene2", 9, 9},
    };
    for (const auto& c : cases) {
        OpenWithProgress(c.scene, c.before);
        EXPECT_EQ(MaxStory(), c.after) << c.scene << " from " << c.before;
    }
}

TEST_F(TutorialTest, TheFirstTutorialsLastLineOffersTheWayStraightIntoTheSecond) {
    OpenWithProgress("TutorialScene1", 1);
    for (int line = 0; line < 12; ++line) {
        EXPECT_FALSE(At(kDialogButton).ActiveSelf()) << "line " << line;
        Player().NextSentence();
    }
    ASSERT_TRUE(At(kDialogButton).ActiveSelf());
    Tap(kDialogButton);
    EXPECT_FALSE(BoxInPlace());
    EXPECT_EQ(At(kBox).localPosition.y, -2500.0f);
    EXPECT_EQ(Triggers("Canvas/SceneChangeEffect").back(), "close");
    // The two runs bracket the change: at 0.95 s the old scene is still active, at 1.05 s the new
    // one is, so the curtain has time to close first.
    game.frames.RunSeconds(0.95);
    EXPECT_EQ(game.world.ActiveSceneName(), "TutorialScene1");
    game.frames.RunSeconds(0.1);
    EXPECT_EQ(game.world.ActiveSceneName(), "TutorialScene2");
    EXPECT_EQ(MaxStory(), 2);
}

TEST_F(TutorialTest, TheFirstTutorialsContinueButtonLeadsToTheStartPageWhichStartsTheSecond) {
    OpenWithProgress("TutorialScene1", 1);
    SkipTo(12);
    Continue();
    game.frames.RunSeconds(1.05);
    EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene");
    // No tap happens on the start page; with the progress at 1 it moves on to the second tutorial
    // by itself.
    game.frames.RunSeconds(1.1);
    EXPECT_EQ(game.world.ActiveSceneName(), "TutorialScene2");
    EXPECT_EQ(MaxStory(), 2);
}

// The tour, walked line by line: after each sampled line, exactly these guides (objs),
// backgrounds (SceneBacks) and captions (TwoTexts) show, with this slide and this box.
TEST_F(TutorialTest, TheTourShowsOnEachLineWhatItsStepsLeftOn) {
    using Names = std::set<std::string>;
    // Rows must stay in ascending line order, since the walk only goes forward. The name sets are
    // compared whole, so a guide left on by an earlier line fails just as a missing one does.
    const struct {
        int line;
        Names guides, backs, captions;
        const char* slide;
        bool dimmed;
    } samples[] = {
        {0, {}, {"StartPage"}, {}, "SlideNone", false},
        {4, {"ScreenFrame", "GameMark"}, {"StartPage"}, {}, "SlideNone", false},
        {6, {"ScreenFrame", "ShopMark"}, {"StartPage"}, {}, "SlideNone", true},
        {7, {"ScreenFrame", "GameMark"}, {"StartPage"}, {}, "SlideNone", false},
        {8, {}, {"RegionMap"}, {}, "SlideNone", false},
        {11, {"ScreenFrame", "RegionMark", "VillageMark"}, {"RegionMap"}, {"RegionNumbers"}, "SlideNone", false},
        {13, {"ScreenFrame"}, {"RegionMap"}, {"RegionNumbers"}, "SlideNone", true},
        {15, {"ScreenFrame"}, {"VillageInfo"}, {}, "SlideNone", false},
        {17, {"ScreenFrame", "StatsMark"}, {"StartPage"}, {}, "SlideNone", false},
        {18, {}, {"StartPage", "StatsSlides"}, {}, "SlideDeputies", false},
        {21, {}, {"StartPage", "StatsSlides"}, {"DeputyCaption"}, "SlideScaleAndRangers", false},
        {47, {"ScreenFrame", "ShopMark"}, {"StartPage"}, {}, "SlideNone", false},
        {63, {}, {"ShopSlides"}, {"AdvertCaption"}, "SlideAdverts", false},
        {68, {}, {"ShopSlides"}, {}, "SlideForHire", false},
        {69, {}, {"BoardSlides"}, {"UnderTheSand"}, "RulePicture1", false},
        {84, {}, {"BoardSlides"}, {}, "RulePicture4", true},
        {98, {}, {"BoardSlides"}, {"MonsterCaption", "Grade"}, "RulePicture7", true},
        {99, {}, {"BoardSlides"}, {"WizardCaption", "Grade"}, "SlideWizard", true},
        {100, {}, {"PracticeBoard"}, {}, "SlideNone", false},
        {107, {}, {"PracticeBoard"}, {"RewardCaption"}, "RulePicture8", false},
        {124, {}, {"PracticeBoard"}, {"ResultCaption"}, "SlideResult", false},
        {129, {}, {"StartPage"}, {}, "SlideNone", false},
        {131, {"ScreenFrame", "OptionsMark"}, {"StartPage"}, {}, "SlideNone", false},
        {132, {}, {"StartPage"}, {}, "SlideNone", false},
    };
    Open("TutorialScene2");
    // Taken before the walk as the reference: dimming may change only the alpha, to 0.5, and must
    // leave the other channels as they were.
    const engine::Color boxColour = At(kBox).GetComponent<engine::Image>()->color;
    auto shown = [](const std::vector<engine::Ref<engine::Object>>& objects) {
        Names names;
        for (const auto& object : objects)
            if (object->ActiveSelf()) names.insert(object->Name());
        return names;
    };
    int line = 0;
    for (const auto& sample : samples) {
        // SkipTo takes a number of steps, not a target line: going from sample 4 to sample 6 skips
        // 2.
        SkipTo(sample.line - line);
        line = sample.line;
        const TutorialTwoManager& steps = Steps();
        EXPECT_EQ(shown(steps.objs), sample.guides) << "line " << line;
        EXPECT_EQ(shown(steps.SceneBacks), sample.backs) << "line " << line;
        EXPECT_EQ(shown(steps.TwoTexts), sample.captions) << "line " << line;
        EXPECT_EQ(Picture("Canvas/Tutorial/Slide"), sample.slide) << "line " << line;
        engine::Color expected = boxColour;
        expected.a = sample.dimmed ? 0.5f : 1.0f;
        EXPECT_EQ(At(kBox).GetComponent<engine::Image>()->color, expected) << "line " << line;
    }
}

TEST_F(TutorialTest, TheFirstExerciseWaitsForTheGuidesThenOpensTheWizardsHouseAndItsNeighbour) {
    Open("TutorialScene2");
    SkipTo(110);
    EXPECT_EQ(Board(), "################");
    // The button lies over the whole box: the only way on is to take the exercise.
    ASSERT_EQ(game.world.HitTest(At(kContinue).WorldRect().Centre()), &At(kDialogButton));
    // Time alone must not open a cell; only the taps below may.
    game.frames.RunSeconds(3.0);
    EXPECT_EQ(Board(), "################");

    Tap(kDialogButton);
    EXPECT_FALSE(At(kDialogButton).ActiveSelf());
    EXPECT_FALSE(BoxInPlace());
    EXPECT_TRUE(Shown("Overlay"));
    EXPECT_TRUE(Shown("WizardCellGuide"));
    EXPECT_EQ(game.world.HitTest({540, 1200}), &At("Canvas/Tutorial/Overlay")) << "the speakers are out of reach";
    EXPECT_EQ(Board(), "################");

    Tap("Canvas/Tutorial/WizardCellGuide");
    EXPECT_FALSE(Shown("WizardCellGuide"));
    EXPECT_TRUE(Shown("WizardBuildGuide"));
    EXPECT_EQ(Board(), "*###############");
    EXPECT_EQ(Text(kLine), ScriptText(110));

    Tap("Canvas/Tutorial/WizardBuildGuide");
    EXPECT_EQ(Board(), "..##############") << "the highlight goes with the cover";
    // Cells 0 and 1 open together, but only the wizard's own cell gets a burst, and exactly one.
    EXPECT_EQ(BurstsOn(0), std::vector<engine::Color>{ParticleManager::ColourPair("wizard").first});
    EXPECT_TRUE(BurstsOn(1).empty());
    EXPECT_FALSE(Shown("WizardBuildGuide"));
    EXPECT_FALSE(Shown("Overlay"));
    EXPECT_TRUE(BoxInPlace());
    TypeOut();
    EXPECT_EQ(Text(kLine), ScriptText(111));
}

TEST_F(TutorialTest, TheSecondExerciseOpensEveryOtherCellWithABurstOfTheFirstRegionsSand) {
    Open("TutorialScene2");
    SkipTo(110);
    game.frames.RunFrames(1);  // the board, shown on line 100, starts
    for (const char* tap : {kDialogButton, "Canvas/Tutorial/WizardCellGuide", "Canvas/Tutorial/WizardBuildGuide"}) Tap(tap);
    SkipTo(9);
    Tap(kDialogButton);
    EXPECT_TRUE(Shown("LastCellGuide"));
    Tap("Canvas/Tutorial/LastCellGuide");
    // Cells opened earlier stay open, and the highlight falls on cell 2, the first one still
    // covered.
    EXPECT_EQ(Board(), "..*#############");
    EXPECT_TRUE(Shown("LastBuildGuide"));
    Tap("Canvas/Tutorial/LastBuildGuide");
    EXPECT_EQ(Board(), "................");
    const engine::Color firstRegion = ParticleManager::ColourPair("chapter1").first;
    // Starts at 2 because the first exercise already opened cells 0 and 1; this build opens the
    // other fourteen at once.
    for (int cell = 2; cell < TutoSandManager::kCells; ++cell)
        EXPECT_EQ(BurstsOn(cell), std::vector<engine::Color>{firstRegion}) << "cell " << cell;
    EXPECT_EQ(BurstsOn(0).size(), 1u) << "the wizard's cell keeps its one burst";
    EXPECT_TRUE(BoxInPlace());
    TypeOut();
    EXPECT_EQ(Text(kLine), ScriptText(121));
}

TEST_F(TutorialTest, TheLastLineLeadsToTheStartPageByTheDialogButtonAndByContinuing) {
    for (bool byDialogButton : {true, false}) {
        // Reopened on each round, as the round before ended on the start page.
        Open("TutorialScene2");
        SkipTo(132);
        ASSERT_TRUE(At(kDialogButton).ActiveSelf());
        // The continue button lies under the dialog button; its handler still ends the story.
        if (byDialogButton) Tap(kDialogButton);
        else Player().NextSentence();
        EXPECT_EQ(Triggers("Canvas/SceneChangeEffect").back(), "close");
        game.frames.RunSeconds(1.05);
        EXPECT_EQ(game.world.ActiveSceneName(), "StartingScene") << (byDialogButton ? "dialog button" : "continue");
    }
}

}  // namespace
}  // namespace sandtown
