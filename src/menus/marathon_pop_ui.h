// The marathon entry popup of the stage screen: the chapter's marathon rules, its fixed
// character and the best score; ready, then start, which shows the marathon's rewarded video,
// whose reward enters the marathon. Also the small "not ready" popup.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace sandtown {

class AdWatchMarathon;
class ChooseStageManager;

class MarathonPopUI : public engine::Component {
public:
    // 0 rule title, 1 streams, 2 monsters, 3 stream length, 4 construction scale, 5 rangers,
    // 6 character name, 7 marathon subtitle, 8 label of the ready or start button.
    std::array<engine::Ref<engine::Text>, 9> texts;
    engine::Ref<engine::Text> Ranking;
    engine::Ref<engine::Text> MyRanking;
    engine::Ref<engine::Image> CharacterImg;
    engine::Ref<ChooseStageManager> chooseStageManager;
    engine::Ref<engine::Object> MarathonPop;
    bool PopOn = false;
    engine::Ref<engine::Object> OkButtonParticle;
    std::string ManaNumber, MonsterNumeber, ManaLength, ConScale, RangerCount, CharacterName, MarathonExp, GameStart;
    engine::Ref<engine::Object> OkButton;
    engine::Ref<engine::Object> GameStartButton;
    engine::Ref<AdWatchMarathon> adWatchMarathon;
    bool NotReadyPopOn = false;
    engine::Ref<engine::Object> NotReadyPop;
    engine::Ref<engine::Text> NotReadyText;

    // Button handlers.
    void MarathonPopupFonction();
    void OkButtonFunction();
    void NotReadyPopupFonction();
    // The marathon video's reward, handed over on the frame after the video paid it.
    void AfterAdMarathonStart();

    void StartMarathonPop();
    void TextSetting();
    std::string checkmyranking() const;
    void ActivateStartButton();
    void DesActivateStartButton();
    void MarathonDifficultySetting(int chapter);

protected:
    void Start() override;
};

}  // namespace sandtown
