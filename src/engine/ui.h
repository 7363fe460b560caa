// The interface elements: components that hold what the screens read and write, and that the
// renderer draws. They carry state only; drawing belongs to the backend.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

// A picture by name; the backend looks the name up among the images it has made.
struct Sprite {
    std::string name;

    bool Empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// A font asset. The backend resolves `pattern` to a font file when it first draws with it.
struct Font {
    std::string resourceName;
    std::string pattern;
};
using FontRef = std::shared_ptr<const Font>;

// What can be drawn and can catch taps.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether taps stop at this element (and go to the button on it or above it).
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
    enum class Fill { None, Horizontal, Vertical, Radial };

    Sprite sprite;
    Fill fill = Fill::None;
    // The drawn share of the picture, 0 to 1, along `fill`.
    float fillAmount = 1.0f;
};

class Text : public Graphic {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
    enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

    Text() { raycastTarget = false; }

    std::string text;
    FontRef font;
    int fontSize = 40;
    Align alignment = Align::Centre;
    // Long lines wrap at the rectangle's width; "\n" always breaks a line.
    bool wrap = true;
    // A text too big for its rectangle is drawn smaller, down to this share of its size.
    float shrinkToFit = 0.6f;
};

class Button : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
    using Handler = std::function<void()>;

    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    // Runs every handler in the order added; a failing handler does not stop the others.
    void Click();

    bool interactable = true;
    // Game time of the last click, for the pressed look.
    double lastClickTime = -1.0;

private:
    std::vector<Handler> handlers_;
};

class Slider : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }
    using Handler = std::function<void(float)>;

    float Value() const { return value_; }
    // Clamps to [minValue, maxValue]; the handlers run when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    // Handlers of the pointer going down on the slider, before it moves the value.
    void AddPressListener(std::function<void()> handler) { pressHandlers_.push_back(std::move(handler)); }
    void Press();

    float minValue = 0.0f;
    float maxValue = 1.0f;
    // Left to right, or top to bottom (a scroll bar).
    bool vertical = false;
    // An image filled to the slider's share of its range, as the slider's visible bar.
    Ref<Image> fillRect;
    // A child of the slider moved along its track to the slider's share of its range.
    Ref<Object> handleRect;

private:
    float value_ = 0.0f;
    std::vector<Handler> handlers_;
    std::vector<std::function<void()>> pressHandlers_;
};

// Its object's children are drawn, and catch taps, only inside the object's own rectangle.
class RectMask : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask>(*this); }
};

// A window onto `content`, a child taller than it: as a mask, only the part inside the window
// is drawn and catches taps. The position moves the content; a drag on the window scrolls it.
class ScrollView : public RectMask {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollView>(*this); }
    using Handler = std::function<void(Vec2)>;

    // 1 at the top of the content, 0 at the bottom.
    float VerticalNormalizedPosition() const { return verticalNormalizedPosition_; }
    // Clamps to [0, 1]; the handlers get the new position (x always 0) when it changes.
    void SetVerticalNormalizedPosition(float position);
    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    // Scrolls by a drag of `pixels` (downwards positive, as the pointer moves).
    void Drag(float pixels);

    Ref<Object> content;

private:
    float Overflow() const;

    float verticalNormalizedPosition_ = 1.0f;
    std::vector<Handler> handlers_;
};

class Dropdown : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Dropdown>(*this); }
    using Handler = std::function<void(int)>;

    int Value() const { return value_; }
    // The handlers run when the selected index changes.
    void SetValue(int index);
    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }

    std::vector<std::string> options;

private:
    int value_ = 0;
    std::vector<Handler> handlers_;
};

// A timed change of an object's look, as data: its opacity, an offset, a scale around its
// centre, blinking. Each part runs from its first value to its second over the duration.
struct AnimationClip {
    float duration = 0.5f;
    bool loop = false;
    std::optional<std::pair<float, float>> alpha;
    std::optional<std::pair<Vec2, Vec2>> offset;  // canvas pixels, y down
    std::optional<std::pair<float, float>> scale;
    float blinkPeriod = 0.0f;                     // above 0: hidden for every other half period

    static AnimationClip Fade(float from, float to, float seconds);
    static AnimationClip Slide(Vec2 from, Vec2 to, float seconds);
    static AnimationClip Pulse(float from, float to, float seconds);
    static AnimationClip Blink(float period, float seconds);
};

// How an animator changes its object (and everything below it) at a moment.
struct AnimatedLook {
    float alpha = 1.0f;
    Vec2 offset;
    float scale = 1.0f;
    bool hidden = false;
};

// Triggers and bool parameters, as the screens set them. The clips bound to them are data
// that only the renderer plays: the game sets parameters and never reads the look.
class Animator : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Animator>(*this); }
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    // The triggers fired so far, oldest first (what the renderer and tests look at).
    const std::vector<std::string>& Triggers() const { return triggers_; }

    // A trigger's clip plays from the moment it fires and then holds its last state; a bool's
    // clips play while the bool is true (or false); the entry clip plays each time the object
    // is shown.
    std::map<std::string, AnimationClip, std::less<>> triggerClips;
    std::map<std::string, AnimationClip, std::less<>> boolClips;
    std::map<std::string, AnimationClip, std::less<>> boolOffClips;  // while the bool is false
    std::optional<AnimationClip> entryClip;

    AnimatedLook LookAt(double now) const;

private:
    std::map<std::string, bool, std::less<>> bools_;
    std::vector<std::string> triggers_;
    double lastTriggerTime_ = -1.0;
};

// A puff of particles. The game sets the start colours (each particle picks a random colour
// between the two) and plays it; the renderer draws it.
class ParticleSystem : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }
    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    double PlayStartTime() const { return playStart_; }

    Color startColorMin = Color::White();
    Color startColorMax = Color::White();
    int particleCount = 12;
    float lifetime = 0.8f;
    bool playOnAwake = true;

protected:
    void Start() override {
        if (playOnAwake) Play();
    }

private:
    bool playing_ = false;
    double playStart_ = 0.0;
};

}  // namespace engine
