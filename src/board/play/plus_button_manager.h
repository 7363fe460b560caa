// The stage info panel of a board (the stage, the character, the chapter and the boosts in
// force) and its detecting-kit popup, which trades one kit for one more ranger dispatch.
#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class PlusButtonManager : public engine::Component {
public:
    engine::Ref<engine::Object> PlusScreen;
    bool PlusPopOn = false;
    engine::Ref<engine::Image> ChapterImg, CharacterImg;
    std::vector<engine::Sprite> chaptersprites;    // chapter c at c - 1
    std::vector<engine::Sprite> charactersprites;  // by character number; the result panel shows them too
    std::array<engine::Ref<engine::Object>, 3> Buffs;  // wizard found, advert, Capitalism
    engine::Ref<engine::Object> RangerPop;
    engine::Ref<engine::Image> ItemUseImageForChangeColor;
    bool RangerPopOn = false;
    engine::Ref<engine::Text> stageName, manaLength, mapSize, chapterFatigue, phase, characterName, characterLv, conScale,
        nowFatigue, evolution, nowBoostText, nowBoostNum, rangerItemUse;
    engine::Ref<engine::Text> rangerCheckPop;
    engine::Ref<engine::Text> itemUseText;  // its label is the scene's; only the font is the language's
    // The badge of the equipped character's awakening power, as the menus show it.
    engine::Ref<engine::Object> BadgeObj;
    std::array<engine::Sprite, 4> badgeSprites;  // powers 1 to 4

    // Button handlers.
    void PlusClicker();
    void RangerClicker();
    void UseItemForRangeCount();

    // Fills the panel with the values of this moment.
    void PlusSceneStartSettings();
    void AwakenTextChange();

protected:
    void Start() override;

private:
    void ChangeBuffImg(bool marathon);
    void ChangeChapterImg(int chapter);
    void ChangeCharacterImg(int character);
    void TextSettings(int chapter, bool marathon);
    void ChangeBadgeImg(bool marathon);
};

}  // namespace sandtown
