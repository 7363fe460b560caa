// On the start page: starts the next main story and the next character story by themselves
// when the progress allows, and replays stories from the story list.
#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class AllStoryCheck;

class AllStoryMainCheck : public engine::Component {
public:
    engine::Ref<AllStoryCheck> allStoryCheck;
    // The start page's story transition, and its shade, which keeps taps off the page while
    // it catches input.
    engine::Ref<engine::Object> SceneChangeEffect;
    engine::Ref<engine::Image> imgforRaycast;

    // The story list's entries: main stories 1 to 9 and character stories 1 to 6.
    void TutoEnterAgainVoid(int whichStory);
    void CharacterStoryEnterAgainVoid(int whichStory);

    // The stage that must be open before the story after `maxStory` starts; none for the two
    // tutorials that start unconditionally, nothing at all past the last story.
    static std::optional<int> StoryTriggerStage(int maxStory);

protected:
    void Start() override;

private:
    engine::SequenceStep TutorialCheckAuto();
    engine::SequenceStep CharacterStoryCheckAuto();
    engine::SequenceStep TutoEnterAgain(int whichStory);
    engine::SequenceStep CharacterStoryEnterAgain(int whichStory);
    // The closing transition; its step then waits a second before the scene goes.
    std::optional<float> CloseThePage();
};

}  // namespace sandtown
