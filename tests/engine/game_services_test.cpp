// The desktop's game-services platform: answers on a later frame, reports that need a
// signed-in player, and boards that keep the best score in a local file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "engine/frame_driver.h"
#include "engine/game_services.h"
#include "engine/log.h"
#include "engine/world.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// world.Services() is the object under test and frames moves its world on, so frames is declared
// after the world it is built from. The folder comes first and is therefore destroyed last, after
// the world whose services write a file in it.
class GameServicesTest : public ::testing::Test {
protected:
    void Activate(GameServices& services) {
        services.Initialize(services.DefaultConfiguration());
        services.Activate();
    }
    // Passes a handler to the request, runs one frame and returns what the handler was given. The
    // first check is that the optional is empty, so even an immediate false fails it. An answer
    // that does not come within that frame leaves the result empty, which equals neither true nor
    // false in the callers' comparisons. The handler holds a reference to a local, so it must not
    // be called after this returns.
    std::optional<bool> Answer(const std::function<void(GameServices::ResultHandler)>& ask) {
        std::optional<bool> answer;
        ask([&answer](bool success) { answer = success; });
        EXPECT_FALSE(answer) << "answered on a later frame";
        frames.RunFrames(1);
        return answer;
    }

    sandtown::testing::TempFolder folder;
    const std::filesystem::path file = folder / "leaderboards.txt";
    World world;
    FrameDriver frames{world};
};

TEST_F(GameServicesTest, BoardsKeepTheBestReportAcrossRuns) {
    GameServices& services = world.Services();
    services.SetStorage(file);
    EXPECT_EQ(Answer([&](auto done) { services.ReportScore(5, "board", done); }), false) << "not active";
    Activate(services);
    EXPECT_EQ(Answer([&](auto done) { services.ReportScore(5, "board", done); }), false) << "not signed in";
    EXPECT_EQ(Answer([&](auto done) { services.SignIn(done); }), true);
    // The answer says that the report was taken, not that it set a record: 80 after 120 still
    // gives true, and the best stays 120.
    for (const std::int64_t score : {120, 80}) EXPECT_EQ(Answer([&](auto done) { services.ReportScore(score, "board", done); }), true);
    EXPECT_EQ(services.BestOf("board"), 120);

    // The first services object is still alive here, so the score has to be in the file already
    // and not wait for a destructor. The second is neither activated nor signed in: reading a best
    // score needs neither.
    GameServices later(world);
    later.SetStorage(file);
    EXPECT_EQ(later.BestOf("board"), 120);
}

// Boards written by hand or on another system: blanks and tabs of any kind around the name
// and the score, Windows line ends, the same board twice; a line that is not a board stays
// in the file through the next report.
TEST_F(GameServicesTest, BoardLinesReadWithAnyBlanksAndTheRestIsKeptThroughAReport) {
    // Binary mode keeps the \r\n bytes as written, and the temporary stream closes at the end of
    // the statement, before SetStorage reads the file. A name may hold blanks itself, so the score
    // is the last field: "board two 5" is the board "board two" with 5, which loses to the earlier
    // 7.
    std::ofstream(file, std::ios::binary) << "leaderboard_chapter_1_marathon 300\r\n"
                                          << "tabbed\t12\n"
                                          << "  board two   7\n"
                                          << "board two 5\n"
                                          << "\r\n"
                                          << "not a board line\r\n"
                                          << "  \t42\n"
                                          << "spaced out \t 9 \t\n";
    Log::Drain();
    GameServices& services = world.Services();
    services.SetStorage(file);
    const std::map<std::string, std::int64_t> boards = {
        {"board two", 7}, {"leaderboard_chapter_1_marathon", 300}, {"spaced out", 9}, {"tabbed", 12}};
    EXPECT_EQ(services.Boards(), boards);
    const auto said = Log::Drain();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].text.find(":6 "), std::string::npos) << said[0].text;
    EXPECT_NE(said[1].text.find(":7 "), std::string::npos) << said[1].text;

    Activate(services);
    EXPECT_EQ(Answer([&](auto done) { services.SignIn(done); }), true);
    // 8 is below the 12 already on the board, so no score changes, yet by the time of the answer
    // the file has the tidy form compared below.
    EXPECT_EQ(Answer([&](auto done) { services.ReportScore(8, "tabbed", done); }), true);
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Boards come first, in name order with one blank and a plain line feed, and "board two"
    // appears once. The two unread lines follow byte for byte, their \r and tab included, while
    // the empty line is gone.
    EXPECT_EQ(written,
              "board two 7\nleaderboard_chapter_1_marathon 300\nspaced out 9\ntabbed 12\n"
              "not a board line\r\n  \t42\n");
    GameServices later(world);
    later.SetStorage(file);
    EXPECT_EQ(later.Boards(), boards);
}

TEST_F(GameServicesTest, ABoardFileThatCannotBeWrittenIsReportedAndWrittenOnceItCan) {
    GameServices& services = world.Services();
    services.SetStorage(file);
    Activate(services);
    EXPECT_EQ(Answer([&](auto done) { services.SignIn(done); }), true);
    // A folder where the rewrite goes: the file cannot be written.
    const std::filesystem::path draft = file.string() + ".new";
    std::filesystem::create_directory(draft);
    Log::Drain();
    EXPECT_EQ(Answer([&](auto done) { services.ReportScore(120, "board", done); }), false);
    // A false answer does not discard the score: 130 is the value that reaches the file later,
    // without another report.
    EXPECT_EQ(Answer([&](auto done) { services.ReportScore(130, "board", done); }), false);
    EXPECT_EQ(world.Saves().Failing(), WriteFailure::CannotWrite);
    EXPECT_EQ(Log::Drain().size(), 1u) << "one line for the cause";

    std::filesystem::remove(draft);
    // No report is made in this stretch, so the write can only come from the retry that the frames
    // bring due. The extra 0.1 carries the clock past the retry time rather than just up to it.
    frames.RunSeconds(SaveHealth::kRetrySeconds + 0.1);
    EXPECT_EQ(world.Saves().Failing(), std::nullopt);
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "board 130\n");
}

TEST_F(GameServicesTest, ARefusedSignInLeavesThePlayerOut) {
    GameServices& services = world.Services();
    services.SetSignInAnswer(false);
    Activate(services);
    EXPECT_EQ(Answer([&](auto done) { services.SignIn(done); }), false);
    EXPECT_FALSE(services.SignedIn());
}

}  // namespace
}  // namespace engine
