#include "board/play/moving_object.h"

#include <algorithm>

namespace sandtown {
namespace {

// Whether x is still short of `mark` for a strip travelling in `direction` (-1 or +1).
bool ShortOf(float x, float mark, float direction) { return direction < 0.0f ? x > mark : x < mark; }

}  // namespace

std::optional<MovingObject::Slide> MovingObject::RightSlideFrom(int page) {
    switch (page) {
        case 0: return Slide{0.0f, -2.0f, 1.0f, 1};
        case 1: return Slide{-900.0f, -902.0f, -899.0f, 2};
        default: return std::nullopt;
    }
}

std::optional<MovingObject::Slide> MovingObject::LeftSlideFrom(int page) {
    switch (page) {
        case 2: return Slide{0.0f, 2.0f, -1.0f, 1};
        case 1: return Slide{900.0f, 902.0f, 899.0f, 0};
        default: return std::nullopt;
    }
}

void MovingObject::Start() {
    if (PreventClick && PreventClick->ActiveSelf()) PreventClick->SetActive(false);
    ShowCovers(false);
}

void MovingObject::SetGoingRight() { Begin(GoingRight); }

void MovingObject::SetGoingLeft() { Begin(GoingLeft); }

void MovingObject::Begin(bool& going) {
    PreventClick->SetActive(true);
    EffectOver = false;
    going = true;
    First = true;
    ShowCovers(true);
}

void MovingObject::Update() {
    if (GoingRight) Step(RightSlideFrom(nowPage), -1.0f, GoingRight);
    if (GoingLeft) Step(LeftSlideFrom(nowPage), +1.0f, GoingLeft);
}

// Without a neighbouring page there is nowhere to go: the slide stays pending under its
// blocker, which is why the scenes offer only the buttons that have a page to go to.
void MovingObject::Step(const std::optional<Slide>& slide, float direction, bool& going) {
    if (!slide) return;
    if (!EffectOver) {
        RunStages(*slide, direction);
        return;
    }
    going = false;
    PreventClick->SetActive(false);
    nowPage = slide->page;
    ShowCovers(false);
}

// The stages run in order, each one whose flag is set, so a stage that ends hands over to
// the next within the same frame: the frame that lands the strip on its target also makes
// the first step of the overshoot.
void MovingObject::RunStages(const Slide& slide, float direction) {
    const float& x = MyRect->localPosition.x;
    if (First) {
        if (ShortOf(x, slide.target, direction)) {
            Move(direction * NextStep());
        } else {
            PutAt(slide.target);
            EndStage(First, &Second);
        }
    }
    if (Second) {
        // A slowing overshoot past the target.
        if (ShortOf(x, slide.overshoot, direction))
            Move(direction * (2.0f - NextStep()));
        else
            EndStage(Second, &Third);
    }
    if (Third) {
        if (ShortOf(x, slide.target, -direction)) {
            Move(-direction * NextStep());
        } else {
            PutAt(slide.target);
            EndStage(Third, &Fourth);
        }
    }
    if (Fourth) {
        // A slowing rebound past the target, the other way.
        if (ShortOf(x, slide.rebound, -direction))
            Move(-direction * (2.0f - NextStep()));
        else
            EndStage(Fourth, &Fifth);
    }
    if (Fifth) {
        if (ShortOf(x, slide.target, direction)) {
            Move(direction * NextStep());
        } else {
            PutAt(slide.target);
            EndStage(Fifth, nullptr);
            EffectOver = true;
        }
    }
}

float MovingObject::NextStep() {
    instant += 0.1f;
    return std::min(instant, 2.0f);
}

void MovingObject::Move(float amount) { MyRect->localPosition.x += amount * localUnitsPerMove; }

void MovingObject::PutAt(float x) { MyRect->localPosition = {x, 0.0f}; }

void MovingObject::EndStage(bool& stage, bool* next) {
    stage = false;
    instant = 0.0f;
    if (next) *next = true;
}

void MovingObject::ShowCovers(bool shown) {
    for (const engine::Ref<engine::Object>& fake : FakeImages)
        if (fake) fake->SetActive(shown);
}

}  // namespace sandtown
