// The memo overlay: small coloured marks the player puts on covered cells while deducing the
// board. Marks are not saved; every load of the scene starts with a clean layer.
#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class SandScript;

// The memo picture (index into MemoBlockSprites) that draws shape `shape`, 0 to 11.
int MemoPictureOfShape(int shape);

// One memo cell, beside its picture.
class EachMemo : public engine::Component {
public:
    int MyImageInt = 0;  // the mark's shape, 0 to 11
    int MyColorInt = 5;  // the mark's colour 0 to 2; 5 = no colour

    void ChangeThisImage(const engine::Sprite& sprite, engine::Color color, int SpriteInt, int ColorInt);
};

class MemoScreenManager : public engine::Component {
public:
    engine::Ref<engine::Object> MemoUIPop;   // the editor popup
    engine::Ref<engine::Object> MemoScreen;  // the memo layer over the board
    engine::Ref<engine::Object> SandObject;
    engine::Ref<SandScript> sandLayerManager;
    bool MemoMode = false;
    engine::Ref<engine::Image> Layer2;  // the editor's colour swatch
    std::vector<engine::Ref<engine::Object>> MemoPixels;  // by cell number
    std::vector<engine::Sprite> MemoBlockSprites;         // 12; picture 0 is a cleared cell
    engine::Ref<engine::Object> NowSelected;
    int NowBlockNum = 0;
    engine::Color NowColor = engine::Color::Clear();
    engine::Color Color1 = engine::Color::FromBytes(255, 98, 143);
    engine::Color Color2 = engine::Color::FromBytes(253, 179, 47);
    engine::Color Color3 = engine::Color::FromBytes(77, 186, 255);
    engine::Color BeforeColor = engine::Color::White();
    std::array<engine::Ref<engine::Image>, 4> Layer3;  // the pictures of shape buttons 1 to 4
    std::array<engine::Sprite, 4> FourButtons;         // their normal pictures
    std::array<engine::Sprite, 12> ButtonSelected;     // the highlighted picture per shape
    int number1 = 0, number2 = 0, number3 = 0, number4 = 0;
    int numtotal = 0;

    // Button handlers.
    void MemoModeClicker();
    void ChangeMemoBlock(int whichbetweenfour);
    void ColorChange(int colorkind);
    void ColorChangeOnlyForNum(int colorkind);

    // Refreshes the editor for the edited memo cell.
    void UISettingFonction();
    // The memo cell of a revealed cell shows the cleared picture.
    void ClearMemoCell(int cell);

protected:
    void Start() override;

private:
    void ChangeMemoBlockForChangeColor(int getnumtotale);
    void CalculaterForNew(int WHICHBETWEENFOUR);
    int ColorChangeReverse(engine::Color colorkind) const;
    void ChooseThisBlock(int shape);
    void ResetBlockCheck();
    void ChangeReferenceOfSandLayerManager();
    EachMemo* Edited() const;
};

}  // namespace sandtown
