// The memo editor's buttons show what they draw: each shape button the shape of its group, the
// lit one the edited mark's own shape, each colour button the colour its marks take.
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "board/play/memo_screen_manager.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

// Opens the memo editor on one cell, taps its shape and colour buttons and compares each button's
// picture with the mark it leaves on the board. The mark and the buttons are looked up anew for
// each check, so the values read are those after the latest tap. The shape test collects picture
// names over a full round of taps and judges them as sets at the end, while the colour test works
// on actual pixel values.
class MemoEditorTest : public testing::BoardFixture {
protected:
    // The cell is tapped before the editor opens, so that the editor works on cell 0, whose mark
    // the tests read at index 0.
    void SetUp() override {
        LoadChapter(1);
        TapCover(0);
        TapAt("Canvas/MemoButton");
    }

    MemoScreenManager& Memo() { return *game.world.FindObjectOfType<MemoScreenManager>(); }
    engine::Image& Mark() { return *Memo().MemoPixels.at(0)->GetComponent<engine::Image>(); }
    engine::Image& ButtonImage(const std::string& name) { return *At("Canvas/MemoUIPop/" + name).GetComponent<engine::Image>(); }
    // The name is returned as a copy, so one kept from an early tap does not change when the
    // button later gets another picture.
    std::string ShapeButton(int k) { return ButtonImage("Shape" + std::to_string(k)).sprite.name; }
};

TEST_F(MemoEditorTest, ShapeButtonsShowTheirGroupAndTheLitOneTheMarksShape) {
    // The group sizes add up to 2 + 2 + 4 + 4 = 12, the number of marks and lit pictures expected
    // at the end.
    const struct {
        int button, groupSize;
    } groups[] = {{1, 2}, {2, 2}, {3, 4}, {4, 4}};
    std::map<std::string, std::string> litByMark;  // the mark's picture -> the lit button's picture
    std::set<std::string> unlit;
    for (const auto& group : groups) {
        std::string first;
        // One tap more than the group has shapes: with size 2, taps 0 and 1 show the two shapes
        // and tap 2 must bring back the first. That last tap is left out of the collections.
        for (int tap = 0; tap <= group.groupSize; ++tap) {
            TapAt("Canvas/MemoUIPop/Shape" + std::to_string(group.button));
            const std::string lit = ShapeButton(group.button);
            if (tap == 0) first = lit;
            if (tap == group.groupSize) {
                EXPECT_EQ(lit, first) << "button " << group.button << " comes back to its first shape";
                continue;
            }
            // emplace keeps an entry that already exists, so if a mark turns up a second time, its
            // earlier lit picture is compared with the current one.
            const auto [entry, added] = litByMark.emplace(Mark().sprite.name, lit);
            EXPECT_EQ(entry->second, lit) << "one lit picture per mark, " << Mark().sprite.name;
            std::set<std::string> shown;
            // A set drops equal names, so a size of 4 means that no two buttons share a picture at
            // this moment.
            for (int k = 1; k <= 4; ++k) {
                shown.insert(ShapeButton(k));
                if (k != group.button) unlit.insert(ShapeButton(k));
            }
            EXPECT_EQ(shown.size(), 4u) << "the four buttons look alike after tap " << tap << " on button " << group.button;
        }
    }
    // Twelve entries prove that no mark appears in two groups. The counts below rest on this, so
    // the test stops here if it fails.
    ASSERT_EQ(litByMark.size(), 12u);
    std::set<std::string> lit;
    for (const auto& [mark, button] : litByMark) lit.insert(button);
    EXPECT_EQ(lit.size(), 12u) << "two shapes share a lit picture";
    // Four unlit pictures over the whole round mean that an unlit button keeps one picture,
    // whichever shape of its group was chosen last.
    EXPECT_EQ(unlit.size(), 4u);
    for (const std::string& name : unlit) EXPECT_EQ(lit.count(name), 0u) << name << " is both lit and unlit";
}

TEST_F(MemoEditorTest, ColourButtonsShowExactlyTheColourTheyPaint) {
    const struct {
        const char* button;
        int r, g, b;
    } colours[] = {{"Colour1", 255, 98, 143}, {"Colour2", 253, 179, 47}, {"Colour3", 77, 186, 255}};
    // A button's visible colour is its tint times the pixel's byte, so tint 1.0 on 253 stays 253,
    // while a mark has only its tint, scaled by 255. Rounding matters because a product such as
    // 97.9999 would be cut down to 97.
    auto byte = [](float tint, std::uint8_t pixel) { return static_cast<int>(std::lround(tint * pixel)); };
    auto markByte = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
    for (const auto& colour : colours) {
        const engine::Image& button = ButtonImage(colour.button);
        const engine::ImageData* picture = game.world.GetResources().FindImage(button.sprite.name);
        ASSERT_NE(picture, nullptr) << button.sprite.name;
        // Four bytes per pixel, row by row: in a picture of 10 by 10 the centre starts at (5 * 10
        // + 5) * 4 = 220.
        const std::uint8_t* centre = &picture->rgba[((picture->height / 2) * picture->width + picture->width / 2) * 4];
        // Full alpha shows that the sampled point lies on the painted part of the button, so its
        // colour is the one a player sees.
        EXPECT_EQ(centre[3], 255) << colour.button;
        EXPECT_EQ(byte(button.color.r, centre[0]), colour.r) << colour.button;
        EXPECT_EQ(byte(button.color.g, centre[1]), colour.g) << colour.button;
        EXPECT_EQ(byte(button.color.b, centre[2]), colour.b) << colour.button;

        TapAt(std::string("Canvas/MemoUIPop/") + colour.button);
        EXPECT_EQ(markByte(Mark().color.r), colour.r) << colour.button;
        EXPECT_EQ(markByte(Mark().color.g), colour.g) << colour.button;
        EXPECT_EQ(markByte(Mark().color.b), colour.b) << colour.button;
    }
}

}  // namespace
}  // namespace sandtown
