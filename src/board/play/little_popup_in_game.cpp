// Help bubbles of a board.
#include "board/play/little_popup_in_game.h"

#include <string>

#include "foundation/language_labels.h"
#include "foundation/language_manager.h"
#include "foundation/toggle_panel.h"

namespace sandtown {
namespace {

// An unset element is skipped, so callers can pass `Get()` straight from a reference without
// checking it.
void SetBubbleText(engine::Text* target, int fontSize, const std::string& text) {
    if (!target) return;
    target->fontSize = fontSize;
    SetLanguageLabels({{target, text}});
}

}  // namespace

void LittlePopupInGame::Start() {
    if (preventClicker) preventClicker->SetActive(false);
    for (auto& bubble : Pop)
        if (bubble) bubble->SetActive(false);
}

// `PopOn` is one flag for the whole list, and the blocker is switched from the returned state so
// that it follows the bubble.
bool LittlePopupInGame::Toggle(int i) {
    const bool open = ToggleHelpBubble(Pop, PopOn, i);
    if (preventClicker) preventClicker->SetActive(open);
    return open;
}

void LittlePopupInGame::PopOnClicker(int i) {
    if (Toggle(i)) ChangeText(i);
}

void LittlePopupInGame::PopOnClickerPlusScreen(int i) {
    if (Toggle(i)) ChangeTextPlusScreen(i);
}

// `PopOn` does not tell which bubble is open, so the whole list is hidden. The flag is cleared
// too, or the next tap on an icon would start from a stale state.
void LittlePopupInGame::PopOffClicker() {
    PopOn = false;
    for (auto& bubble : Pop)
        if (bubble) bubble->SetActive(false);
    if (preventClicker) preventClicker->SetActive(false);
}

// `whichtxt` is the index that also picked the bubble: 2 opens `Pop[2]` and fills `rangertxt`. A
// number outside 0 to 3 changes no text.
void LittlePopupInGame::ChangeText(int whichtxt) {
    const LanguageManager& texts = LanguageManager::LoadInstance();
    constexpr int kSize = 28;
    switch (whichtxt) {
        case 0: SetBubbleText(housetxt.Get(), kSize, texts.LeftHouse()); break;
        case 1: SetBubbleText(manatxt.Get(), kSize, texts.StageManastream()); break;
        case 2: SetBubbleText(rangertxt.Get(), kSize, texts.LeftRanger()); break;
        case 3: SetBubbleText(monstertxt.Get(), kSize, texts.LeftMonster()); break;
        default: break;
    }
}

// The same numbers mean other texts here: 0 is `cstxt`, not `housetxt`, so the handler a button
// calls decides the set.
void LittlePopupInGame::ChangeTextPlusScreen(int whichtxt) {
    const LanguageManager& texts = LanguageManager::LoadInstance();
    constexpr int kSize = 26;
    switch (whichtxt) {
        case 0: SetBubbleText(cstxt.Get(), kSize, texts.Scale()); break;
        case 1: SetBubbleText(fatigtxt.Get(), kSize, texts.Fatigue()); break;
        case 2: SetBubbleText(wizardtxt.Get(), kSize, texts.PlusWizard()); break;
        case 3: SetBubbleText(adtxt.Get(), kSize, texts.PlusAd()); break;
        case 4: SetBubbleText(scrolltxt.Get(), kSize, texts.PlusCapitalism()); break;
        default: break;
    }
}

}  // namespace sandtown
