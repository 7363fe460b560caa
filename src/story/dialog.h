// The dialogue player of the story scenes: it plays the scene's script one line at a time,
// with the speaker's name, the portraits, the dialog box of the side that speaks and the text
// typed out character by character, and changes the scene's story picture on cue lines.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class TutoSceneChange;
class TutorialOneManager;
class TutorialTwoManager;

class Dialog : public engine::Component {
public:
    // What a scene runs on every line that becomes current, with the line's index.
    using LineHook = void (Dialog::*)(int);

    engine::Ref<TutorialOneManager> tutorialOneManager;  // the first tutorial's scene only
    engine::Ref<TutorialTwoManager> tutorialTwoManager;  // the second tutorial's scene only
    engine::Ref<TutoSceneChange> tutoSceneChange;
    engine::Ref<engine::Text> textDisplay;
    engine::Ref<engine::Text> NameDisplay;
    std::array<engine::Ref<engine::Image>, 2> CharacterImg;  // left, right
    engine::Ref<engine::Image> DialogImg;
    // Portrait sets by the line code's first digit: 0 the player, 1 to 6 the characters.
    std::vector<engine::Sprite> char1Sprites;
    std::vector<engine::Sprite> char2Sprites;
    std::vector<engine::Sprite> char3Sprites;
    std::vector<engine::Sprite> char4Sprites;
    std::vector<engine::Sprite> char5Sprites;
    std::vector<engine::Sprite> char6Sprites;
    std::vector<engine::Sprite> MyCharSprites;
    std::array<engine::Sprite, 3> dialogSprites;  // narration, left speaker, right speaker
    std::vector<std::string> sentences;
    float typingSpeed = 0.03f;  // seconds after each typed character
    engine::Ref<engine::Object> continueButton;
    engine::Ref<engine::Animator> animator;  // the dialog box's
    engine::Ref<engine::Image> storyImg;
    engine::Ref<engine::Animator> storyimgAnim;
    std::vector<engine::Sprite> storySprites;
    std::string nowscenename;
    std::vector<std::string> splitedsentence;

    // The continue button's handler: the next line, or the end of the story after the last.
    void NextSentence();

    // The story picture cues of the region stories and the character stories.
    void BackgroundImageChangeTuto4(int line);
    void BackgroundImageChangeTuto5(int line);
    void BackgroundImageChangeTuto6(int line);
    void BackgroundImageChangeTuto7(int line);
    void BackgroundImageChangeTuto8(int line);
    void CharacterStory4RedEffect(int line);
    void CharacterStory6ImgChange(int line);
    // The prologue pictures and the steps of the two first tutorials.
    void ChangeByIndexFonction1(int line);
    void ChangeByIndexFonction2(int line);

protected:
    void Start() override;
    void Update() override;

private:
    // One cue of a story picture: on `line`, show `picture` of `storySprites` (none: keep the
    // one shown) and fire `trigger` on its animator.
    struct PictureCue {
        int line;
        int picture;
        const char* trigger;
    };

    void SentenceSetting();
    // Splits the line on "*" into `splitedsentence`.
    void ChangingSentence(const std::string& line);
    void ChangeImgs();
    engine::SequenceStep Type();
    void ShowLine();
    void StopTyping();
    void PlayPictureCues(std::span<const PictureCue> cues, int line);
    const std::vector<engine::Sprite>* PortraitSet(int digit) const;

    std::string_view Speaker() const;
    std::string_view LineCode() const;
    std::string_view LineText() const;

    int index = 0;
    LineHook lineHook_ = nullptr;
    // Each typing run keeps the number it started with; a newer run outdates it, so a line
    // never receives the characters of the line before it.
    std::uint32_t typingRun_ = 0;
};

}  // namespace sandtown
