// The rules pages: eight pictures that explain the game, turned page by page.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class GameRulesManager : public engine::Component {
public:
    std::array<engine::Sprite, 8> KoreanSprites;
    std::array<engine::Sprite, 8> EnglishSprites;
    engine::Ref<engine::Image> BackgroundImg;
    engine::Ref<engine::Text> PageText;
    int NowPage = 0;  // 1 to 8; 0 before the first page

    void PageRight();
    void PageLeft();
    // Back to the first page.
    void Startfonction();

protected:
    void Start() override { Startfonction(); }

private:
    void ShowPage();
};

// The explanation under each rules page, in the player's language.
class RulePageCaption : public engine::Component {
public:
    engine::Ref<GameRulesManager> rules;
    engine::Ref<engine::Text> caption;

protected:
    void Update() override;
};

// Pages that each keep the words of one rules page: they are filled when first shown, as the
// language cannot change while they are on screen.
class RulePageWords : public engine::Component {
public:
    std::vector<std::pair<int, engine::Ref<engine::Text>>> captions;  // rules page 1 to 8, its caption

protected:
    void Start() override;
};

}  // namespace sandtown
