/*
 * Shows which stories can be replayed, by hiding the lock of each one begun, and keeps the list's
 * labels and its scroll position in step with the language and the slider.
 */
#include "story/story_replay_manager.h"

#include <string>

#include "foundation/language_manager.h"
#include "story/all_story_check.h"

namespace sandtown {

void StoryReplayManager::Start() {
    for (auto& lock : LockButtons) lock->SetActive(true);
    OpenButtons();
}

void StoryReplayManager::OpenButtons() {
    AllStoryCheck& progress = AllStoryCheck::LoadInstance();
    // The limit of 9 keeps main progress off the character locks; a progress of 3 opens entries 0
    // to 2.
    for (int i = 0; i < progress.MaxStory() && i < 9; ++i) LockButtons[i]->SetActive(false);
    const std::string letters = progress.CharacterStory();
    // Each letter counts only in its own place: k = 3 needs 'C' at index 2 and opens entry 11.
    for (int k = 1; k <= 6; ++k)
        if (static_cast<int>(letters.size()) >= k && letters[k - 1] == 'A' + k - 1) LockButtons[8 + k]->SetActive(false);
}

void StoryReplayManager::TextChange() {
    LanguageManager& texts = LanguageManager::LoadInstance();
    const engine::FontRef font = texts.FontChangeFonction();
    title->font = font;
    title->text = texts.StoryList();
    for (int i = 0; i < kEntries; ++i) {
        if (!ButtonTexts[i]) continue;
        ButtonTexts[i]->font = font;
        ButtonTexts[i]->text = texts.ReplayName(i);
    }
}

// The scroll value runs against the slider's, hence 1 - y; setting it without notice keeps the two
// handlers from calling each other.
void StoryReplayManager::TrySlider(engine::Vec2 value) { slider->SetValueWithoutNotify(1.0f - value.y); }

void StoryReplayManager::TrySliderReverse() { scrollRect->SetVerticalNormalizedPosition(1.0f - slider->Value()); }

}  // namespace sandtown
