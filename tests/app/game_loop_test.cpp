// The whole loop from an empty profile, through the scripted driver on a real profile: logo,
// language, start page, chapter and stage choice, a board played to its clear, the pay, the
// crown and the stage flags, back to the start page; then a second run keeps it all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_session.h"
#include "app/script_driver.h"
#include "engine/random.h"
#include "foundation/character_record.h"
#include "foundation/variable_manager.h"
#include "support/driver_tree.h"
#include "support/game_world.h"
#include "support/temp_folder.h"

namespace sandtown {
namespace {

// Two GameSession objects, one after the other on the same profile folder, stand for two runs of
// the program. The first is driven by taps and waits from the logo to a cleared stage, with the
// scene name checked after each move and stored values checked along the way. The second only
// waits through the logo and then reads the values back, so what it finds must have come from the
// profile. Say sends the commands and ClearTheBoard plays the stage.
class GameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRunState(); }

    testing::TempFolder folder;
    // Built from `folder`, so it has to stay declared after it.
    const std::filesystem::path profile = folder / "profile";
};

// A failed command is recorded but does not stop the test, and its answer is returned all the
// same.
std::string Say(ScriptDriver& driver, const std::string& command) {
    const std::string answer = driver.Execute(command);
    EXPECT_NE(answer.find(R"("ok":true)"), std::string::npos) << command << " -> " << answer;
    return answer;
}

std::string Scene(ScriptDriver& driver) { return Say(driver, "scene"); }

// Builds every hidden house of the board on screen, never on a stream or a monster.
void ClearTheBoard(ScriptDriver& driver, int cells) {
    // The tags are read once for the whole play; the covers change with each building and are read
    // again in each round.
    const auto board = testing::ParseTree(Say(driver, "tree Canvas/Board"));
    // Each round builds on one cell, so there cannot be more useful rounds than cells. The normal
    // way out is the return when no house is left.
    for (int round = 0; round < cells; ++round) {
        const auto covers = testing::ParseTree(Say(driver, "tree Canvas/SandGrid"));
        int target = -1;
        for (int n = 0; n < cells && target < 0; ++n) {
            const std::string cover = "Canvas/SandGrid/Sand (" + std::to_string(n) + ")";
            // A cover can still be visible while showing another picture than sand; such a cell is
            // passed over.
            if (covers.at(cover).alpha > 0.0f && board.at("Canvas/Board/Pixel (" + std::to_string(n) + ")").tag == "House" &&
                covers.at(cover).picture.find("Sand") != std::string::npos)
                target = n;
        }
        if (target < 0) return;
        Say(driver, "tap Canvas/SandGrid/Sand (" + std::to_string(target) + ")");
        Say(driver, "tap Canvas/Actions/ConstructorsButton");
        // Lets the scene run a frame on the taps before the covers are read again.
        Say(driver, "frames 1");
    }
}

TEST_F(GameLoopTest, ANewPlayerClearsTheFirstVillageAndTheProfileKeepsIt) {
    // A fixed seed gives the same board on each run of the test.
    testing::RandomGuard random(std::make_unique<engine::SeededRandom>(12));
    {
        // The block ends the first session before the second one opens the same profile.
        GameSession session(profile);
        session.Begin("CompanyLogo");
        ScriptDriver driver(session.World(), {});

        // Together with the wait of 2 below this brackets the change: the logo still shows at 4
        // seconds and is gone at 6.
        Say(driver, "wait 4");
        EXPECT_NE(Scene(driver).find("CompanyLogo"), std::string::npos) << "the logo holds for a while";
        Say(driver, "wait 2");
        EXPECT_NE(Scene(driver).find("FirstLanguageScene"), std::string::npos);
        Say(driver, "wait 1");
        Say(driver, "tap Canvas/ChooseLanguage/Language1");
        EXPECT_NE(Say(driver, "tree Canvas/GameStart/StartButton/Label").find(R"("text":"Start")"), std::string::npos);
        Say(driver, "tap Canvas/GameStart/StartButton");
        Say(driver, "wait 1.1");
        EXPECT_NE(Scene(driver).find("StartingScene"), std::string::npos);
        EXPECT_NE(Say(driver, "get FirstStart").find(R"("value":1)"), std::string::npos);
        EXPECT_NE(Say(driver, "get stage11").find(R"("value":"True")"), std::string::npos);
        EXPECT_NE(Say(driver, "get NowLanguage").find(R"("value":"English")"), std::string::npos);

        // A new player meets the two tutorials first; this one leaves each at once.
        for (const char* tutorial : {"TutorialScene1", "TutorialScene2"}) {
            // The start page moves on to a tutorial by itself; no tap is needed.
            Say(driver, "wait 1.1");
            EXPECT_NE(Scene(driver).find(tutorial), std::string::npos);
            Say(driver, "tap Canvas/SkipButton");
            Say(driver, "tap Canvas/SkipPopup/Window/YesButton");
            Say(driver, "wait 1.1");
            EXPECT_NE(Scene(driver).find("StartingScene"), std::string::npos);
        }
        // Leaving a tutorial by its skip button counts like finishing it: two skipped, so the
        // value is 2.
        EXPECT_NE(Say(driver, "get MaxStory").find(R"("value":2)"), std::string::npos);

        Say(driver, "wait 1");
        Say(driver, "tap Canvas/GameButton");
        Say(driver, "wait 2");
        EXPECT_NE(Scene(driver).find("ChooseChapterScene"), std::string::npos);
        Say(driver, "wait 1");
        Say(driver, "tap Canvas/Chapter1");
        Say(driver, "tap Canvas/GoStages");
        Say(driver, "wait 2");
        EXPECT_NE(Scene(driver).find("ChooseStagerScene"), std::string::npos);
        Say(driver, "wait 1");
        Say(driver, "tap Canvas/Chapter1/Stage1");
        // The answer must give the type as text: the income is an amount, yet it is not stored as
        // a plain int.
        EXPECT_NE(Say(driver, "get ThisRoundMaxIncome").find("text"), std::string::npos) << "protected";
        Say(driver, "tap Canvas/GameStartButton");
        Say(driver, "tap Canvas/BuffScreen/Panel/OkButton");
        Say(driver, "tap Canvas/BuffScreen/Panel/GameStartButton");
        Say(driver, "wait 2");
        EXPECT_NE(Scene(driver).find("Chapter1Scene"), std::string::npos);
        Say(driver, "wait 1");

        // The first region's map is 10 by 10, which makes 100 cells.
        ClearTheBoard(driver, 100);
        Say(driver, "frames 5");
        const auto panel = testing::ParseTree(Say(driver, "tree Canvas/Pop"));
        EXPECT_EQ(panel.at("Canvas/Pop/Text0").text, "Villiage Restored");
        EXPECT_EQ(panel.at("Canvas/Pop/Text10").text, "200") << "100 at grade 1";
        EXPECT_NE(Say(driver, "get Manastone").find(R"("value":200)"), std::string::npos);
        EXPECT_NE(Say(driver, "get crown11").find(R"("value":"11")"), std::string::npos);
        Say(driver, "tap Canvas/Pop/Home");
        Say(driver, "wait 2");
        EXPECT_NE(Scene(driver).find("StartingScene"), std::string::npos);
    }

    // A second run of the program on the same profile.
    GameSession again(profile);
    again.Begin("CompanyLogo");
    ScriptDriver driver(again.World(), {});
    // Longer than the 6 seconds after which the logo had gone in the first run. Landing on the
    // start page also shows that the tutorials are not played again.
    Say(driver, "wait 7");
    EXPECT_NE(Scene(driver).find("StartingScene"), std::string::npos) << "no language choice after the first run";
    EXPECT_NE(Say(driver, "get Manastone").find(R"("value":200)"), std::string::npos);
    EXPECT_NE(Say(driver, "get crown11").find(R"("value":"11")"), std::string::npos);
    // The record is stored encrypted, so it is read from the preferences and decrypted before its
    // fields can be compared.
    const std::string record = VariableManager::Decrypt(again.World().Prefs().GetString("Data0"));
    const CharacterRecord zero = CharacterRecord::FromText(record);
    EXPECT_EQ(zero.Text(CharacterRecord::Exp), "50") << record;
    EXPECT_EQ(zero.Text(CharacterRecord::PremierCount), "1");
    // A full 80 less the 10 of one stage leaves 70.
    EXPECT_EQ(zero.Text(CharacterRecord::Fatigue), "70") << "stage 11 costs 10 fatigue";
}

}  // namespace
}  // namespace sandtown
