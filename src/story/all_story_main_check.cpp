/*
 * Decides on the start page which story scene to load. Start launches two separate checks: one
 * compares the main story count with the opened stages, the other compares the crown codes of the
 * regions' last villages with the story letters. Both close the page before a scene is loaded and
 * record the progress first, while replays from the story list load a scene without touching the
 * progress.
 */
#include "story/all_story_main_check.h"

#include <array>
#include <string>

#include "engine/log.h"
#include "foundation/number_text.h"
#include "foundation/variable_manager.h"
#include "story/all_story_check.h"
#include "story/story_transition.h"

namespace sandtown {
namespace {

constexpr float kTransitionSeconds = 1.0f;

// Whether character story k may start: the last village of region k cleared at grade 1 (the
// units digit of its crown code) and the story not started yet (its letter still lower case).
bool CharacterStoryDue(int k, int crownCode, const std::string& letters) {
    const char lower = static_cast<char>('a' + k - 1);
    // The length is tested before the letter is read, so a saved text that is too short makes the
    // story not due. For k = 2, a code of 13 and the letters "abcdef" make it due; "aBcdef" does
    // not.
    return crownCode % 10 == 3 && static_cast<int>(letters.size()) >= k && letters[k - 1] == lower;
}

}  // namespace

std::optional<int> AllStoryMainCheck::StoryTriggerStage(int maxStory) {
    static constexpr std::array<int, 7> kTriggers{15, 16, 26, 36, 46, 56, 66};  // for 2 to 8
    // The table begins at count 2, hence the offset: 2 gives stage 15 and 8 gives stage 66.
    if (maxStory >= 2 && maxStory <= 8) return kTriggers[maxStory - 2];
    return std::nullopt;
}

void AllStoryMainCheck::Start() {
    // Must come before the sequences start, since their steps read the progress through this
    // reference.
    allStoryCheck = &AllStoryCheck::LoadInstance();
    SceneChangeEffect->SetActive(false);
    StartSequence(TutorialCheckAuto());
    StartSequence(CharacterStoryCheckAuto());
}

std::optional<float> AllStoryMainCheck::CloseThePage() {
    story_transition::Close(*SceneChangeEffect);
    return kTransitionSeconds;
}

engine::SequenceStep AllStoryMainCheck::TutorialCheckAuto() {
    return [this, closed = false]() mutable -> std::optional<float> {
        if (closed) {
            // The count is raised and saved before it is read back as the story number: a count of
            // 3 becomes 4 and loads "StoryScene4".
            allStoryCheck->SetMaxStory(allStoryCheck->MaxStory() + 1);
            allStoryCheck->GoStoryScene(allStoryCheck->MaxStory());
            return std::nullopt;
        }
        const int seen = allStoryCheck->MaxStory();
        if (seen == 9) {
            // All nine main stories have started, so the shade stops catching taps.
            imgforRaycast->raycastTarget = false;
            return std::nullopt;
        }
        if (seen < 0 || seen > 9) return std::nullopt;
        const std::optional<int> trigger = StoryTriggerStage(seen);
        // Counts 0 and 1 have no trigger and pass straight on; for the others a stage that is not
        // open ends this check.
        if (trigger && !VariableManager::LoadInstance().StageBoolLoad(*trigger)) return std::nullopt;
        closed = true;
        return CloseThePage();
    };
}

engine::SequenceStep AllStoryMainCheck::CharacterStoryCheckAuto() {
    return [this, story = 0]() mutable -> std::optional<float> {
        if (story != 0) {
            std::string letters = allStoryCheck->CharacterStory();
            // Upper case marks the story as started, so CharacterStoryDue no longer matches it:
            // story 2 turns "abcdef" into "aBcdef". A text too short to hold the letter is saved
            // back unchanged.
            if (static_cast<int>(letters.size()) >= story) letters[story - 1] = static_cast<char>('A' + story - 1);
            allStoryCheck->SetCharacterStory(letters);
            allStoryCheck->GoCharacterStoryScene(story);
            return std::nullopt;
        }
        const std::string letters = allStoryCheck->CharacterStory();
        VariableManager& variables = VariableManager::LoadInstance();
        std::array<int, 6> codes{};
        std::string logged;
        for (int k = 1; k <= 6; ++k) {
            // The last village of region k is stage 10k + 8, so 18 for the first region and 68 for
            // the sixth.
            codes[k - 1] = variables.StageCrownLoad(10 * k + 8);
            logged += (k > 1 ? "+" : "") + FormatInt(codes[k - 1]);
        }
        engine::Log::Info(logged);
        for (int k = 1; k <= 6; ++k) {
            if (!CharacterStoryDue(k, codes[k - 1], letters)) continue;
            // The lowest-numbered story that is due is picked and the search ends, so one pass
            // never picks two.
            story = k;
            return CloseThePage();
        }
        return std::nullopt;
    };
}

engine::SequenceStep AllStoryMainCheck::TutoEnterAgain(int whichStory) {
    return [this, whichStory, closed = false]() mutable -> std::optional<float> {
        if (closed) {
            // A replay uses the number from the list and leaves MaxStory alone, so the next new
            // story stays the same.
            allStoryCheck->GoStoryScene(whichStory);
            return std::nullopt;
        }
        closed = true;
        return CloseThePage();
    };
}

engine::SequenceStep AllStoryMainCheck::CharacterStoryEnterAgain(int whichStory) {
    return [this, whichStory, closed = false]() mutable -> std::optional<float> {
        if (closed) {
            // The letters are not rewritten here, unlike in the automatic check.
            allStoryCheck->GoCharacterStoryScene(whichStory);
            return std::nullopt;
        }
        closed = true;
        return CloseThePage();
    };
}

void AllStoryMainCheck::TutoEnterAgainVoid(int whichStory) { StartSequence(TutoEnterAgain(whichStory)); }

void AllStoryMainCheck::CharacterStoryEnterAgainVoid(int whichStory) {
    StartSequence(CharacterStoryEnterAgain(whichStory));
}

}  // namespace sandtown
