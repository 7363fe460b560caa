/*
 * Asks for the font once per call, so the labels of one call share it even when their texts
 * differ.
 */
#include "foundation/language_labels.h"

#include "foundation/language_manager.h"

namespace sandtown {

void SetLanguageLabels(std::initializer_list<std::pair<engine::Text*, std::string>> labels) {
    const engine::FontRef font = LanguageManager::LoadInstance().FontChangeFonction();
    for (const auto& [label, text] : labels) {
        if (!label) continue;
        label->font = font;
        label->text = text;
    }
}

}  // namespace sandtown
