/*
 * Fills the popup's text element once, at start, with a fixed size and with the font and question
 * that the language manager gives at that moment.
 */
#include "story/tuto_exit_text_emergency_script.h"

#include "engine/object.h"
#include "foundation/language_manager.h"

namespace sandtown {
namespace {

constexpr int kQuestionFontSize = 35;

}  // namespace

void TutoExitTextEmergencyScript::Start() {
    mytext = Owner().GetComponent<engine::Text>();
    LanguageManager& texts = LanguageManager::LoadInstance();
    mytext->fontSize = kQuestionFontSize;
    mytext->font = texts.FontChangeFonction();
    mytext->text = texts.TutoExitText();
}

}  // namespace sandtown
