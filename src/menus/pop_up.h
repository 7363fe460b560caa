// A small popup that can also show the board's cover grid again and set its own label.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class PopUp : public engine::Component {
public:
    engine::Ref<engine::Object> Pop;
    engine::Ref<engine::Object> SandGrid;
    engine::Ref<engine::Text> endingText;

    void PauseClicker();
    void SandGridActive();
    void Letters(std::string_view a);

protected:
    void Start() override { Pop->SetActive(false); }

private:
    bool open_ = false;
};

}  // namespace sandtown
