// Every screen and popup that the scripted driver reaches, in each language, laid out as the
// renderer draws it: each text's glyphs stay inside its own box and on the canvas, clear of
// the other texts and of the icons, a number never wraps away from its label, and a Japanese
// line never opens with a closing mark or a small kana.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script_driver.h"
#include "board/generation/chapter_board_table.h"
#include "engine/canvas_output.h"
#include "engine/sdl/drawn_texts.h"
#include "engine/sdl/platform.h"
#include "engine/utf8.h"
#include "foundation/cash_manager.h"
#include "foundation/developer_mode.h"
#include "support/driver_tree.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

using testing::Box;
using testing::Node;

constexpr const char* kLanguages[] = {"Korean", "English", "French", "Japanese"};
constexpr int kJapanese = 3;

// Overlaps that a screen means, each once with its reason: a text, and the other text or
// picture drawn with it, each named by the end of its path ("*" stands for any part of a name).
struct MeantOverlap {
    const char* text;
    const char* other;
    const char* why;
};

const MeantOverlap kMeantOverlaps[] = {
    {"BuffScreen/Panel/Tile*/Count", "BuffScreen/Panel/Tile*/Icon", "the number of boosts held sits on its icon's corner"},
    {"*/Panel/*", "*/Panel/OkButtonParticle/Spark*",
     "the sparks at the ready button's corners flash for a moment once it is pressed, over what is near"},
    // A hand's picture is clear but for a band from its fingertip down to its right corner.
    {"Tutorial/StartPage/*Button/Label", "Tutorial/*Mark/Hand",
     "a guide's hand points at a start page button from its right end, its clear corner over the labels"},
    {"Tutorial/RegionNumbers/Region3/Number", "Tutorial/RegionMark/Hand",
     "the hand on the first region reaches down beside the third's number, its clear corner over it"},
    {"Tutorial/VillageInfo/Stage*/Number", "Tutorial/VillageInfo/Stage*/Highlight",
     "the highlight frames the chosen village's block, its number inside"},
};

// Driver commands; "{i}" stands for the language's index, "{help PATH}" opens a help bubble,
// looks at it and closes it, "{fail}" and "{clear}" play the board of the stored region to a
// failed and to a cleared stage, and "{story}" reads a story scene's lines. Each "tree" is
// checked, and each whole line of a story.
struct Visit {
    std::string screens;
    std::vector<std::string> commands;
};

std::vector<std::string> RulePages(const std::string& next, int turns) {
    std::vector<std::string> commands{"tree"};
    for (int page = 1; page <= turns; ++page) commands.insert(commands.end(), {"tap " + next, "wait 1", "tree"});
    return commands;
}

std::vector<Visit> Visits() {
    std::vector<Visit> visits{
        {"the language choice",
         {"load FirstLanguageScene", "wait 1", "tree", "tap Canvas/ChooseLanguage/Language{i}", "tree"}},
        {"the start page, its options and its story list",
         {"load StartingScene", "wait 1", "tree", "tap Canvas/OptionsButton", "wait 0.5", "tree",
          "tap Canvas/PauseScreen/Panel/Stories", "wait 0.5", "tree", "tap Canvas/StoryScreen/Panel/Close",
          "tap Canvas/PauseScreen/Panel/Back", "wait 0.5", "tap Canvas/LeaderboardButton", "wait 0.5", "tree",
          "tap Leaderboards/Panel/Close"}},
        {"the region choice and its help bubbles",
         {"load ChooseChapterScene", "wait 1", "tree", "tap Canvas/Chapter1", "tree", "tap Canvas/Chapter2", "tree",
          "tap Canvas/Chapter3", "tree", "tap Canvas/Chapter4", "tree", "tap Canvas/Chapter5", "tree",
          "tap Canvas/Chapter6", "tree", "{help Canvas/CharacterPanel/ScaleHelp}",
          "{help Canvas/CharacterPanel/RangersHelp}", "{help Canvas/CharacterPanel/FatigueHelp}",
          "{help Canvas/CharacterPanel/ExpHelp}"}},
        {"the boost screen and its questions",
         {"set NowChapter int 6", "load ChooseStagerScene", "wait 1", "tap Canvas/Chapter6/Stage8",
          "tap Canvas/GameStartButton", "wait 0.5", "tree", "tap Canvas/BuffScreen/Panel/Tile0", "tree",
          "tap Canvas/BuffScreen/Panel/Tile1", "tree", "tap Canvas/BuffScreen/Panel/Tile2", "tree",
          "tap Canvas/BuffScreen/Panel/OkButton", "wait 1", "tree", "tap Canvas/BuffScreen/Panel/GameStartButton",
          "wait 1.5", "tree"}},
        {"the marathon popups",
         {"set NowChapter int 1", "load ChooseStagerScene", "wait 1", "tap Canvas/Chapter1/Stage9",
          "tap Canvas/MarathonButton", "wait 0.5", "tree", "set NowChapter int 6", "load ChooseStagerScene", "wait 1",
          "tap Canvas/Chapter6/Stage9", "tap Canvas/MarathonButton", "wait 0.5", "tree",
          "tap Canvas/MarathonPop/Panel/RankingPlate/Leaderboard", "wait 0.5", "tree"}},
        {"the shop's pages and its character choice",
         {"load ShopScene", "wait 1", "tree", "tap Canvas/CharacterPage/Tiles/Character1", "tree",
          "tap Canvas/CharacterPage/Tiles/Character2", "tree", "tap Canvas/CharacterPage/Tiles/Character3", "tree",
          "tap Canvas/CharacterPage/Tiles/Character4", "tree", "tap Canvas/CharacterPage/Tiles/Character5", "tree",
          "tap Canvas/CharacterPage/Detail/BuyButton", "wait 0.5", "tree", "tap Canvas/ItemTab", "wait 0.5", "tree",
          "tap Canvas/ItemPage/Slot2", "tree", "tap Canvas/ItemPage/Slot4", "tree", "tap Canvas/ItemPage/Slot1", "tree",
          "tap Canvas/ItemPage/Detail/UseButton", "wait 0.5", "tree", "tap Canvas/CharacterSelect/Window/Character5",
          "tree", "tap Canvas/CharacterSelect/Window/Character0", "tree"}},
        {"the stats screen and its popups",
         {"load StatScene", "wait 1", "tree", "tap Canvas/Tiles/Character5", "tree", "tap Canvas/Tiles/Character0",
          "tap Canvas/DeveloperGiveMana", "tap Canvas/DeveloperGiveMana", "tap Canvas/DeveloperGiveMana",
          "tap Canvas/DeveloperGiveMana", "wait 0.5", "tree",
          "tap Canvas/Detail/Exp/LevelUpButton", "wait 0.5", "tree", "tap Canvas/LvUpPopup/Window/CloseButton",
          "tap Canvas/Detail/Fatigue/RefillButton", "wait 0.5", "tree", "tap Canvas/FatiguePopup/Window/CloseButton"}},
        {"the credits",
         {"load CreditScene", "wait 1", "tree", "wait 8.5", "tree", "wait 8.5", "tree", "wait 8.5", "tree", "wait 8.5",
          "tree", "wait 8.5", "tree", "wait 8.5", "tree", "wait 8.5", "tree"}},
    };
    // The boost screen's start has taken 25 of the 80 fatigue: two more starts leave too little
    // for a third.
    Visit gate{"the fatigue gate", {}};
    for (int start = 0; start < 3; ++start)
        for (const char* command : {"set NowChapter int 6", "load ChooseStagerScene", "wait 1", "tap Canvas/Chapter6/Stage8",
                                    "tap Canvas/GameStartButton", "wait 0.5", "tap Canvas/BuffScreen/Panel/OkButton",
                                    "wait 1", "tap Canvas/BuffScreen/Panel/GameStartButton", "wait 1.5"})
            gate.commands.push_back(command);
    gate.commands.push_back("tree");
    visits.push_back(gate);

    Visit rules{"the start page's rules", {"load StartingScene", "wait 1", "tap Canvas/OptionsButton", "wait 0.5",
                                           "tap Canvas/PauseScreen/Panel/Rules", "wait 0.5"}};
    for (const std::string& command : RulePages("Canvas/GameRuleScreen/Page/PageRight", 7)) rules.commands.push_back(command);
    visits.push_back(rules);

    for (int chapter = 1; chapter <= 6; ++chapter) {
        const std::string c = std::to_string(chapter);
        visits.push_back({"the villages of region " + c,
                          {"set NowChapter int " + c, "load ChooseStagerScene", "wait 1", "tree",
                           "tap Canvas/Chapter" + c + "/Stage1", "tree", "tap Canvas/Chapter" + c + "/Stage8", "tree",
                           "tap Canvas/Chapter" + c + "/Stage9", "tree"}});
        Visit board{"the board of region " + c,
                    {"set NowChapter int " + c, "load Chapter" + c + "Scene", "wait 1", "tree",
                     "{help Canvas/Counters/ManaStreams}", "{help Canvas/Counters/Houses}",
                     "{help Canvas/Counters/Monsters}", "{help Canvas/Counters/Rangers}", "tap Canvas/MemoButton",
                     "tree", "tap Canvas/MemoButton", "tap Canvas/InfoButton", "wait 0.5", "tree",
                     "{help Canvas/StageInfo/Panel/ScaleHelp}", "{help Canvas/StageInfo/Panel/FatigueHelp}",
                     "tap Canvas/StageInfo/Panel/KitButton", "tree", "tap Canvas/StageInfo/KitPopup/Window/Close",
                     "tap Canvas/StageInfo/Panel/Close", "tap Canvas/PauseButton", "wait 0.5", "tree",
                     "tap Canvas/PauseScreen/Panel/Rules", "wait 0.5"}};
        for (const std::string& command : RulePages("Canvas/PauseScreen/GameRuleScreen/PageWindow/Pages/Page0/Next", 1))
            board.commands.push_back(command);
        for (const char* command : {"tap Canvas/PauseScreen/GameRuleScreen/PageWindow/Pages/Page1/Next", "wait 1",
                                           "tree", "tap Canvas/PauseScreen/GameRuleScreen/Close",
                                           "tap Canvas/PauseScreen/Panel/Back", "{fail}", "wait 1", "tree",
                                           "tap Canvas/Pop/SlideDown", "wait 2", "tree"})
            board.commands.push_back(command);
        visits.push_back(board);
    }
    visits.push_back({"a cleared stage", {"set NowChapter int 1", "set ManaStreamNumber int 0", "set MonsterNumber int 2",
                                         "load Chapter1Scene", "wait 1", "{clear}", "wait 1", "tree"}});

    // It ends on the start page, which ends the marathon.
    visits.push_back({"a marathon's end",
                      {"set NowChapter int 2", "load ChooseStagerScene", "wait 1", "tap Canvas/Chapter2/Stage9",
                       "tap Canvas/MarathonButton", "wait 0.5", "tap Canvas/MarathonPop/Panel/OkButton", "wait 3",
                       "tap Canvas/MarathonPop/Panel/GameStartButton", "wait 1", "tree", "wait 8", "tree",
                       "tap RewardedVideo/Close", "wait 1", "tree", "{fail}",
                       "wait 1", "tree",
                       "load StartingScene", "wait 1"}});
    for (int n = 1; n <= 3; ++n)
        visits.push_back({"tutorial " + std::to_string(n),
                          {"load TutorialScene" + std::to_string(n), "{story}"}});
    std::vector<std::string> stories;
    for (int n = 4; n <= 9; ++n) stories.push_back("StoryScene" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) stories.push_back("CharacterStoryScene" + std::to_string(n));
    for (const std::string& story : stories)
        visits.push_back({"the story " + story, {"load " + story, "{story}"}});
    visits.push_back({"a story's skip question", {"load StoryScene4", "wait 1", "tap Canvas/SkipButton", "tree"}});
    return visits;
}

// The driver commands of a visit's command: "{i}" stands for the language's index, and
// "{help PATH}" opens a help bubble, looks at it and closes it again.
std::vector<std::string> Expanded(std::string command, int language) {
    if (const auto at = command.find("{i}"); at != std::string::npos) command.replace(at, 3, std::to_string(language));
    if (command.starts_with("{help ")) {
        const std::string tap = "tap " + command.substr(6, command.size() - 7);
        return {tap, "tree", tap};
    }
    return {command};
}

bool Overlap(const Box& a, const Box& b) {
    return std::min(a[0] + a[2], b[0] + b[2]) > std::max(a[0], b[0]) &&
           std::min(a[1] + a[3], b[1] + b[3]) > std::max(a[1], b[1]);
}

// Inside, give or take `slack` on every side (the rounding to whole output pixels).
bool Inside(const Box& inner, const Box& outer, float slack) {
    return inner[0] >= outer[0] - slack && inner[1] >= outer[1] - slack &&
           inner[0] + inner[2] <= outer[0] + outer[2] + slack && inner[1] + inner[3] <= outer[1] + outer[3] + slack;
}

// Whether `name` matches `pattern`, in which "*" stands for any run of characters.
bool NameLike(std::string_view name, std::string_view pattern) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    for (std::size_t from = star; from <= name.size(); ++from)
        if (NameLike(name.substr(from), pattern.substr(star + 1))) return true;
    return false;
}

std::vector<std::string_view> Names(std::string_view path) {
    std::vector<std::string_view> names;
    for (std::size_t from = 0;;) {
        const auto slash = path.find('/', from);
        names.push_back(path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
        if (slash == std::string_view::npos) return names;
        from = slash + 1;
    }
}

// Whether `path` ends with the names of `pattern`.
bool EndsLike(std::string_view path, std::string_view pattern) {
    const auto names = Names(path), wanted = Names(pattern);
    if (wanted.size() > names.size()) return false;
    return std::equal(wanted.rbegin(), wanted.rend(), names.rbegin(), [](std::string_view want, std::string_view name) {
        return NameLike(name, want);
    });
}

bool Meant(const std::string& text, const std::string& other) {
    return std::any_of(std::begin(kMeantOverlaps), std::end(kMeantOverlaps), [&](const MeantOverlap& meant) {
        return EndsLike(text, meant.text) && EndsLike(other, meant.other);
    });
}

// Marks that a Japanese line does not open with: closing brackets and punctuation, small kana,
// the prolonged sound mark and the iteration marks.
bool OpensNoJapaneseLine(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"、。，．・：；？！‼⁇⁈⁉ー」』）］｝〕〉》】〙〗〟’”｠»゠〜～々〻ゝゞヽヾ"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ｡､｣ｧｨｩｪｫｬｭｮｯｰ),.:;!?%]}";
    return kMarks.find(c) != std::u32string_view::npos;
}

// A number with its marks and nothing else: what is left when a value wraps away from its label.
bool BareNumber(std::string_view line) {
    bool digit = false;
    for (const char c : line) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (std::string_view(" ,.%/+-~Xx:").find(c) == std::string_view::npos) {
            return false;
        }
    }
    return digit;
}

constexpr Box kCanvas{0, 0, 1080, 1920};

struct Shown {
    std::string path;
    Node node;
    int order;  // in drawing order
    int layer;
    // The nearest picture that the object sits on (its own, or an ancestor's): what is drawn
    // before it there is hidden. -1 for none.
    int backdrop;
};

// What a `tree` shows, in drawing order: texts with ink, and pictures. A shade or a page over
// the whole canvas starts a new layer, which nothing under it is compared with.
using Frame = std::vector<Shown>;

bool CoversTheCanvas(const Box& r) { return r[0] <= 0 && r[1] <= 0 && r[0] + r[2] >= 1080 && r[1] + r[3] >= 1920; }

// `path` or one of its ancestors.
bool Within(const std::string& path, const std::string& ancestor) {
    return path == ancestor || (path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
                                path[ancestor.size()] == '/');
}

Frame FrameOf(const std::string& answer) {
    Frame frame;
    int layer = 0;
    for (auto& [path, node] : testing::TreeNodes(answer)) {
        // Moved off the canvas is one way to hide.
        if (!node.active || node.alpha <= 0.0f || !Overlap(node.ink.value_or(node.rect), kCanvas)) continue;
        if (node.image && CoversTheCanvas(node.rect)) ++layer;
        if (!node.ink && !node.image) continue;
        int backdrop = -1;
        for (int i = static_cast<int>(frame.size()) - 1; i >= 0 && backdrop < 0; --i)
            if (frame[i].node.image && Within(path, frame[i].path)) backdrop = i;
        frame.push_back({path, node, static_cast<int>(frame.size()), layer, backdrop});
    }
    return frame;
}

// Whether `hidden`, drawn before `over`, is covered there by the picture that `over` sits on.
bool HiddenUnder(const Frame& frame, const Shown& hidden, const Shown& over, const Box& where) {
    const int backdrop = over.backdrop;
    return backdrop > hidden.order && Inside(where, frame[backdrop].node.rect, 0.0f);
}

Box Intersection(const Box& a, const Box& b) {
    const float left = std::max(a[0], b[0]), top = std::max(a[1], b[1]);
    return {left, top, std::min(a[0] + a[2], b[0] + b[2]) - left, std::min(a[1] + a[3], b[1] + b[3]) - top};
}

// Whether two things that overlap at `where` both show there.
bool BothShow(const Frame& frame, const Shown& a, const Shown& b, const Box& where) {
    if (a.layer != b.layer) return false;
    const Shown& first = a.order < b.order ? a : b;
    const Shown& second = a.order < b.order ? b : a;
    return !HiddenUnder(frame, first, second, where);
}

// Whether line `k` of a text was made by wrapping, rather than by a line break of the text.
bool Wrapped(const Node& text, std::size_t k) { return k > 0 && text.text.find("\n" + text.lines[k]) == std::string::npos; }

void CheckFrame(const std::string& answer, int language) {
    const Frame frame = FrameOf(answer);
    constexpr float kSlack = 2.0f;       // one output pixel at the size of a screenshot
    constexpr float kIconSide = 200.0f;  // a picture no larger is an icon
    for (const Shown& text : frame) {
        if (!text.node.ink) continue;
        const Box& ink = *text.node.ink;
        const std::string what = text.path + " \"" + text.node.text + "\"";
        EXPECT_TRUE(Inside(ink, text.node.rect, kSlack)) << what << " leaves its box";
        EXPECT_TRUE(Inside(ink, kCanvas, 0.0f)) << what << " leaves the canvas";
        for (const Shown& other : frame) {
            if (other.order == text.order || Within(text.path, other.path)) continue;
            if (other.node.ink && other.order < text.order) continue;  // each pair of texts once
            const Box area = other.node.ink ? *other.node.ink : other.node.rect;
            const bool icon = !other.node.picture.empty() && std::max(area[2], area[3]) <= kIconSide;
            if (!other.node.ink && !icon) continue;
            if (!Overlap(ink, area) || !BothShow(frame, text, other, Intersection(ink, area))) continue;
            if (Meant(text.path, other.path) || Meant(other.path, text.path)) continue;
            if (other.node.ink)
                ADD_FAILURE() << what << " runs into " << other.path << " \"" << other.node.text << "\"";
            else
                ADD_FAILURE() << what << " is drawn over the icon " << other.path << " (" << other.node.picture << ")";
        }
        for (std::size_t k = 0; k < text.node.lines.size(); ++k) {
            if (!Wrapped(text.node, k)) continue;
            const std::string& line = text.node.lines[k];
            EXPECT_FALSE(BareNumber(line)) << what << ": \"" << line << "\" wraps away from its label";
            if (language == kJapanese && !line.empty()) {
                EXPECT_FALSE(OpensNoJapaneseLine(engine::Utf8CharacterAt(line, 0).code))
                    << what << ": a line opens with \"" << line << "\"";
            }
        }
    }
}

class LayoutTest : public ::testing::TestWithParam<int> {
protected:
    // A player well into the game: every story seen, a few of each item, the developer
    // controls on.
    LayoutTest() {
        game.StoriesAlreadySeen();
        CashManager& items = CashManager::LoadInstance();
        for (auto set : {&CashManager::SetItem1, &CashManager::SetItem2, &CashManager::SetItem3, &CashManager::SetItem4})
            (items.*set)(3);
        DeveloperMode::enabled = true;
    }
    ~LayoutTest() override { DeveloperMode::enabled = false; }

    ScriptDriver::TextViews TextsAsDrawn() {
        ScriptDriver::TextViews views;
        views.missingGlyphs = [this](const engine::Text& text) { return drawn.Coverage().Missing(text.font, text.text); };
        views.asDrawn = [this](const engine::Text& text) {
            // As a screenshot draws it.
            const engine::sdl::PlatformOptions offscreen;
            return drawn.Of(text, engine::CanvasOutput::Of(game.world, offscreen.width, offscreen.height));
        };
        return views;
    }

    // Builds on hidden cells of one kind, one after the other, until the result panel shows.
    void PlayUntilTheResult(const std::string& kind) {
        const int chapter = game.world.Prefs().GetInt("NowChapter", 1);
        const ChapterBoardTable& table = BoardTableOfChapter(chapter);
        const auto board = testing::ParseTree(Run("tree Canvas/Board"));
        for (int action = 0; action < table.Cells(); ++action) {
            if (testing::ParseTree(Run("tree Canvas/Pop")).at("Canvas/Pop").active) return;
            const auto covers = testing::ParseTree(Run("tree Canvas/SandGrid"));
            int target = -1;
            for (int n = 0; n < table.Cells() && target < 0; ++n) {
                const testing::Node& cover = covers.at("Canvas/SandGrid/Sand (" + std::to_string(n) + ")");
                const bool stone = std::find(table.stoneCells.begin(), table.stoneCells.end(), n) != table.stoneCells.end();
                if (cover.active && cover.alpha > 0.0f && !stone && board.at("Canvas/Board/Pixel (" + std::to_string(n) + ")").tag == kind)
                    target = n;
            }
            ASSERT_GE(target, 0) << "no hidden cell of the kind " << kind;
            Run("tap Canvas/SandGrid/Sand (" + std::to_string(target) + ")");
            Run("tap Canvas/Actions/ConstructorsButton");
            Run("frames 1");
        }
        FAIL() << "the stage did not end";
    }

    // What a tutorial asks the player to tap (a guide's hand points at it), if it shows.
    std::optional<std::string> Guide() {
        for (const auto& [path, node] : testing::TreeNodes(Run("tree"))) {
            const bool guide = path == "Canvas/DialogButton" ||
                               (EndsLike(path, "Canvas/Tutorial/*Guide") && Names(path).size() == 3);
            if (guide && node.active && Overlap(node.rect, kCanvas)) return path;
        }
        return std::nullopt;
    }

    // Reads the scene's story line by line, looking at each once it is typed whole, and taps
    // what a tutorial asks for, until the scene ends or waits for nothing that it shows.
    void ReadTheStory(int language) {
        const std::string scene = Run("scene");
        for (int step = 0; step < 500; ++step) {
            bool typed = false;
            std::optional<std::string> guide;
            for (int wait = 0; wait < 40 && !typed && !guide; ++wait) {
                Run("wait 0.25");
                if (Run("scene") != scene) return;
                const Node button = testing::ParseTree(Run("tree Canvas/DialogBox/ContinueButton")).at("Canvas/DialogBox/ContinueButton");
                typed = button.active && Overlap(button.rect, kCanvas);
                if (!typed) guide = Guide();
            }
            if (typed) {
                SCOPED_TRACE("step " + std::to_string(step));
                CheckFrame(Run("tree"), language);
                guide = Guide();
            }
            if (!typed && !guide) return;
            Run("tap " + guide.value_or("Canvas/DialogBox/ContinueButton"));
        }
        FAIL() << "the story did not end";
    }

    std::string Run(const std::string& command) {
        const std::string answer = driver.Execute(command);
        EXPECT_NE(answer.find(R"("ok":true)"), std::string::npos) << command << " -> " << answer;
        return answer;
    }

    testing::GameWorld game;
    engine::sdl::DrawnTexts drawn;
    ScriptDriver driver{game.world, {}, {}, TextsAsDrawn()};
};

// Every region and village open.
std::vector<std::string> OpenEverything() {
    std::vector<std::string> commands{"set OpenedChapter int 6"};
    for (int chapter = 1; chapter <= 6; ++chapter)
        for (int k = 1; k <= 9; ++k) commands.push_back("set stage" + std::to_string(10 * chapter + k) + " text True");
    return commands;
}

TEST_P(LayoutTest, EveryTextFitsItsBoxClearOfTheOthers) {
    const int language = GetParam();
    Run(std::string("set NowLanguage text ") + kLanguages[language]);
    Run("set Manastone int 100000");
    for (const std::string& command : OpenEverything()) Run(command);
    for (const Visit& visit : Visits()) {
        std::string last;
        for (const std::string& command : visit.commands) {
            if (command == "{story}") {
                SCOPED_TRACE(std::string(kLanguages[language]) + ", " + visit.screens);
                ASSERT_NO_FATAL_FAILURE(ReadTheStory(language));
                last = command;
                continue;
            }
            if (command == "{fail}" || command == "{clear}") {
                ASSERT_NO_FATAL_FAILURE(PlayUntilTheResult(command == "{fail}" ? "ManaStream" : "House"));
                last = command;
                continue;
            }
            for (const std::string& line : Expanded(command, language)) {
                const std::string answer = Run(line);
                if (line != "tree") {
                    last = line;
                    continue;
                }
                SCOPED_TRACE(std::string(kLanguages[language]) + ", " + visit.screens + ", after " + last);
                CheckFrame(answer, language);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LayoutTest, ::testing::Range(0, 4),
                         [](const auto& info) { return std::string(kLanguages[info.param]); });

}  // namespace
}  // namespace sandtown
