/*
 * Runs the marathon popup from its opening to the start of the game. Opening it prepares the
 * strings, copies them to the labels and shows the ready button; pressing ready swaps in the start
 * button, whose listener offers the video. The reward comes back through AfterAdMarathonStart,
 * which draws the marathon's settings and passes control to the stage manager. The chapter is read
 * afresh from VariableManager at each step that needs it.
 */
#include "menus/marathon_pop_ui.h"

#include "board/play/marathon_manager.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/sound_manager.h"
#include "foundation/toggle_panel.h"
#include "foundation/variable_manager.h"
#include "menus/choose_stage_manager.h"
#include "menus/marathon_offer.h"

namespace sandtown {
namespace {

// What the popup tells of each chapter's marathon. Display texts only: the marathon's real
// settings come from MarathonManager::RandomSetting.
struct MarathonFacts {
    const char* streams;
    const char* monsters;
    const char* length;
    const char* rangers;
};

// Indexed by chapter - 1, so callers check the chapter first.
constexpr std::array<MarathonFacts, 6> kFacts{{
    {"4 ~ 8", "4 ~ 10", "6 ~ 8", "16"},
    {"4 ~ 10", "6 ~ 14", "6 ~ 8", "22"},
    {"4 ~ 10", "6 ~ 14", "6 ~ 9", "22"},
    {"4 ~ 10", "6 ~ 14", "6 ~ 9", "22"},
    {"8 ~ 16", "10 ~ 18", "6 ~ 10", "26"},
    {"4 ~ 16", "12 ~ 20", "6 ~ 10", "30"},
}};

int BestOfChapter(int chapter) {
    MarathonManager& marathon = MarathonManager::LoadInstance();
    switch (chapter) {
        case 1: return marathon.RankChp1();
        case 2: return marathon.RankChp2();
        case 3: return marathon.RankChp3();
        case 4: return marathon.RankChp4();
        case 5: return marathon.RankChp5();
        case 6: return marathon.RankChp6();
        default: return 0;
    }
}

bool IsChapter(int chapter) { return chapter >= 1 && chapter <= 6; }

}  // namespace

void MarathonPopUI::Start() {
    MarathonPop->SetActive(false);
    OkButtonParticle->SetActive(false);
}

void MarathonPopUI::MarathonPopupFonction() {
    // The texts are prepared only when the toggle reports true; otherwise they are left alone.
    if (TogglePanel(PopOn, *MarathonPop, 14)) StartMarathonPop();
}

void MarathonPopUI::StartMarathonPop() {
    // Must come first, since the strings it prepares are copied to the labels below.
    TextSetting();
    // Each opening returns to the ready step, even if the start button was showing when the popup
    // was last closed.
    DesActivateStartButton();
    LanguageManager& language = LanguageManager::LoadInstance();
    const engine::FontRef font = language.FontChangeFonction();
    // Labels 4 and 5, which hold only the numbers for scale and rangers, keep the font they have.
    for (int i : {0, 1, 2, 3, 6, 7, 8}) texts[i]->font = font;
    Ranking->font = font;
    MyRanking->font = font;
    texts[0]->text = language.Rule();
    const std::array<const std::string*, 8> prepared{&ManaNumber, &MonsterNumeber, &ManaLength, &ConScale,
                                                     &RangerCount, &CharacterName, &MarathonExp, &GameStart};
    // Shifted by one because label 0 is the title: ConScale, at 3, goes to label 4, and GameStart,
    // at 7, to label 8. The order of the list must match the labels.
    for (int i = 0; i < 8; ++i) texts[i + 1]->text = *prepared[i];
    MyRanking->text = checkmyranking();
    Ranking->text = language.Rank();
}

void MarathonPopUI::TextSetting() {
    const int chapter = VariableManager::LoadInstance().NowChapter();
    // Outside 1 to 6 the strings and the picture keep their former values.
    if (!IsChapter(chapter)) return;
    LanguageManager& language = LanguageManager::LoadInstance();
    const MarathonFacts& facts = kFacts[chapter - 1];
    ManaNumber = language.ManaStreams() + facts.streams;
    MonsterNumeber = language.Monsters() + facts.monsters;
    ManaLength = language.ManaLength() + facts.length;
    ConScale = "7";
    RangerCount = facts.rangers;
    CharacterName = language.CharacterName(chapter - 1);
    MarathonExp = language.MarathonExplanation(chapter);
    GameStart = language.TouchToReady();
    const auto& pictures = chooseStageManager->summary.characterImageList;
    // The picture list belongs to the stage manager's summary and may be shorter than six; then
    // the old picture stays.
    if (static_cast<std::size_t>(chapter - 1) < pictures.size()) CharacterImg->sprite = pictures[chapter - 1];
}

std::string MarathonPopUI::checkmyranking() const {
    const int chapter = VariableManager::LoadInstance().NowChapter();
    const std::string label = LanguageManager::LoadInstance().MyBest();
    return IsChapter(chapter) ? label + FormatInt(BestOfChapter(chapter)) : label;
}

void MarathonPopUI::OkButtonFunction() {
    PlayEffect(7);
    OkButtonParticle->SetActive(true);
    // Replaces the ready text that StartMarathonPop put on the same label.
    texts[8]->text = LanguageManager::LoadInstance().TouchToStart();
    ActivateStartButton();
}

void MarathonPopUI::ActivateStartButton() {
    OkButton->SetActive(false);
    GameStartButton->SetActive(true);
    auto* start = GameStartButton->GetComponent<engine::Button>();
    if (!start) return;
    // This runs at every press of ready. Without the removal, listeners would pile up and one
    // press of start would make the offer several times.
    start->RemoveAllListeners();
    // A local copy lets the listener hold the offer alone, without capturing the popup.
    engine::Ref<AdWatchMarathon> offer = adWatchMarathon;
    start->AddListener([offer] {
        if (offer) offer->UserOptToWatchAd();
    });
}

void MarathonPopUI::DesActivateStartButton() {
    OkButton->SetActive(true);
    GameStartButton->SetActive(false);
}

void MarathonPopUI::NotReadyPopupFonction() {
    if (!TogglePanel(NotReadyPopOn, *NotReadyPop, 14)) return;
    LanguageManager& language = LanguageManager::LoadInstance();
    NotReadyText->font = language.FontChangeFonction();
    NotReadyText->text = language.NotReady();
}

void MarathonPopUI::AfterAdMarathonStart() {
    // The settings must be drawn before GoGameScene, which tests the marathon mode and then
    // requests the board scene.
    MarathonDifficultySetting(VariableManager::LoadInstance().NowChapter());
    chooseStageManager->GoGameScene();
}

void MarathonPopUI::MarathonDifficultySetting(int chapter) { MarathonManager::LoadInstance().RandomSetting(chapter); }

}  // namespace sandtown
