// The sandtown program under its scripted driver: commands in, one JSON line out for each.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "engine/utf8.h"
#include "support/driver_tree.h"
#include "support/temp_folder.h"

namespace {

// Runs the program with `commands` on its standard input; returns its answer lines.
// `profileFiles` (name, content) are written into the profile before the start.
std::vector<std::string> Drive(const std::vector<std::string>& commands, const std::string& extra = "",
                               const std::map<std::string, std::string>& profileFiles = {}) {
    // Declared first, so it is destroyed last: closing the pipe waits for the program to end while
    // the folder object still exists.
    const sandtown::testing::TempFolder dir;
    std::filesystem::create_directories(dir / "profile");
    for (const auto& [name, content] : profileFiles) std::ofstream(dir / "profile" / name, std::ios::binary) << content;
    const auto script = dir / "script.txt";
    {
        // The inner block closes the file, which writes out its buffer before the program reads
        // it.
        std::ofstream out(script);
        for (const std::string& command : commands) out << command << "\n";
    }
    // The quotes carry spaces in the paths through the shell, while `extra` goes in bare so that
    // it can hold several arguments. The error stream is dropped, which leaves only standard
    // output to be read as answers.
    const std::string run = std::string(SANDTOWN_BINARY) + " --profile '" + (dir / "profile").string() +
                            "' --headless --seed 7 " + extra + " --script - < '" + script.string() + "' 2>/dev/null";
    // If popen fails the pointer is null: the loop below reads nothing, the result is empty, and
    // pclose is not called.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(run.c_str(), "r"), pclose);
    std::vector<std::string> answers;
    char buffer[1 << 16];
    std::string line;
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) {
        // One fgets call takes at most 65535 characters, and a tree can be longer. An answer of
        // 100000 characters and its newline comes as 65535 and then 34466, and is stored only once
        // the newline has arrived.
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            answers.push_back(line);
            line.clear();
        }
    }
    return answers;
}

bool Has(const std::string& answer, const std::string& part) { return answer.find(part) != std::string::npos; }

struct Finished {
    int status;  // the exit status, or -1 when the program did not exit by itself
    std::string output;
};

// Runs the program with `arguments` to its end; what it wrote on both streams.
Finished RunToEnd(const std::string& arguments, const std::string& environment = "") {
    // `environment` stands before the program's path, so it can be a whole command that starts the
    // program, such as timeout or env with their own arguments.
    const std::string run = environment + " " + std::string(SANDTOWN_BINARY) + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(run.c_str(), "r"), pclose);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    // The exit status is needed here, so the pipe is closed by hand; release() keeps the pointer's
    // deleter from closing it a second time.
    const int status = pclose(pipe.release());
    // WEXITSTATUS has a meaning only when WIFEXITED holds, hence the test before it.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ScriptedDriver, DrivesAChapterSceneThroughItsCommands) {
    auto answers = Drive({
        "set NowChapter int 2",
        "load Chapter2Scene",
        "wait 1",
        "tree Canvas/Board",
        "# a comment, and an empty line, get no answer",
        "",
        "tap Canvas/Board/Pixel (5)",
        "frames 30",
        "get ManaStreamNumber",
        "set ManaStreamNumber int 3",
        "get ManaStreamNumber",
        "set Volume float 0.25",
        "get Volume",
        "get Missing",
        "scene",
        "load NoSuchScene",
        "tap Canvas/Nothing",
        "fly away",
        "quit",
        "scene",
    });
    // Twenty commands go in. The comment, the empty line and the `scene` after `quit` give no
    // answer, which leaves 17.
    ASSERT_EQ(answers.size(), 17u);
    answers.erase(answers.begin());  // the chapter setting
    EXPECT_EQ(answers[0], R"x({"ok":true,"scene":"Chapter2Scene"})x");
    // With this answer and the chapter setting gone, the indexes below run from 0 for the load to
    // 14 for `quit`.
    answers.erase(answers.begin() + 1);  // the wait for the curtain
    // Cells are numbered from 0, so finding this one shows a board of at least 144 cells.
    EXPECT_TRUE(Has(answers[1], R"x("path":"Canvas/Board/Pixel (143)")x"));
    EXPECT_TRUE(Has(answers[1], R"x("tag":"ManaStream")x")) << "the board is built when the scene loads";
    EXPECT_EQ(answers[2], R"x({"ok":true,"hit":"Canvas/SandGrid/Sand (5)"})x") << "the cover over the cell takes the tap";
    // One second from the wait and 30 frames at 60 a second make 1.5.
    EXPECT_TRUE(Has(answers[3], R"x({"ok":true,"time":1.5)x")) << answers[3];
    // The key has no value until the `set` that follows; the `get` after that one returns 3 with
    // its type.
    EXPECT_EQ(answers[4], R"x({"ok":true,"key":"ManaStreamNumber","absent":true})x");
    EXPECT_EQ(answers[5], R"x({"ok":true})x");
    EXPECT_EQ(answers[6], R"x({"ok":true,"key":"ManaStreamNumber","type":"int","value":3})x");
    EXPECT_EQ(answers[8], R"x({"ok":true,"key":"Volume","type":"float","value":0.25})x");
    EXPECT_EQ(answers[9], R"x({"ok":true,"key":"Missing","absent":true})x");
    EXPECT_EQ(answers[10], R"x({"ok":true,"scene":"Chapter2Scene"})x");
    // The unknown scene, the missing object and the unknown command. Only the start of each answer
    // is compared, so the wording of the errors is free to change.
    for (int failing : {11, 12, 13}) {
        EXPECT_TRUE(Has(answers[failing], R"x({"ok":false,"error":")x")) << answers[failing];
    }
    EXPECT_EQ(answers[14], R"x({"ok":true})x") << "nothing runs after quit";
}

TEST(ScriptedDriver, TheTreeTellsWhichCharactersNoFontCanDrawWithoutAWindow) {
    // The French start button's mark is not in the French font; another installed font has it.
    const auto answers = Drive({"load FirstLanguageScene", "tap Canvas/ChooseLanguage/Language2",
                                "tree Canvas/GameStart/StartButton", "quit"});
    ASSERT_EQ(answers.size(), 4u);
    // Null stands for an object without text, here the button's picture.
    EXPECT_TRUE(Has(answers[2], R"x("picture":"ButtonGreen","text":null,"missing":null,)x")) << answers[2];
    // An empty string, unlike null, means that there is a text and that none of its characters
    // lacks a font.
    EXPECT_TRUE(Has(answers[2], R"x("text":"▶","missing":"",)x")) << answers[2];
}

TEST(ScriptedDriver, TheTreeGivesEachTextItsLinesAndInkWithoutAWindow) {
    const auto answers = Drive({"set NowLanguage text English", "set NowChapter int 1", "set stage11 text True",
                                "load ChooseStagerScene", "wait 1", "tap Canvas/Chapter1/Stage1", "tree Canvas/Facts",
                                "tree Canvas/Info", "quit"});
    ASSERT_EQ(answers.size(), 9u);
    const auto facts = sandtown::testing::ParseTree(answers[6]);
    const auto info = sandtown::testing::ParseTree(answers[7]);
    // Checked before the lookups, since at() throws on a path that is not there.
    ASSERT_TRUE(facts.contains("Canvas/Facts/MapSize") && info.contains("Canvas/Info/Explaination")) << answers[7];

    EXPECT_TRUE(Has(answers[6], R"x("picture":"PanelDark","text":null,"missing":null,"lines":null,"ink":null,)x"));
    const sandtown::testing::Node& size = facts.at("Canvas/Facts/MapSize");
    EXPECT_EQ(size.lines, std::vector<std::string>{"Map Size : 10 X 10"});
    // The ink is optional, and reading it while empty would be undefined, so the test stops here
    // without it.
    ASSERT_TRUE(size.ink);
    const auto [x, y, w, h] = *size.ink;
    // Both boxes are left, top, width and height. The comparisons are strict, so the ink must keep
    // some distance from all four edges.
    EXPECT_TRUE(x > size.rect[0] && y > size.rect[1] && x + w < size.rect[0] + size.rect[2] &&
                y + h < size.rect[1] + size.rect[3])
        << answers[6];
    EXPECT_GT(w, 150.0f) << "the ink covers the drawn glyphs";
    // The three facts are one text, and `lines` gives it as it is split on the screen.
    EXPECT_EQ(info.at("Canvas/Info/Explaination").lines,
              (std::vector<std::string>{"Mana Streams : 4", "Areas : 1", "Monsters : 0"}));
}

TEST(ScriptedDriver, ScreenshotsWorkWithoutAWindow) {
    const sandtown::testing::TempFolder dir;
    const auto file = dir / "shot.png";
    const auto answers = Drive({"load Chapter1Scene", "screenshot " + file.string(), "quit"});
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(Has(answers[1], R"x("ok":true)x")) << answers[1];
    // file_size throws if no file was written, so a screenshot that only claims success fails here
    // too.
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
}

// Names and values from damaged files reach the answers as valid UTF-8 with every control
// character escaped: a strict JSON reader takes every line.
TEST(ScriptedDriver, AnswersAreValidUtf8WhateverBytesTheyEcho) {
    // The bytes FF and FE occur nowhere in valid UTF-8. The escape for 01 ends at the `o` because
    // that is no hex digit; a letter from a to f there would be read as part of it.
    const std::string odd = "\xFF\xFE\x01odd";
    // The odd bytes come in by three ways: a settings file whose value the log shows, a stored
    // text, and the path of a tap. Their answers are numbers 4, 6 and 7.
    const auto answers = Drive({"set MaxStory int 9", "set CharacterStory text ABCDEF", "load StartingScene", "wait 2",
                                "log", "set Odd text " + odd, "get Odd", "tap Canvas/" + odd, "quit"},
                               "", {{"settings.conf", "game_services.sign_in_succeeds = " + odd + "\n"}});
    ASSERT_EQ(answers.size(), 9u);
    // Each broken byte is one U+FFFD; the control character is escaped.
    const std::string replaced = "\xEF\xBF\xBD\xEF\xBF\xBD\\u0001odd";
    EXPECT_TRUE(Has(answers[4], "game_services.sign_in_succeeds = \\\"" + replaced + "\\\"")) << answers[4];
    EXPECT_TRUE(Has(answers[6], "\"value\":\"" + replaced + "\"")) << answers[6];
    EXPECT_TRUE(Has(answers[7], replaced)) << answers[7];
    for (const std::string& answer : answers) {
        // A text that is already valid comes back unchanged, so equality is the whole check.
        EXPECT_EQ(engine::ValidUtf8(answer), answer) << answer;
        // The characters are read as unsigned: where char is signed, the bytes of U+FFFD would be
        // negative and fail the comparison.
        for (const unsigned char c : answer) ASSERT_GE(c, 0x20) << "a raw control character in " << answer;
    }
}

TEST(ScriptedDriver, RefusesCountsAndNumbersOutOfRange) {
    // At 60 frames a second, 5184000 frames last 86400 seconds, so `frames 5184001` and `wait
    // 86401` each lie one past the same span. 1e400 is too large for a double, and
    // 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit number holds.
    const std::vector<std::string> refused = {
        "wait nan", "wait inf", "wait -1", "wait 86401", "wait 1e400", "frames -1", "frames 5184001",
        "frames 18446744073709551616", "frames 1.5", "set Volume float nan", "set Volume float -inf",
    };
    std::vector<std::string> commands = refused;
    commands.insert(commands.end(), {"wait 0.5", "quit"});
    const auto answers = Drive(commands);
    // One answer for each command, refused or not; the indexes below rely on it.
    ASSERT_EQ(answers.size(), commands.size());
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_TRUE(Has(answers[i], R"x({"ok":false,"error":")x")) << refused[i] << " -> " << answers[i];
    // The clock shows the half second of the last wait alone, so time added by a refused command
    // would show up here.
    EXPECT_TRUE(Has(answers[refused.size()], R"x("ok":true,"time":0.5)x")) << "no refused command ran a frame";
}

// An X display number that nothing answers on: no server's lock file, nor its socket.
std::string UnansweredDisplay() {
    // A lock file or a socket alone is enough to pass a number over: if either exists for 700 but
    // neither for 701, the result is `:701`.
    for (int number = 700;; ++number) {
        const std::string n = std::to_string(number);
        if (!std::filesystem::exists("/tmp/.X" + n + "-lock") && !std::filesystem::exists("/tmp/.X11-unix/X" + n))
            return ":" + n;
    }
}

TEST(CommandLine, WithoutADisplayThatAnswersANormalStartExplainsItself) {
    // The first case removes both display variables. The second sets one that leads nowhere, and
    // its expected text stops at the colon because the number is found at run time.
    const struct {
        std::string name, environment, said;
    } cases[] = {
        {"none", "env -u DISPLAY -u WAYLAND_DISPLAY", "no display"},
        {"unanswered", "env -u WAYLAND_DISPLAY DISPLAY=" + UnansweredDisplay(), "no display answered at DISPLAY=:"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A run that goes on without a window is stopped, and fails.
        const sandtown::testing::TempFolder dir;
        // timeout ends with status 124 when it has to stop the program, so a run that hangs cannot
        // pass for the expected 1.
        const auto run = RunToEnd("--profile '" + (dir / "profile").string() + "'", "timeout 10 " + test.environment);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(Has(run.output, test.said)) << run.output;
        EXPECT_TRUE(Has(run.output, "--headless")) << run.output;
        EXPECT_TRUE(Has(run.output, "--screenshot")) << run.output;
    }
}

TEST(CommandLine, RefusesBadNumbersAndEmptyValuesWithStatus2) {
    // 4294967296 is 2 to the power 32, one past the largest unsigned 32-bit number. The shell
    // turns the pair of quotes into an argument that is present but empty.
    const struct {
        std::string arguments, flag;
    } cases[] = {
        {"--after nan", "--after"},          {"--after inf", "--after"},
        {"--after -1", "--after"},           {"--after 86401", "--after"},
        {"--frames many", "--frames"},       {"--frames -1", "--frames"},
        {"--frames 1e3", "--frames"},        {"--frames 5184001", "--frames"},
        {"--seed -1", "--seed"},             {"--seed 4294967296", "--seed"},
        {"--profile ''", "--profile"},       {"--script ''", "--script"},
    };
    for (const auto& test : cases) {
        // --version ends a line that is wrongly taken at once, and opens no profile.
        const auto run = RunToEnd("--version " + test.arguments);
        // Status 2 marks a bad argument, apart from the 1 of a start without a display.
        EXPECT_EQ(run.status, 2) << test.arguments;
        EXPECT_TRUE(Has(run.output, test.flag + " needs")) << test.arguments << ": " << run.output;
    }
}

}  // namespace
