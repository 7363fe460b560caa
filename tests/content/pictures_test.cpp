// The pictures the game asks for by name: each exists with the shape its users rely on, board
// pieces meet their neighbours, and memo marks stay tintable.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/picture_cache.h"
#include "support/temp_folder.h"

namespace sandtown {
namespace {

using engine::ImageData;

// Both ends are included: 0 to 7 gives eight names. A start above the end gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The two lists must be different objects, because a vector may not insert a range of its own
// elements.
void Append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Six thick, twelve narrowing and ten thin pieces in each colour, 56 names in all.
std::vector<std::string> StreamNames() {
    std::vector<std::string> names;
    for (const char* colour : {"Blue", "Red"}) {
        Append(names, Numbered(std::string(colour) + "Top", 0, 5));
        Append(names, Numbered(std::string(colour) + "Mid", 0, 11));
        Append(names, Numbered(std::string(colour) + "Bot", 0, 9));
    }
    return names;
}

// The full-screen moments of the stories.
std::vector<std::string> StoryPictureNames() {
    std::vector<std::string> names = Numbered("StoryPrologue", 1, 4);
    Append(names, Numbered("StoryRegion", 1, 7));
    Append(names, Numbered("StoryJubel", 0, 2));
    return names;
}

// Pictures that fill their whole rectangle.
std::vector<std::string> OpaqueNames() {
    // Each name here must be opaque in every pixel. One transparent pixel, even in a corner, means
    // the picture belongs in TransparentNames instead.
    std::vector<std::string> names{"Ground", "Monster", "Wizard", "StoneCoverSingle", "BackgroundMenu", "CurtainDown", "CurtainUp"};
    Append(names, Numbered("House", 0, 7));
    Append(names, StreamNames());
    Append(names, Numbered("StoneCover", 0, 3));
    Append(names, Numbered("StoneQuad4_", 0, 15));
    Append(names, Numbered("Sand", 1, 6));
    Append(names, Numbered("Background", 1, 6));
    Append(names, Numbered("CreditPicture", 1, 8));
    names.push_back("StartBackground");
    Append(names, StoryPictureNames());
    return names;
}

// Used twice: these pictures need a slice border that leaves a middle, and they must also have
// some fully transparent pixel.
std::vector<std::string> NineSliceNames() {
    return {"Button", "ButtonBlue", "ButtonGreen", "ButtonRed", "ButtonGrey", "Panel", "PanelDark", "Popup",
            "DialogNarration", "DialogLeft", "DialogRight", "BarBack", "BarFill", "Highlight", "StageBlock", "Tab"};
}

std::vector<std::string> IconNames() {
    return {"IconRanger", "IconConstructor", "IconHouse", "IconMonster", "IconMana", "IconFatigue", "IconManastone",
            "IconScale", "IconPause", "IconMemo", "IconInfo", "IconHelp", "IconArrowLeft", "IconArrowRight",
            "IconArrowUp", "IconArrowDown", "IconClose", "IconCheck", "IconAd", "IconStar", "IconSound",
            "IconMusic", "IconShop", "IconStats", "IconPlay", "IconElixir", "IconApple", "IconAssemble",
            "IconCapitalism", "IconKit", "IconLevelUp", "IconWizard"};
}

// The second tutorial's slides, framed like the rule pictures.
std::vector<std::string> TutorialSlideNames() {
    // SlideNone is left out on purpose: it is transparent throughout, while these slides must be
    // solid across their middle and different from one another.
    return {"SlideDeputies", "SlideDeputyCard", "SlideScaleAndRangers", "SlideLevel", "SlideFatigue",
            "SlideTooTired", "SlideAwakening", "SlideForHire", "SlideElixir", "SlideAdverts",
            "SlideConstructors", "SlideWizard", "SlideAreas", "SlideLastArea", "SlideResult"};
}

std::vector<std::string> LanguageBadgeNames() { return {"LanguageFlagKo", "LanguageFlagEn", "LanguageFlagFr", "LanguageFlagJa"}; }

std::vector<std::string> PortraitNames() {
    std::vector<std::string> names;
    // Seven sets with seven expressions each, 49 portraits; expression 0 is the one the others are
    // compared with.
    for (int set = 0; set <= 6; ++set) Append(names, Numbered("Portrait" + std::to_string(set) + "_", 0, 6));
    names.push_back("PortraitNone");
    return names;
}

// Pictures with a transparent background or transparent corners.
std::vector<std::string> TransparentNames() {
    // One fully transparent pixel is enough to belong here. Pictures that are merely translucent
    // everywhere would not pass.
    std::vector<std::string> names{"SandSelected", "Logo", "ButtonRound", "Crown", "CrownEmpty", "Lock", "Puff",
                                   "LightningRed", "LightningBlue", "AwakenEffect", "Spark", "MemoColourButton"};
    Append(names, NineSliceNames());
    Append(names, Numbered("Badge", 1, 4));
    // Three houses for each of the six chapters, 18 names.
    for (int chapter = 1; chapter <= 6; ++chapter) Append(names, Numbered("StageHouse" + std::to_string(chapter) + "_", 0, 2));
    Append(names, Numbered("ChapterBlock", 1, 6));
    Append(names, IconNames());
    Append(names, Numbered("Character", 0, 5));
    Append(names, PortraitNames());
    Append(names, Numbered("MemoShape", 0, 11));
    Append(names, Numbered("MemoButton", 1, 4));
    Append(names, Numbered("MemoButtonSelected", 0, 11));
    Append(names, Numbered("RulePicture", 1, 8));
    Append(names, TutorialSlideNames());
    Append(names, LanguageBadgeNames());
    names.push_back("TitleEmblem");
    names.push_back("SlideNone");
    names.push_back("GuideHand");
    names.push_back("StoryRedLight");
    return names;
}

// This is the complete list of permitted pictures. A newly registered picture has to be added to
// the opaque or the transparent names, or the registration test reports it as unexpected.
std::vector<std::string> AllNames() {
    std::vector<std::string> names = OpaqueNames();
    Append(names, TransparentNames());
    return names;
}

// The channels are held as int, so that differences can go below zero instead of wrapping around
// as bytes would. Equality compares all four channels.
struct Pixel {
    int r, g, b, a;
    bool operator==(const Pixel&) const = default;
};

// Rows follow one another with four bytes per pixel: in a picture 128 wide, pixel (5, 2) starts at
// byte (2 * 128 + 5) * 4 = 1044. The coordinates are not checked, so callers must stay inside the
// picture.
Pixel At(const ImageData& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The sum over all four channels, from 0 for equal pixels to 1020. A change in transparency alone
// counts too.
int Distance(Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a); }

// Share of pixels that differ noticeably.
double DifferentShare(const ImageData& a, const ImageData& b) {
    // Pictures of different sizes have no matching pixels and count as wholly different, which
    // also keeps the loop inside both.
    if (a.width != b.width || a.height != b.height) return 1.0;
    int differ = 0;
    // A pixel counts when its summed difference exceeds 24, so slight shading differences do not
    // make two pictures look distinct.
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) differ += Distance(At(a, x, y), At(b, x, y)) > 24;
    // The cast comes before the division, which would otherwise round any share below 1 down to 0.
    return static_cast<double>(differ) / (a.width * a.height);
}

// All tests of the suite share one set of registered pictures, so a test must only read them.
class GamePictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        resources_ = std::make_unique<engine::Resources>();
        content::RegisterGamePictures(*resources_);
    }
    static void TearDownTestSuite() { resources_.reset(); }

    // An unknown name is recorded as a failure and answered with a shared empty picture, so the
    // returned reference is valid either way and loops over names can carry on.
    static const ImageData& Picture(const std::string& name) {
        static const ImageData none;
        const ImageData* image = resources_->FindImage(name);
        EXPECT_NE(image, nullptr) << name << " is not registered";
        return image ? *image : none;
    }

    static std::unique_ptr<engine::Resources> resources_;
};
// A static member that is not inline needs this one definition outside the class.
std::unique_ptr<engine::Resources> GamePictures::resources_;

TEST_F(GamePictures, EveryNameIsRegisteredAndMakesAWellFormedPicture) {
    const std::vector<std::string> expected = AllNames();
    // Checks that every expected name exists; the loop further down checks the reverse, that every
    // registered name is expected. Together the two sets must be equal.
    for (const std::string& name : expected) {
        const ImageData& image = Picture(name);
        EXPECT_GT(image.width, 0) << name;
        EXPECT_GT(image.height, 0) << name;
        // Four bytes for each pixel, which is what At relies on when it computes a position.
        EXPECT_EQ(image.rgba.size(), static_cast<size_t>(image.width) * image.height * 4) << name;
    }
    // No picture under a misspelt name that nobody asks for.
    const std::set<std::string> known(expected.begin(), expected.end());
    for (const std::string& name : resources_->ImageNames()) EXPECT_TRUE(known.count(name)) << "unexpected picture " << name;
}

TEST_F(GamePictures, BoardCellsShareOneSquareSize) {
    // The edge and seam checks of the stream and stone pieces use 127 as the last row and column,
    // so they depend on this size.
    std::vector<std::string> cells{"Ground", "Monster", "Wizard", "StoneCoverSingle"};
    Append(cells, Numbered("House", 0, 7));
    Append(cells, StreamNames());
    Append(cells, Numbered("StoneCover", 0, 3));
    Append(cells, Numbered("StoneQuad4_", 0, 15));
    Append(cells, Numbered("Sand", 1, 6));
    cells.push_back("SandSelected");
    for (const std::string& name : cells) {
        EXPECT_EQ(Picture(name).width, 128) << name;
        EXPECT_EQ(Picture(name).height, 128) << name;
    }
    for (const std::string& name : Numbered("MemoShape", 0, 11)) {
        EXPECT_EQ(Picture(name).width, 64) << name;
        EXPECT_EQ(Picture(name).height, 64) << name;
    }
}

TEST_F(GamePictures, OpaquePicturesCoverEveryPixelAndOthersLetTheBackgroundThrough) {
    for (const std::string& name : OpaqueNames()) {
        const ImageData& image = Picture(name);
        int seeThrough = 0;
        // Alpha is the fourth byte of each pixel, so the scan starts at 3 and moves on by 4. Each
        // comparison adds 0 or 1.
        for (size_t i = 3; i < image.rgba.size(); i += 4) seeThrough += image.rgba[i] != 255;
        EXPECT_EQ(seeThrough, 0) << name;
    }
    for (const std::string& name : TransparentNames()) {
        const ImageData& image = Picture(name);
        int clear = 0;
        for (size_t i = 3; i < image.rgba.size(); i += 4) clear += image.rgba[i] == 0;
        EXPECT_GT(clear, 0) << name;
    }
    // The tutorial's slide between the series lets the screen behind it show whole.
    const ImageData& none = Picture("SlideNone");
    for (size_t i = 3; i < none.rgba.size(); i += 4) ASSERT_EQ(none.rgba[i], 0);
}

TEST_F(GamePictures, ChapterTilesAndFramedPagesAreSolidInsideTheirRoundedCorners) {
    std::vector<std::string> names = Numbered("ChapterBlock", 1, 6);
    Append(names, Numbered("RulePicture", 1, 8));
    Append(names, TutorialSlideNames());
    for (const std::string& name : names) {
        const ImageData& image = Picture(name);
        // The corner must be clear and the middle row and column solid from edge to edge. That
        // cross is enough to show that only the corners are cut away, without fixing their radius.
        EXPECT_EQ(At(image, 0, 0).a, 0) << name;
        for (int y = 0; y < image.height; ++y) ASSERT_EQ(At(image, image.width / 2, y).a, 255) << name << " row " << y;
        for (int x = 0; x < image.width; ++x) ASSERT_EQ(At(image, x, image.height / 2).a, 255) << name << " column " << x;
    }
}

TEST_F(GamePictures, NineSliceBordersLeaveAMiddleToStretch) {
    for (const std::string& name : NineSliceNames()) {
        const ImageData& image = Picture(name);
        EXPECT_GT(image.sliceBorder, 0) << name;
        // Two borders together must be smaller than the shorter side, or nothing is left to
        // stretch. With a side of 64 the border can be 31 at most.
        EXPECT_LT(image.sliceBorder * 2, std::min(image.width, image.height)) << name;
    }
    // The round button has no border, as stretching its middle would spoil the circle.
    EXPECT_EQ(Picture("ButtonRound").sliceBorder, 0);
}

TEST_F(GamePictures, MemoMarksAreWhiteDistinctShapesAfterAnEmptyOne) {
    const ImageData& cleared = Picture("MemoShape0");
    for (size_t i = 3; i < cleared.rgba.size(); i += 4) ASSERT_EQ(cleared.rgba[i], 0);
    // Pointers are kept to compare the marks afterwards, so the pictures must stay in place while
    // the others are fetched.
    std::vector<const ImageData*> marks;
    for (const std::string& name : Numbered("MemoShape", 1, 11)) {
        const ImageData& image = Picture(name);
        int visible = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const Pixel p = At(image, x, y);
                // The colour of a fully transparent pixel is never seen, so it need not be white.
                if (p.a == 0) continue;
                ++visible;
                // White, so the game's tint is the colour the player sees.
                ASSERT_EQ(p.r, 255) << name;
                ASSERT_EQ(p.g, 255) << name;
                ASSERT_EQ(p.b, 255) << name;
            }
        // 64 * 64 / 20 is 204 in whole numbers, so a mark needs at least 205 visible pixels, about
        // five percent of its area.
        EXPECT_GT(visible, 64 * 64 / 20) << name;
        marks.push_back(&image);
    }
    // Compares each pair once. The marks start at MemoShape1, so the message adds 1 to the index.
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            EXPECT_GT(DifferentShare(*marks[i], *marks[j]), 0.02) << "MemoShape" << i + 1 << " and MemoShape" << j + 1;
}

TEST_F(GamePictures, PicturesOfOneFamilyCanBeToldApart) {
    // Only members of the same list are compared, so a picture that can be confused with another
    // belongs in that one's family.
    const std::vector<std::vector<std::string>> families{
        Numbered("House", 0, 7),         Numbered("Sand", 1, 6),       Numbered("Background", 1, 6),
        Numbered("Badge", 1, 4),         Numbered("Character", 0, 5),  Numbered("ChapterBlock", 1, 6),
        Numbered("MemoButton", 1, 4),    Numbered("MemoButtonSelected", 0, 11), IconNames(),                  Numbered("RulePicture", 1, 8),
        Numbered("CreditPicture", 1, 8),  LanguageBadgeNames(),       StoryPictureNames(),
        TutorialSlideNames(),
        {"Button", "ButtonBlue", "ButtonGreen", "ButtonRed", "ButtonGrey"},
        {"StageHouse1_0", "StageHouse1_1", "StageHouse1_2"}, {"Crown", "CrownEmpty"}, {"LightningRed", "LightningBlue"}};
    // Each pair once: a family of six gives 15 comparisons. More than one percent of the pixels
    // must differ noticeably.
    for (const auto& family : families)
        for (size_t i = 0; i < family.size(); ++i)
            for (size_t j = i + 1; j < family.size(); ++j)
                EXPECT_GT(DifferentShare(Picture(family[i]), Picture(family[j])), 0.01) << family[i] << " and " << family[j];
    // Every expression changes the face, and every set is a different person.
    for (int set = 0; set <= 6; ++set)
        for (int e = 1; e <= 6; ++e) {
            // Each expression is compared with expression 0 of its own set, not with the others.
            // The limit is only 0.3 percent, because an expression changes a small part of the
            // portrait.
            const std::string base = "Portrait" + std::to_string(set) + "_";
            EXPECT_GT(DifferentShare(Picture(base + "0"), Picture(base + std::to_string(e))), 0.003) << base << e;
        }
    // Different sets must differ in more than 5 percent of the pixels, well above what an
    // expression needs. Expression 0 stands for the whole set, which makes 21 pairs.
    for (int a = 0; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            EXPECT_GT(DifferentShare(Picture("Portrait" + std::to_string(a) + "_0"), Picture("Portrait" + std::to_string(b) + "_0")), 0.05)
                << "portrait sets " << a << " and " << b;
}

// Relative luminance of an sRGB pixel.
double Luminance(Pixel p) {
    // Channel values are stored on a curved scale; this turns 0 to 255 into linear light from 0 to
    // 1. The weights below add up to 1, so black gives 0 and white gives 1.
    auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

TEST_F(GamePictures, CreditPagesKeepTheirMiddleDarkEnoughForWhiteText) {
    for (const std::string& name : Numbered("CreditPicture", 1, 8)) {
        const ImageData& image = Picture(name);
        // The brightest pixel where the names scroll still leaves white text its usual contrast.
        double brightest = 0.0;
        // Covers the middle half of the height and the middle 80 percent of the width. One bright
        // pixel in that area decides the result.
        for (int y = image.height / 4; y < image.height * 3 / 4; ++y)
            for (int x = image.width / 10; x < image.width * 9 / 10; ++x) brightest = std::max(brightest, Luminance(At(image, x, y)));
        // White has luminance 1, so this is the contrast ratio (1 + 0.05) / (L + 0.05). A ratio of
        // 4.5 allows a brightest luminance of about 0.183.
        EXPECT_GE(1.05 / (brightest + 0.05), 4.5) << name;
    }
}

TEST_F(GamePictures, ScreenBackdropsHaveTheScreensShape) {
    // The shape is compared by whole-number products, which avoids rounding: 1080 * 16 and 1920 *
    // 9 are both 17280. Any size in the ratio 9 to 16 passes.
    std::vector<std::string> screens{"BackgroundMenu", "CurtainDown", "CurtainUp", "StartBackground"};
    Append(screens, Numbered("Background", 1, 6));
    Append(screens, Numbered("CreditPicture", 1, 8));
    Append(screens, StoryPictureNames());
    screens.push_back("StoryRedLight");
    // Stretched over the 1080 x 1920 canvas, any other shape would be distorted.
    for (const std::string& name : screens) EXPECT_EQ(Picture(name).width * 16, Picture(name).height * 9) << name;
}

TEST_F(GamePictures, TitleEmblemLeavesItsRibbonPlainForTheTitle) {
    const ImageData& emblem = Picture("TitleEmblem");
    // The game writes the title across the ribbon: no edge of a drawing may show through it.
    for (int y = emblem.height * 72 / 100; y < emblem.height * 82 / 100; ++y)
        for (int x = emblem.width * 3 / 10; x < emblem.width * 7 / 10; ++x) {
            // The band must be solid too, or the screen behind would show through next to the
            // title.
            ASSERT_EQ(At(emblem, x, y).a, 255) << x << "," << y;
            // Neighbours in a row may differ by less than 16 in total, which allows a soft
            // gradient but no drawn edge. The column x + 1 stays inside the picture, as x ends at
            // 70 percent of the width.
            ASSERT_LT(Distance(At(emblem, x, y), At(emblem, x + 1, y)), 16) << x << "," << y;
        }
}

// The stream pieces, by the sides their index opens.
enum Side { kLeft, kUp, kRight, kDown };
// Position i holds the sides of Top i and of Bot i, which share their shapes. The order within a
// pair has no meaning, because both sides have the same width.
constexpr std::array<std::array<Side, 2>, 6> kTwoSided{{{kLeft, kRight}, {kUp, kDown}, {kUp, kLeft}, {kUp, kRight}, {kDown, kLeft}, {kDown, kRight}}};
constexpr std::array<Side, 4> kEndSide{kLeft, kUp, kRight, kDown};  // Bot6 .. Bot9
// Mid pieces: the thick side the stream comes in by, then the thin side it leaves by.
constexpr std::array<std::array<Side, 2>, 12> kNarrowing{{{kRight, kLeft}, {kLeft, kRight}, {kUp, kDown}, {kDown, kUp},
                                                          {kLeft, kUp}, {kUp, kLeft}, {kUp, kRight}, {kRight, kUp},
                                                          {kLeft, kDown}, {kDown, kLeft}, {kDown, kRight}, {kRight, kDown}}};

// The pixel at the middle of a side, and the i-th pixel along that side.
std::array<int, 2> EdgePixel(Side side, int along) {
    // Valid for the 128 pixel board pieces only: 127 is their last row and column. The default
    // case is the lower side.
    switch (side) {
        case kLeft: return {0, along};
        case kUp: return {along, 0};
        case kRight: return {127, along};
        default: return {along, 127};
    }
}
Pixel EdgeMiddle(const ImageData& image, Side side) {
    const auto [x, y] = EdgePixel(side, 64);
    return At(image, x, y);
}

// How many pixels along the side are water: blue where blue leads, red where red clearly
// leads. The meadow is green-led, and the faint light along the banks does not count.
bool IsWater(Pixel p, bool broken) { return broken ? p.r > p.g + 40 && p.r > p.b + 20 : p.b > p.g && p.b > p.r; }

// Counts the water pixels along the whole side, so a closed side gives 0. The pixels need not be
// connected.
int StreamWidth(const ImageData& piece, bool broken, Side side) {
    int width = 0;
    for (int i = 0; i < 128; ++i) {
        const auto [x, y] = EdgePixel(side, i);
        width += IsWater(At(piece, x, y), broken);
    }
    return width;
}

// What a piece should look like; open and widths are parallel, so widths[i] belongs to the side
// open[i].
struct StreamPiece {
    std::string name;  // without the colour
    std::vector<Side> open;
    std::vector<int> widths;  // expected stream width at each open side, in pixels
};

std::vector<StreamPiece> AllStreamPieces() {
    // The cell is 128 pixels wide: 40 percent is 51.2 and 20 percent is 25.6, rounded to whole
    // pixels.
    constexpr int kThick = 51, kThin = 26;  // 40% and 20% of the cell
    std::vector<StreamPiece> pieces;
    // The loops make 12 two-sided pieces, 4 ends and 12 narrowing ones, 28 in all. A narrowing
    // piece is thick at its first side and thin at its second.
    for (int i = 0; i < 6; ++i) {
        pieces.push_back({"Top" + std::to_string(i), {kTwoSided[i][0], kTwoSided[i][1]}, {kThick, kThick}});
        pieces.push_back({"Bot" + std::to_string(i), {kTwoSided[i][0], kTwoSided[i][1]}, {kThin, kThin}});
    }
    for (int i = 0; i < 4; ++i) pieces.push_back({"Bot" + std::to_string(6 + i), {kEndSide[i]}, {kThin}});
    for (int i = 0; i < 12; ++i) pieces.push_back({"Mid" + std::to_string(i), {kNarrowing[i][0], kNarrowing[i][1]}, {kThick, kThin}});
    return pieces;
}

TEST_F(GamePictures, StreamPiecesOpenOnTheirSidesWithTheWidthOfTheirSet) {
    const ImageData& ground = Picture("Ground");
    for (const char* colour : {"Blue", "Red"}) {
        // Every open side of every piece shows the same mid-stream colour, so pieces join.
        const Pixel core = EdgeMiddle(Picture(std::string(colour) + "Top0"), kLeft);
        // Makes sure that the reference itself has the right colour; otherwise all pieces could
        // agree on a wrong one.
        if (std::string(colour) == "Blue") EXPECT_GT(core.b, core.r + 40);
        else EXPECT_GT(core.r, core.b + 40);
        for (const StreamPiece& piece : AllStreamPieces()) {
            const std::string name = colour + piece.name;
            const ImageData& image = Picture(name);
            for (Side side : {kLeft, kUp, kRight, kDown}) {
                const auto open = std::find(piece.open.begin(), piece.open.end(), side);
                if (open == piece.open.end()) {
                    // A closed side must show exactly the ground's pixel at that place, so the
                    // cell joins its plain neighbour without a visible edge.
                    EXPECT_EQ(EdgeMiddle(image, side), EdgeMiddle(ground, side)) << name << " should be closed on side " << side;
                    continue;
                }
                EXPECT_EQ(EdgeMiddle(image, side), core) << name << " should be open on side " << side;
                // The distance of the found side from the start of the list is its position, which
                // selects the width that belongs to it.
                const int expected = piece.widths[open - piece.open.begin()];
                // With a tolerance of 3, thick accepts 48 to 54 and thin 23 to 29. The ranges do
                // not meet, so a piece of the wrong set cannot pass.
                EXPECT_NEAR(StreamWidth(image, colour == std::string("Red"), side), expected, 3) << name << " side " << side;
            }
        }
    }
}

TEST_F(GamePictures, BrokenStreamPiecesAreRedTwinsOfTheBlueOnes) {
    for (const StreamPiece& piece : AllStreamPieces()) {
        const ImageData& blue = Picture("Blue" + piece.name);
        const ImageData& red = Picture("Red" + piece.name);
        // The shapes are the same, so the difference has to come from the colour of the water;
        // even the thin end pieces must exceed 8 percent.
        EXPECT_GT(DifferentShare(blue, red), 0.08) << piece.name;
        // Same shape: the water meets every edge at the same width.
        for (Side side : {kLeft, kUp, kRight, kDown})
            EXPECT_NEAR(StreamWidth(blue, false, side), StreamWidth(red, true, side), 1) << piece.name << " side " << side;
    }
}

TEST_F(GamePictures, StonePiecesLaidOutTogetherShowOneCrystal) {
    const ImageData& ground = Picture("Ground");
    // The crystal crosses the middle of the stone, where its inner corners meet.
    const std::array<std::array<int, 2>, 4> innerCorner{{{127, 127}, {0, 127}, {127, 0}, {0, 0}}};
    for (int piece = 0; piece < 4; ++piece) {
        const auto [x, y] = innerCorner[piece];
        // A distance above 60 from the ground at the same place shows that something is drawn
        // there and the meadow does not come through.
        EXPECT_GT(Distance(At(Picture("StoneCover" + std::to_string(piece)), x, y), At(ground, x, y)), 60) << piece;
    }
    // The large stone is four pieces wide, numbered by rows from 0. Pieces 5, 6, 9 and 10 are its
    // middle block and meet at one point like the four pieces of the smaller stone.
    const std::array<int, 4> quadMiddle{5, 6, 9, 10};
    for (int k = 0; k < 4; ++k) {
        const auto [x, y] = innerCorner[k];
        EXPECT_GT(Distance(At(Picture("StoneQuad4_" + std::to_string(quadMiddle[k])), x, y), At(ground, x, y)), 60)
            << quadMiddle[k];
    }
    // Neighbouring pieces continue each other across their shared edge.
    auto seam = [](const ImageData& left, const ImageData& right) {
        // Averages the difference between the last column of the left piece and the first column
        // of the right one over the 128 rows. A few sharp details may differ; a seam along the
        // whole edge may not.
        long total = 0;
        for (int y = 0; y < 128; ++y) total += Distance(At(left, 127, y), At(right, 0, y));
        return total / 128.0;
    };
    EXPECT_LT(seam(Picture("StoneCover0"), Picture("StoneCover1")), 40.0);
    EXPECT_LT(seam(Picture("StoneCover2"), Picture("StoneCover3")), 40.0);
    EXPECT_LT(seam(Picture("StoneQuad4_5"), Picture("StoneQuad4_6")), 40.0);
}

// What a start reads from the cache is what drawing makes, byte for byte, for every picture.
TEST_F(GamePictures, EveryPictureReadsBackFromTheCacheUnchanged) {
    // Declared before the cache that works in it, so the folder is still there for as long as the
    // cache is.
    const testing::TempFolder folder;
    const engine::PictureCache cache(folder.Path(), content::PictureDrawingVersion());
    for (const std::string& name : resources_->ImageNames()) {
        const ImageData& made = Picture(name);
        cache.Store(name, made);
        const auto read = cache.Load(name);
        // Fatal, because the checks below read through the result and an absent one holds no
        // picture.
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(read->width, made.width) << name;
        EXPECT_EQ(read->height, made.height) << name;
        EXPECT_EQ(read->sliceBorder, made.sliceBorder) << name;
        // Compared as a plain condition, so a failure does not print the bytes of the picture.
        EXPECT_TRUE(read->rgba == made.rgba) << name;
    }
}

TEST(GamePicturesTiming, MakingEveryPictureOnce) {
    // Uses resources of its own, so that pictures already made for the suite above cannot shorten
    // the measured time.
    engine::Resources resources;
    content::RegisterGamePictures(resources);
    // The steady clock never jumps when the system time is changed, which makes it fit for
    // measuring a duration.
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : resources.ImageNames()) ASSERT_NE(resources.FindImage(name), nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The time is only printed. A limit here would make the result depend on the speed of the
    // machine.
    std::printf("made %zu pictures in %.3f s\n", resources.ImageNames().size(), seconds);
}

}  // namespace
}  // namespace sandtown
