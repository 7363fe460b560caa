/*
 * Turns the rules pages and writes their words; NowPage is the shared state that the buttons
 * change and the caption reads.
 */
#include "menus/game_rules_manager.h"

#include "foundation/interface_text_table.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/sound_manager.h"

namespace sandtown::assets {
extern const std::string_view kRulesTexts;
}

namespace sandtown {

void GameRulesManager::Startfonction() {
    // Starting from 0 lets PageRight do the work of showing page 1, click sound included.
    NowPage = 0;
    PageRight();
}

void GameRulesManager::PageRight() {
    if (NowPage > 7) return;
    PlayEffect(7);
    NowPage += 1;
    ShowPage();
}

void GameRulesManager::PageLeft() {
    if (NowPage < 2) return;
    PlayEffect(7);
    NowPage -= 1;
    ShowPage();
}

void GameRulesManager::ShowPage() {
    const bool korean = LanguageManager::LoadInstance().NowLanguage() == "Korean";
    // The page guards keep NowPage within 1 to 8 here, so the index stays within 0 to 7.
    BackgroundImg->sprite = (korean ? KoreanSprites : EnglishSprites)[NowPage - 1];
    PageText->text = FormatInt(NowPage) + " / 8";
}

namespace {

// The words under rules page `page`, in the player's language and font.
void ShowRuleWords(engine::Text& caption, int page) {
    // Parsed once, on first use, and shared by both caption components.
    static const TextTable table = ParseTextTable(assets::kRulesTexts);
    LanguageManager& texts = LanguageManager::LoadInstance();
    caption.font = texts.FontChangeFonction();
    caption.text = table.Find("RulePage", page, texts.ReturnNowLanguageInt());
}

}  // namespace

// Refilled every frame, so a page turn needs no call to the caption.
void RulePageCaption::Update() { ShowRuleWords(*caption, rules->NowPage); }

void RulePageWords::Start() {
    for (const auto& [page, caption] : captions) ShowRuleWords(*caption, page);
}

}  // namespace sandtown
