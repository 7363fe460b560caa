/*
 * Carries out a scene change in two halves that run in different scenes. Enumchange shows the
 * closing curtain and schedules the load; Start, run by the new scene's own SceneManage, shows the
 * opening one. A reload of the same scene skips both, and RestartGame can tell the reloaded scene
 * so because it lives in runState, not in the component.
 */
#include "foundation/scene_manage.h"

#include <array>

#include "engine/log.h"
#include "engine/world.h"
#include "foundation/sound_manager.h"

namespace sandtown {
namespace {

// Must stay in ESceneName's order, since NameOf indexes it by the enum value and FromName casts
// the index back: ShopScene is 5 in both.
constexpr std::array<std::string_view, 14> kNames{
    "CompanyLogo",   "StartingScene", "StatScene",     "ChooseChapterScene", "ChooseStagerScene",
    "ShopScene",     "Chapter1Scene", "Chapter2Scene", "Chapter3Scene",      "Chapter4Scene",
    "Chapter5Scene", "Chapter6Scene", "FirstLanguageScene", "CreditScene"};

constexpr float kCurtainSeconds = 1.0f;
constexpr float kOpeningSeconds = 0.767f;

}  // namespace

std::string_view SceneManage::NameOf(ESceneName scene) { return kNames[static_cast<std::size_t>(scene)]; }

std::optional<SceneManage::ESceneName> SceneManage::FromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ESceneName>(i);
    return std::nullopt;
}

void SceneManage::Enumchange(std::string_view enumname) {
    engine::World& world = GetWorld();
    currentScene = world.ActiveSceneName();
    // Compared before the name lookup, so a scene that ESceneName lacks can still reload itself.
    if (enumname == currentScene) {
        RestartGame = true;
        world.LoadScene(currentScene);
        return;
    }
    const std::optional<ESceneName> target = FromName(enumname);
    if (!target) {
        engine::Log::Error("no scene change to \"" + std::string(enumname) + "\": it is not a scene of the game's menus");
        return;
    }
    if (currentScene != "CompanyLogo") PlayEffect(7);
    state = *target;
    CuttonDown->SetActive(true);
    PlayEffect(11);
    // The target is read from state when the timer fires, not when the change is asked for.
    Invoke("LoadState", kCurtainSeconds, [this] { GetWorld().LoadScene(NameOf(state)); });
}

void SceneManage::GoScene(int i) { GetWorld().LoadScene(i); }

void SceneManage::Start() {
    if (!CuttonUp) return;
    CuttonUp->SetActive(false);
    if (CuttonDown) CuttonDown->SetActive(false);
    if (RestartGame) {
        // Cleared here, or the next ordinary change would open without its curtain too.
        RestartGame = false;
        return;
    }
    if (GetWorld().ActiveSceneName() != "CompanyLogo" && iscuttondown) {
        CuttonUp->SetActive(true);
        PlayEffect(11);
        iscuttondown = false;
        Invoke("HideCuttonUp", kOpeningSeconds, [this] { CuttonUp->SetActive(false); });
    }
}

}  // namespace sandtown
