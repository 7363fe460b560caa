/*
 * Keeps story progress in the saved values and turns story numbers into scene names. The loading
 * methods go through the name functions, where an empty name means there is no such story, and
 * they leave the progress as it is, so callers record it themselves.
 */
#include "story/all_story_check.h"

#include <algorithm>

#include "engine/world.h"
#include "foundation/saved_values.h"

namespace sandtown {

int AllStoryCheck::MaxStory() const { return saved::ReadInt("MaxStory", 0); }
// Only the upper end is capped: 12 is stored as 10, while a negative value is stored unchanged.
void AllStoryCheck::SetMaxStory(int value) { saved::WriteInt("MaxStory", std::min(value, 10)); }

std::string AllStoryCheck::CharacterStory() const { return saved::ReadText("CharacterStory", kNoCharacterStories); }
void AllStoryCheck::SetCharacterStory(const std::string& value) { saved::WriteText("CharacterStory", value); }

std::string AllStoryCheck::StorySceneName(int storyNum) {
    if (storyNum >= 1 && storyNum <= 3) return "TutorialScene" + std::to_string(storyNum);
    // The number carries on from the tutorials: 4 gives "StoryScene4", while 3 is still
    // "TutorialScene3".
    if (storyNum >= 4 && storyNum <= 9) return "StoryScene" + std::to_string(storyNum);
    return {};
}

std::string AllStoryCheck::CharacterStorySceneName(int charStoryNum) {
    if (charStoryNum >= 1 && charStoryNum <= 6) return "CharacterStoryScene" + std::to_string(charStoryNum);
    return {};
}

// Story scenes open with their own transition, not the curtains.
void AllStoryCheck::GoStoryScene(int storyNum) {
    if (const std::string scene = StorySceneName(storyNum); !scene.empty()) GetWorld().LoadScene(scene);
}

void AllStoryCheck::GoCharacterStoryScene(int charStoryNum) {
    if (const std::string scene = CharacterStorySceneName(charStoryNum); !scene.empty()) GetWorld().LoadScene(scene);
}

}  // namespace sandtown
