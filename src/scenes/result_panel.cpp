#include "scenes/result_panel.h"

#include <string>

#include "board/play/marathon_manager.h"
#include "board/play/plus_button_manager.h"
#include "board/play/result_ui_manager.h"
#include "board/play/reward_manager.h"
#include "engine/ui.h"
#include "foundation/scene_manage.h"
#include "scenes/ui_builders.h"

namespace sandtown {

using namespace layout;

namespace {

// Where each of the panel's 21 texts sits, and its size.
struct TextPlace {
    Rect rect;
    int size;
    engine::Text::Align align;
};

constexpr engine::Text::Align L = engine::Text::Align::Left;
constexpr engine::Text::Align C = engine::Text::Align::Centre;
constexpr engine::Text::Align R = engine::Text::Align::Right;

constexpr TextPlace kPlaces[ResultUIManager::kTexts] = {
    {{180, 30, 600, 110}, 64, C},   // 0 title, between the crown or padlock and its mirror place
    {{40, 140, 880, 70}, 42, C},    // 1 the stage
    {{60, 240, 400, 70}, 40, L},    // 2 reward label
    {{460, 240, 200, 70}, 40, R},   // 3 base reward
    {{680, 240, 220, 70}, 40, R},   // 4 grade, or houses built
    {{60, 320, 400, 70}, 40, L},    // 5 boost label
    {{460, 320, 200, 70}, 40, R},   // 6 boost factor
    {{60, 400, 400, 70}, 40, L},    // 7 grade label, or areas
    {{460, 400, 200, 70}, 40, R},   // 8 grade factor, or the area reached
    {{60, 490, 420, 90}, 52, L},    // 9 total label
    {{480, 490, 420, 90}, 60, R},   // 10 total reward
    {{60, 600, 420, 60}, 36, L},    // 11 entrance fatigue label
    {{480, 600, 200, 60}, 36, R},   // 12 entrance fatigue
    {{60, 665, 420, 60}, 36, L},    // 13 monsters label
    {{480, 665, 200, 60}, 36, R},   // 14 monsters found
    {{60, 730, 420, 60}, 36, L},    // 15 spent fatigue label
    {{480, 730, 200, 60}, 36, R},   // 16 spent fatigue
    {{620, 915, 300, 60}, 36, L},   // 17 the character's fatigue
    {{290, 830, 630, 70}, 48, L},   // 18 the character's name
    {{290, 915, 320, 60}, 40, L},   // 19 level
    {{860, 990, 80, 60}, 36, R},    // 20 experience
};

void GoTo(const std::string& scene) { SceneManage::LoadInstance().Enumchange(scene); }

}  // namespace

void BuildResultPanel(engine::World&, Object& canvas, RewardManager& reward, PlusButtonManager& info) {
    // The end effects over the board, under the panel.
    Object& ending = Picture(canvas, "EndingParticle", {190, 560, 700, 700}, "AwakenEffect").Owner();
    ending.AddComponent<engine::Animator>().entryClip = engine::AnimationClip::Pulse(0.9f, 1.1f, 0.7f);
    reward.EndingParticle = &ending;
    Object& phase = Picture(canvas, "PhaseParticle", {240, 610, 600, 600}, "Spark").Owner();
    phase.AddComponent<engine::Animator>().entryClip = engine::AnimationClip::Fade(0.0f, 1.0f, 0.5f);
    reward.PhaseParticle = &phase;
    Object& fail = Picture(canvas, "FailParticle", {40, 460, 1000, 1000}, "LightningRed").Owner();
    fail.AddComponent<engine::Animator>().entryClip = engine::AnimationClip::Fade(1.0f, 0.3f, 1.0f);
    reward.failparticle = &fail;

    Object& panel = Picture(canvas, "Pop", {60, 200, 960, 1480}, "Panel").Owner();
    panel.GetComponent<engine::Image>()->raycastTarget = true;
    panel.localPosition = {0.0f, ResultMoving::kUp};
    auto& results = panel.AddComponent<ResultUIManager>();
    results.rewardManager = &reward;
    for (int k = 0; k < ResultUIManager::kTexts; ++k)
        results.texts[k] = &Label(panel, "Text" + std::to_string(k), kPlaces[k].rect, "", kPlaces[k].size, colour::kInk,
                                  kPlaces[k].align);
    results.texts[0]->wrap = false;  // one line, drawn smaller where a language runs long
    results.particles[0] = &Picture(panel, "Success", {40, 20, 130, 130}, "Crown").Owner();
    results.particles[1] = &Picture(panel, "Failure", {40, 20, 130, 130}, "Lock").Owner();
    results.CharacterImg = &Picture(panel, "Character", {40, 820, 220, 330}, "Character0");
    results.plusButtonManager = &info;
    Picture(panel, "FatigueIcon", {560, 915, 60, 60}, "IconFatigue");
    Object& bar = Picture(panel, "ExpBarBack", {290, 1000, 560, 50}, "BarBack").Owner();
    results.expbar = &Picture(bar, "ExpBar", {0, 0, 560, 50}, "BarFill");
    results.expbar->fill = engine::Image::Fill::Horizontal;
    const char* boosts[3] = {"IconWizard", "IconAd", "IconCapitalism"};
    for (int i = 0; i < 3; ++i)
        results.Buffs[i] = &Picture(panel, std::string("Boost") + std::to_string(i), {290.0f + 120.0f * i, 1080, 100, 100}, boosts[i]).Owner();

    // Out of a marathon every way leads to the start page, which ends it.
    const std::string back = MarathonManager::MarathonMode ? "StartingScene" : "ChooseStagerScene";
    Picture(Tappable(panel, "Villages", {120, 1250, 340, 150}, "ButtonBlue", [back] { GoTo(back); }).Owner(), "Icon",
            {120, 25, 100, 100}, "IconArrowLeft");
    Picture(Tappable(panel, "Home", {500, 1250, 340, 150}, "ButtonGreen", [] { GoTo("StartingScene"); }).Owner(), "Icon",
            {120, 25, 100, 100}, "IconHouse");

    // The arrows slide the panel down to show the board, and back up.
    auto& slide = panel.AddComponent<ResultMoving>();
    slide.MyRect = &panel;
    engine::Ref<ResultMoving> sliding = &slide;
    engine::Button& down = Tappable(panel, "SlideDown", {420, -60, 120, 110}, "ButtonRound", [sliding] { sliding->SetGoing(1); });
    Picture(down.Owner(), "Icon", {20, 15, 80, 80}, "IconArrowDown");
    engine::Button& up = Tappable(panel, "SlideUp", {420, -60, 120, 110}, "ButtonRound", [sliding] { sliding->SetGoing(0); });
    Picture(up.Owner(), "Icon", {20, 15, 80, 80}, "IconArrowUp");
    up.Owner().SetActive(false);
    slide.GoingDownButton = &down.Owner();
    slide.GoingUpButton = &up.Owner();
    reward.Pop = &panel;
}

}  // namespace sandtown
