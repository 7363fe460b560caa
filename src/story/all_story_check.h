// The player's story progress: how many main stories have started, and which character
// stories have; and the loading of a story scene by its number.
#pragma once

#include <string>

#include "engine/component.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

class AllStoryCheck : public engine::Component, public SceneSingleton<AllStoryCheck> {
public:
    static constexpr const char* kObjectName = "AllStoryCheck";
    static constexpr const char* kNoCharacterStories = "abcdef";

    // Main stories started so far, 0 to 9; a write above 10 stores 10.
    int MaxStory() const;
    void SetMaxStory(int value);
    // Six letters: letter k turns upper case when character story k starts.
    std::string CharacterStory() const;
    void SetCharacterStory(const std::string& value);

    // Stories 1 to 3 are the tutorials, 4 to 9 the region stories; other numbers load nothing.
    void GoStoryScene(int storyNum);
    // Character stories 1 to 6; other numbers load nothing.
    void GoCharacterStoryScene(int charStoryNum);

    // The scene names of main story n and character story k, or empty for no such story.
    static std::string StorySceneName(int storyNum);
    static std::string CharacterStorySceneName(int charStoryNum);
};

}  // namespace sandtown
