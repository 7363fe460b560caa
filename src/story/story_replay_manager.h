// The story list of the options menu: every story already started, to be seen again.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class StoryReplayManager : public engine::Component {
public:
    static constexpr int kEntries = 15;  // main stories 1 to 9, then character stories 1 to 6

    std::array<engine::Ref<engine::Object>, kEntries> LockButtons;  // shown: the entry is locked
    engine::Ref<engine::Text> title;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Slider> slider;
    std::array<engine::Ref<engine::Text>, kEntries> ButtonTexts;

    // Unlocks the entries of the stories already started.
    void OpenButtons();
    // The title and the labels in the current language.
    void TextChange();
    // The scroll view moved: the slider follows.
    void TrySlider(engine::Vec2 value);
    // The slider moved: the scroll view follows.
    void TrySliderReverse();

protected:
    void Start() override;
};

}  // namespace sandtown
