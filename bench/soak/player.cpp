#include "soak/player.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/generation/mana_manager.h"
#include "board/play/each_sand_block.h"
#include "board/play/player_manager.h"
#include "board/play/result_ui_manager.h"
#include "board/play/sand_script.h"
#include "soak/screen.h"

namespace soak {
namespace {

bool Is(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}
bool Starts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

// The ways out of a screen or a popup; the longer a player stays, the likelier one is taken.
int Leaving(const std::string& name, int boredom) {
    if (Is(name, {"BackButton", "Back", "Close", "CloseButton", "EndButton", "NoButton"})) return 1 + boredom;
    return -1;
}

// Brains: a weight for each button in sight (0: never tapped), by the scene on show.
int OnStartPage(const std::string& name, int boredom, bool tired) {
    if (tired && Is(name, {"StatsButton", "ShopButton"})) return 40;
    if (name == "GameButton") return 40;
    if (Is(name, {"StatsButton", "ShopButton", "OptionsButton"})) return 3;
    if (Is(name, {"Stories", "Entry0", "Entry1", "Entry2", "Entry3", "PageRight"})) return 4;
    if (Starts(name, "Language")) return 1;
    if (const int leave = Leaving(name, boredom); leave >= 0) return 2 + leave;
    return 1;
}
int OnChoiceScreens(const std::string& name, int boredom, bool tired) {
    if (tired) boredom += 100;
    if (Is(name, {"GameStartButton", "MarathonButton", "GoStages", "OkButton", "Use"})) return 30;
    // Players move on to the newest villages and regions they have opened.
    if (Starts(name, "Stage")) return name == "Stage9" ? 2 : 2 + std::atoi(name.c_str() + 5);
    if (Starts(name, "Chapter")) return 4 * std::atoi(name.c_str() + 7);
    if (Starts(name, "Tile")) return 3;
    if (name == "NotReadyPop") return 10;
    if (const int leave = Leaving(name, std::max(0, boredom - 20)); leave >= 0) return leave;
    return 1;
}
int InStories(const std::string& name, int boredom, bool) {
    if (Is(name, {"ContinueButton", "DialogButton", "YesButton"})) return 40;
    // Stories are read through, though now and then a player leaves one on its way.
    if (name == "SkipButton") return boredom >= 5 ? 1 : 0;
    if (Is(name, {"RangersButton", "ConstructorsButton"})) return 20;
    if (const int leave = Leaving(name, 0); leave >= 0) return leave;
    return 3;
}
// The stats screen and the shop: a tired player looks for a refill there, by manastones or by
// a video.
int InMenus(const std::string& name, int boredom, bool tired) {
    if (tired && Is(name, {"RefillButton", "PayButton", "AdButton", "Confirm"})) return 40;
    if (tired && Is(name, {"ItemTab", "Slot1", "Slot2"})) return 10;
    if (const int leave = Leaving(name, boredom); leave >= 0) return leave;
    return 4;
}
// Over a board: its pause screen, info panel and result panel.
int OverABoard(const std::string& name, int boredom, bool) {
    if (Is(name, {"Villages", "Home"})) return 10;
    if (Is(name, {"PauseButton", "InfoButton", "MemoButton", "GoHome"})) return 0;
    if (const int leave = Leaving(name, boredom); leave >= 0) return 3 + leave;
    return 1;
}

Player::Brain BrainFor(const std::string& scene) {
    if (scene == "StartingScene") return OnStartPage;
    if (scene == "ChooseChapterScene" || scene == "ChooseStagerScene") return OnChoiceScreens;
    if (Starts(scene, "Tutorial") || Starts(scene, "Story") || Starts(scene, "CharacterStory")) return InStories;
    return InMenus;
}

bool IsBoard(const std::string& scene) { return Starts(scene, "Chapter") && scene != "ChooseChapterScene"; }

bool ResultPanelShown(const engine::World& world) {
    const auto* panel = world.FindObjectOfType<sandtown::ResultUIManager>();
    return panel && panel->Owner().ActiveInHierarchy();
}

}  // namespace

int Player::Act() {
    if (world_.ActiveSceneName() != scene_) {
        // A stage is played when its board is left from the result panel.
        if (IsBoard(scene_) && resultShown_) {
            ++stagesEnded_;
            ++progress_;
        }
        scene_ = world_.ActiveSceneName();
        boredom_ = 0;
        hiddenCovers_ = -1;
        refusedStarts_ = 0;
        if (IsBoard(scene_)) {
            tired_ = false;
            skill_ = Frames(60, 100);
        }
    }
    // A stand-in video plays to its end, but now and then the player closes it early.
    if (engine::Object* video = world_.FindObject("RewardedVideo/Close"); video && video->ActiveInHierarchy()) {
        if (Chance(97)) return 30;
        Tap(*video);
        return 10;
    }
    resultShown_ = IsBoard(scene_) && ResultPanelShown(world_);
    if (IsBoard(scene_)) return ActOnBoard();
    return TapWeighed(BrainFor(scene_));
}

void Player::Tap(const engine::Object& object) {
    const auto start = std::chrono::steady_clock::now();
    TapCentre(world_, object);
    tapTime_ += std::chrono::steady_clock::now() - start;
}

int Player::TapWeighed(Brain weigh) {
    std::vector<VisibleButton> buttons = VisibleButtons(world_);
    std::vector<int> weights;
    for (const VisibleButton& button : buttons) weights.push_back(weigh(button.name, boredom_, tired_));
    if (buttons.empty() || std::all_of(weights.begin(), weights.end(), [](int w) { return w <= 0; }))
        return Frames(10, 30);
    const VisibleButton& chosen = buttons[std::discrete_distribution<int>(weights.begin(), weights.end())(random_)];
    // Paid for, or a video chosen: the player goes back to try again.
    if (Is(chosen.name, {"PayButton", "Confirm"})) tired_ = false;
    // A start refused again and again: the character is too tired to go on.
    if (chosen.path == "Canvas/BuffScreen/Panel/GameStartButton" && ++refusedStarts_ >= 3) tired_ = true;
    Tap(*chosen.object);
    ++boredom_;
    return Frames(5, 40);
}

int Player::ActOnBoard() {
    auto* board = world_.FindObjectOfType<sandtown::SandScript>();
    auto* crews = world_.FindObjectOfType<sandtown::PlayerManager>();
    auto* cells = world_.FindObjectOfType<sandtown::ManaManager>();
    if (!board || !crews || !cells) return 10;
    std::vector<engine::Object*> hidden, houses, streams;
    for (std::size_t n = 0; n < board->Sands.size(); ++n) {
        engine::Object* sand = board->Sands[n].Get();
        if (!sand) continue;
        auto* cover = sand->GetComponent<sandtown::EachSandBlock>();
        if (!cover || !cover->Unknown || !sand->ActiveInHierarchy()) continue;
        hidden.push_back(sand);
        const engine::Object* cell = n < cells->Pixels.size() ? cells->Pixels[n].Get() : nullptr;
        if (cell && cell->CompareTag("House")) houses.push_back(sand);
        if (cell && cell->CompareTag("ManaStream")) streams.push_back(sand);
    }
    if (hiddenCovers_ >= 0 && static_cast<int>(hidden.size()) < hiddenCovers_) ++progress_;
    // A new area: the player tires, so that a marathon, which goes on while the town stands,
    // comes to its end too.
    if (hiddenCovers_ >= 0 && static_cast<int>(hidden.size()) > hiddenCovers_) skill_ = std::max(0, skill_ - 10);
    hiddenCovers_ = static_cast<int>(hidden.size());
    // A skilled player reads the board's numbers right: builds on houses, probes streams.
    const bool reads = Chance(skill_);
    const bool probe = reads ? !streams.empty() && Chance(15) : Chance(25);
    const std::vector<engine::Object*>& choices = !reads ? hidden : probe ? streams : houses.empty() ? hidden : houses;
    engine::Object* target =
        choices.empty() ? nullptr : choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)];
    // A popup or a panel over the board: it takes the tap.
    if (!target || world_.HitTest(target->WorldRect().Centre()) != target || Chance(3)) return TapWeighed(OverABoard);
    if (Chance(2)) {
        for (const VisibleButton& button : VisibleButtons(world_))
            if (Is(button.name, {"PauseButton", "InfoButton"}) && Chance(50)) Tap(*button.object);
        return Frames(5, 20);
    }
    Tap(*target);
    engine::Object* crew = probe ? crews->RangersButton.Get() : crews->ConstructorsButton.Get();
    if (crew && crew->ActiveInHierarchy()) Tap(*crew);
    return Frames(1, 20);
}

}  // namespace soak
