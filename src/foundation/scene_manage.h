// Scene changes behind curtains: a closing curtain with a sound, the load a second later, and
// an opening curtain when the new scene starts. A change to the scene already shown reloads
// it at once, without a curtain.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "foundation/run_state.h"
#include "foundation/scene_singleton.h"

namespace sandtown {

class SceneManage : public engine::Component, public SceneSingleton<SceneManage> {
public:
    static constexpr const char* kObjectName = "SceneManage";

    // The scenes reached through Enumchange; a value's name is its scene's name.
    enum class ESceneName {
        CompanyLogo,
        StartingScene,
        StatScene,
        ChooseChapterScene,
        ChooseStagerScene,
        ShopScene,
        Chapter1Scene,
        Chapter2Scene,
        Chapter3Scene,
        Chapter4Scene,
        Chapter5Scene,
        Chapter6Scene,
        FirstLanguageScene,
        CreditScene,
    };
    static std::string_view NameOf(ESceneName scene);
    static std::optional<ESceneName> FromName(std::string_view name);

    std::string currentScene;
    engine::Ref<engine::Object> CuttonUp;    // the opening curtain
    engine::Ref<engine::Object> CuttonDown;  // the closing curtain
    bool iscuttondown = true;
    ESceneName state = ESceneName::CompanyLogo;
    // Set by a same-scene reload, so that the reloaded scene opens without a curtain.
    static inline bool& RestartGame = runState.restartGame;

    // Changes to the scene of that name. A name that is not one of ESceneName's is logged
    // and changes nothing.
    void Enumchange(std::string_view enumname);
    // Loads the scene at position i of the scene list at once, without curtain or sound.
    void GoScene(int i);

protected:
    void Start() override;
};

}  // namespace sandtown
