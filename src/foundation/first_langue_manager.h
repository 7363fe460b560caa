// The first-run language choice.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class FirstLangueManager : public engine::Component {
public:
    std::array<engine::Ref<engine::Image>, 4> LanguageButtons;  // by language index
    engine::Ref<engine::Object> ChooseLanguageObj;
    engine::Ref<engine::Object> GameStartObj;
    engine::Ref<engine::Text> GameStartText;
    engine::Ref<engine::Text> langue;

    // The language button of language i (0 Korean, 1 English, 2 French, 3 Japanese).
    void ChangeLanguageButton(int i);

protected:
    void Start() override;

private:
    void ClearButtons();
};

}  // namespace sandtown
