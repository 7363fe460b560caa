#include "story/dialog.h"

#include <array>
#include <memory>
#include <optional>

#include "engine/world.h"
#include "foundation/language_manager.h"
#include "foundation/sound_manager.h"
#include "story/story_line.h"
#include "story/tuto_scene_change.h"

namespace sandtown {
namespace {

constexpr int kClickSound = 7;
constexpr int kKeepPicture = -1;
constexpr int kNarrationBox = 0, kLeftBox = 1, kRightBox = 2;
// The look of a line that lacks the speaker and line code: plain narration.
constexpr std::string_view kNarrationCode = "0^0";

struct SceneStory {
    std::string_view scene;
    std::vector<std::string> (LanguageManager::*script)() const;
    Dialog::LineHook hook;
};

// The script and the line hook of every story scene.
const std::array<SceneStory, 15> kSceneStories{{
    {"TutorialScene1", &LanguageManager::Tutorial1, &Dialog::ChangeByIndexFonction1},
    {"TutorialScene2", &LanguageManager::Tutorial2, &Dialog::ChangeByIndexFonction2},
    {"TutorialScene3", &LanguageManager::Tutorial3, nullptr},
    {"StoryScene4", &LanguageManager::Tutorial4, &Dialog::BackgroundImageChangeTuto4},
    {"StoryScene5", &LanguageManager::Tutorial5, &Dialog::BackgroundImageChangeTuto5},
    {"StoryScene6", &LanguageManager::Tutorial6, &Dialog::BackgroundImageChangeTuto6},
    {"StoryScene7", &LanguageManager::Tutorial7, &Dialog::BackgroundImageChangeTuto7},
    {"StoryScene8", &LanguageManager::Tutorial8, &Dialog::BackgroundImageChangeTuto8},
    {"StoryScene9", &LanguageManager::Tutorial9, nullptr},
    {"CharacterStoryScene1", &LanguageManager::CharacterStory1, nullptr},
    {"CharacterStoryScene2", &LanguageManager::CharacterStory2, nullptr},
    {"CharacterStoryScene3", &LanguageManager::CharacterStory3, nullptr},
    {"CharacterStoryScene4", &LanguageManager::CharacterStory4, &Dialog::CharacterStory4RedEffect},
    {"CharacterStoryScene5", &LanguageManager::CharacterStory5, nullptr},
    {"CharacterStoryScene6", &LanguageManager::CharacterStory6, &Dialog::CharacterStory6ImgChange},
}};

}  // namespace

void Dialog::Start() {
    continueButton->SetActive(false);
    LanguageManager& texts = LanguageManager::LoadInstance();
    textDisplay->font = texts.FontChangeFonction();
    NameDisplay->font = texts.FontChangeFonction();
    SentenceSetting();
    if (lineHook_) (this->*lineHook_)(index);
    NameDisplay->text = Speaker();
    StartSequence(Type());
}

void Dialog::Update() { continueButton->SetActive(textDisplay->text == LineText()); }

void Dialog::SentenceSetting() {
    nowscenename = GetWorld().ActiveSceneName();
    sentences.clear();
    for (const SceneStory& story : kSceneStories)
        if (story.scene == nowscenename) {
            sentences = (LanguageManager::LoadInstance().*story.script)();
            lineHook_ = story.hook;
        }
    // Empty entries after the last line are no lines: a French script is one line followed by
    // empty entries, and its story ends after that line. Trimming only the end keeps every
    // line at the index its cues are bound to. One entry always stays, so that even a story
    // without a line can be continued to its end.
    while (!sentences.empty() && sentences.back().empty()) sentences.pop_back();
    if (sentences.empty()) sentences.emplace_back();
    index = 0;
    ChangingSentence(sentences[index]);
    ChangeImgs();
}

void Dialog::ChangingSentence(const std::string& line) { splitedsentence = story_line::Split(line); }

// A line needs its three pieces; one without them (such as the French placeholder line) is
// shown whole, as narration.
std::string_view Dialog::Speaker() const { return splitedsentence.size() >= 3 ? splitedsentence[0] : std::string_view{}; }
std::string_view Dialog::LineCode() const { return splitedsentence.size() >= 3 ? splitedsentence[1] : kNarrationCode; }
std::string_view Dialog::LineText() const { return splitedsentence.size() >= 3 ? splitedsentence[2] : sentences[index]; }

const std::vector<engine::Sprite>* Dialog::PortraitSet(int digit) const {
    switch (digit) {
        case 0: return &MyCharSprites;
        case 1: return &char1Sprites;
        case 2: return &char2Sprites;
        case 3: return &char3Sprites;
        case 4: return &char4Sprites;
        case 5: return &char5Sprites;
        case 6: return &char6Sprites;
        default: return nullptr;
    }
}

void Dialog::ChangeImgs() {
    const story_line::LineCode code = story_line::ReadLineCode(LineCode());
    int slot = 0;
    switch (code.sideMarker) {
        case '<':
            DialogImg->sprite = dialogSprites[kLeftBox];
            break;
        case '>':
            DialogImg->sprite = dialogSprites[kRightBox];
            slot = 1;
            break;
        case '^':
            DialogImg->sprite = dialogSprites[kNarrationBox];
            for (auto& portrait : CharacterImg) portrait->sprite = char1Sprites.at(0);
            return;
        default:
            break;
    }
    // A set or expression that is no digit, or an expression the set does not have, picks no
    // picture: the slot keeps what it shows, as for the sets 7 to 9.
    const std::vector<engine::Sprite>* set = code.portraitSet ? PortraitSet(*code.portraitSet) : nullptr;
    if (!set || !code.expression || *code.expression >= static_cast<int>(set->size())) return;
    CharacterImg[slot]->sprite = (*set)[*code.expression];
}

engine::SequenceStep Dialog::Type() {
    // The engine runs a copy of the step each time, so what the run remembers lives here.
    struct Run {
        explicit Run(std::uint32_t n) : number(n) {}
        std::uint32_t number;
        bool started = false;
        std::vector<std::string> characters;
        std::size_t next = 0;
    };
    auto run = std::make_shared<Run>(++typingRun_);
    return [this, run]() -> std::optional<float> {
        if (run->number != typingRun_) return std::nullopt;
        if (!run->started) {
            run->characters = story_line::Characters(LineText());
            run->started = true;
        }
        if (run->next >= run->characters.size()) return std::nullopt;
        textDisplay->text += run->characters[run->next++];
        return typingSpeed;
    };
}

void Dialog::StopTyping() { ++typingRun_; }

void Dialog::NextSentence() {
    PlayEffect(kClickSound);
    continueButton->SetActive(false);
    animator->SetTrigger("Change");
    if (index < static_cast<int>(sentences.size()) - 1) {
        index += 1;
        ChangingSentence(sentences[index]);
        NameDisplay->text = Speaker();
        ChangeImgs();
        textDisplay->text.clear();
        if (lineHook_) (this->*lineHook_)(index);
        StartSequence(Type());
    } else {
        // The step machines of the tutorials may end a line before it is typed out.
        StopTyping();
        textDisplay->text.clear();
        continueButton->SetActive(false);
        tutoSceneChange->SceneEndSecond();
    }
}

void Dialog::PlayPictureCues(std::span<const PictureCue> cues, int line) {
    for (const PictureCue& cue : cues) {
        if (cue.line != line) continue;
        if (cue.picture != kKeepPicture) storyImg->sprite = storySprites.at(cue.picture);
        storyimgAnim->SetTrigger(cue.trigger);
    }
}

void Dialog::BackgroundImageChangeTuto4(int line) {
    static constexpr PictureCue kCues[] = {{0, 1, "Open"}, {20, kKeepPicture, "Close"}, {21, 2, "Open"}};
    PlayPictureCues(kCues, line);
}

void Dialog::BackgroundImageChangeTuto5(int line) {
    static constexpr PictureCue kCues[] = {{0, 2, "Open"}, {29, kKeepPicture, "Close"}, {30, 3, "Open"}};
    PlayPictureCues(kCues, line);
}

void Dialog::BackgroundImageChangeTuto6(int line) {
    static constexpr PictureCue kCues[] = {{0, 3, "Open"}, {14, kKeepPicture, "Close"}, {15, 4, "Open"}};
    PlayPictureCues(kCues, line);
}

void Dialog::BackgroundImageChangeTuto7(int line) {
    static constexpr PictureCue kCues[] = {{0, 4, "Open"}, {26, kKeepPicture, "Close"}, {28, 5, "Open"}};
    PlayPictureCues(kCues, line);
}

void Dialog::BackgroundImageChangeTuto8(int line) {
    static constexpr PictureCue kCues[] = {{0, 5, "Open"}, {23, kKeepPicture, "Close"}, {24, 7, "Open"}};
    PlayPictureCues(kCues, line);
}

void Dialog::CharacterStory4RedEffect(int line) {
    if (line == 13) storyImg->Owner().SetActive(true);
    if (line == 16) storyImg->Owner().SetActive(false);
}

void Dialog::CharacterStory6ImgChange(int line) {
    static constexpr PictureCue kCues[] = {{0, 0, "Open"},  {21, kKeepPicture, "Close"}, {22, 1, "Open"},
                                           {86, kKeepPicture, "Close"}, {87, 2, "Red"}};
    PlayPictureCues(kCues, line);
}

}  // namespace sandtown
