// A strip of three pages that slides one page left or right, with two small bounces where it
// lands, while a click blocker and three fake pictures cover it.
#pragma once

#include <array>
#include <optional>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace sandtown {

class MovingObject : public engine::Component {
public:
    // The strip's resting places, as its local horizontal position.
    static constexpr float kPagePositions[3] = {900.0f, 0.0f, -900.0f};

    int nowPage = 0;  // 0, 1 or 2
    bool GoingRight = false, GoingLeft = false;
    float instant = 0.0f;  // the step size of the running stage; 0 between stages
    engine::Ref<engine::Object> PreventClick;
    std::array<engine::Ref<engine::Object>, 3> FakeImages;
    engine::Ref<engine::Object> MyRect;
    bool First = false, Second = false, Third = false, Fourth = false, Fifth = false;
    bool EffectOver = false;
    // The strip's local units in one unit of a move; the marks and resting places above are
    // in local units whatever the scene makes of them.
    float localUnitsPerMove = 1.0f;

    // The next-page and previous-page buttons.
    void SetGoingRight();
    void SetGoingLeft();

protected:
    void Start() override;
    void Update() override;

private:
    // Where a slide aims, the marks of its overshoot and rebound, and the page it ends on.
    struct Slide {
        float target, overshoot, rebound;
        int page;
    };
    static std::optional<Slide> RightSlideFrom(int page);
    static std::optional<Slide> LeftSlideFrom(int page);

    void Begin(bool& going);
    // One frame of a slide travelling in `direction` (-1 right, +1 left).
    void Step(const std::optional<Slide>& slide, float direction, bool& going);
    void RunStages(const Slide& slide, float direction);
    float NextStep();
    void Move(float amount);
    void PutAt(float x);
    void EndStage(bool& stage, bool* next);
    void ShowCovers(bool shown);
};

}  // namespace sandtown
