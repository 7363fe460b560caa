/*
 * Edits the mark of one memo cell at a time. Opening the editor takes the board's checked cell as
 * `NowSelected`; the shape and colour buttons then rewrite that cell's `EachMemo` and refresh the
 * editor from it. The mark's shape and colour numbers live in `EachMemo`, while `numtotal` and
 * `NowColor` hold the editor's current choice. Handlers that find no edited cell leave the marks
 * unchanged.
 */
#include "board/play/memo_screen_manager.h"

#include "board/play/sand_script.h"
#include "foundation/toggle_panel.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

// The picture of each shape number.
constexpr int kPictureOfShape[12] = {0, 3, 9, 6, 4, 2, 5, 1, 10, 7, 8, 11};
// The shape buttons' groups: first shape and size.
constexpr int kGroupFirst[4] = {0, 2, 4, 8};
constexpr int kGroupSize[4] = {2, 2, 4, 4};

// Groups count from 1, like the shape buttons, so users of the arrays subtract 1.
int GroupOf(int shape) { return shape <= 1 ? 1 : shape <= 3 ? 2 : shape <= 7 ? 3 : 4; }

}  // namespace

// There is no range check here; callers make sure that `shape` is 0 to 11.
int MemoPictureOfShape(int shape) { return kPictureOfShape[shape]; }

void EachMemo::ChangeThisImage(const engine::Sprite& sprite, engine::Color color, int SpriteInt, int ColorInt) {
    if (auto* image = Owner().GetComponent<engine::Image>()) {
        image->sprite = sprite;
        image->color = color;
    }
    // The numbers are kept even if there is no image, since the editor reads the mark back from
    // them and not from the picture.
    MyImageInt = SpriteInt;
    MyColorInt = ColorInt;
}

void MemoScreenManager::Start() {
    ChangeReferenceOfSandLayerManager();
    MemoUIPop->SetActive(false);
    MemoScreen->SetActive(true);
    BeforeColor = engine::Color::White();
}

void MemoScreenManager::ChangeReferenceOfSandLayerManager() {
    if (SandObject) sandLayerManager = SandScriptOfChapter(*SandObject, VariableManager::LoadInstance().NowChapter());
}

EachMemo* MemoScreenManager::Edited() const {
    engine::Object* selected = NowSelected.Get();
    return selected ? selected->GetComponent<EachMemo>() : nullptr;
}

void MemoScreenManager::ClearMemoCell(int cell) {
    if (cell < 0 || cell >= static_cast<int>(MemoPixels.size()) || !MemoPixels[cell]) return;
    if (auto* image = MemoPixels[cell]->GetComponent<engine::Image>()) image->sprite = MemoBlockSprites.at(0);
}

void MemoScreenManager::MemoModeClicker() {
    SandScript* board = sandLayerManager.Get();
    // The editor needs a checked cell, because its number picks the memo cell below.
    if (!board || !board->NowCheckedObjReturn()) return;
    if (!TogglePanel(MemoMode, *MemoUIPop)) return;
    NowSelected = MemoPixels.at(board->SearchRealNumber());
    UISettingFonction();
}

void MemoScreenManager::UISettingFonction() {
    EachMemo* memo = Edited();
    if (!memo) return;
    // White means that no colour button has been used since `Start`; until then the editor takes
    // over the colour of the cell it opens on. After `ColorChange` the player's last choice
    // carries over to other cells. Colour number 5 matches no branch and leaves `NowColor` as it
    // is.
    if (BeforeColor == engine::Color::White()) {
        if (memo->MyColorInt == 0) NowColor = Color1;
        else if (memo->MyColorInt == 1) NowColor = Color2;
        else if (memo->MyColorInt == 2) NowColor = Color3;
    }
    if (memo->MyColorInt != 5 && Layer2) Layer2->color = NowColor;
    numtotal = memo->MyImageInt;
    // The four buttons go back to normal first, so that just the group of the current shape is
    // highlighted.
    ResetBlockCheck();
    ChooseThisBlock(numtotal);
}

void MemoScreenManager::ResetBlockCheck() {
    for (int k = 0; k < 4; ++k)
        if (Layer3[k]) Layer3[k]->sprite = FourButtons[k];
}

void MemoScreenManager::ChooseThisBlock(int shape) {
    if (shape < 0 || shape > 11) return;
    if (const auto& button = Layer3[GroupOf(shape) - 1]) button->sprite = ButtonSelected[shape];
}

// Repeated presses of one button cycle through its group. Shape 5 with button 3 gives counter 2,
// then 3, so `numtotal` is 4 + 3 - 1 = 6; shape 7 gives 4, then 5, which wraps to 1 and yields
// shape 4. A button of another group starts at its first shape, as its counter was zeroed.
void MemoScreenManager::CalculaterForNew(int WHICHBETWEENFOUR) {
    number1 = number2 = number3 = number4 = 0;
    const int shape = Edited() ? Edited()->MyImageInt : 0;
    if (shape >= 0 && shape <= 1) number1 = shape + 1;
    else if (shape >= 2 && shape <= 3) number2 = shape - 1;
    else if (shape >= 4 && shape <= 7) number3 = shape - 3;
    else if (shape >= 8 && shape <= 11) number4 = shape - 7;
    int* counters[4] = {&number1, &number2, &number3, &number4};
    if (WHICHBETWEENFOUR < 1 || WHICHBETWEENFOUR > 4) return;
    const int group = WHICHBETWEENFOUR - 1;
    int& counter = *counters[group];
    counter += 1;
    if (counter > kGroupSize[group]) counter = 1;
    numtotal = kGroupFirst[group] + counter - 1;
}

// Colours other than `Color2` and `Color3` count as 0.
int MemoScreenManager::ColorChangeReverse(engine::Color colorkind) const {
    if (colorkind == Color2) return 1;
    if (colorkind == Color3) return 2;
    return 0;
}

void MemoScreenManager::ChangeMemoBlock(int whichbetweenfour) {
    PlayEffect(13);
    EachMemo* memo = Edited();
    if (!memo) return;
    CalculaterForNew(whichbetweenfour);
    if (numtotal >= 0 && numtotal <= 11) NowBlockNum = MemoPictureOfShape(numtotal);
    memo->ChangeThisImage(MemoBlockSprites.at(NowBlockNum), NowColor, numtotal, ColorChangeReverse(NowColor));
    UISettingFonction();
}

void MemoScreenManager::ColorChange(int colorkind) {
    PlayEffect(7);
    // This must precede the change of `NowColor`, to hold the previous colour; the redraw comes
    // last because it paints with the new one.
    BeforeColor = NowColor;
    ColorChangeOnlyForNum(colorkind);
    ChangeMemoBlockForChangeColor(numtotal);
}

void MemoScreenManager::ColorChangeOnlyForNum(int colorkind) {
    if (colorkind == 0) NowColor = Color1;
    else if (colorkind == 1) NowColor = Color2;
    else if (colorkind == 2) NowColor = Color3;
}

// Redraws the mark with its shape kept: shape 6 is drawn again with picture 5 in the new colour.
void MemoScreenManager::ChangeMemoBlockForChangeColor(int getnumtotale) {
    PlayEffect(13);
    EachMemo* memo = Edited();
    if (!memo) return;
    if (getnumtotale >= 0 && getnumtotale <= 11) NowBlockNum = MemoPictureOfShape(getnumtotale);
    memo->ChangeThisImage(MemoBlockSprites.at(NowBlockNum), NowColor, getnumtotale, ColorChangeReverse(NowColor));
    UISettingFonction();
}

}  // namespace sandtown
