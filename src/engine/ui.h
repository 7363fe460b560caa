// The interface elements: components that hold what the screens read and write, and that the
// renderer draws. They carry state only; drawing belongs to the backend.
#pragma once

#include <functional>
#include <map>
#include <memory>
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
    enum class Fill { None, Horizontal, Vertical, Radial };

    Sprite sprite;
    Fill fill = Fill::None;
    // The drawn share of the picture, 0 to 1, along `fill`.
    float fillAmount = 1.0f;
};

class Text : public Graphic {
public:
    enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

    Text() { raycastTarget = false; }

    std::string text;
    FontRef font;
    int fontSize = 40;
    Align alignment = Align::Centre;
    // Long lines wrap at the rectangle's width; "\n" always breaks a line.
    bool wrap = true;
};

class Button : public Component {
public:
    using Handler = std::function<void()>;

    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    std::size_t ListenerCount() const { return handlers_.size(); }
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
    using Handler = std::function<void(float)>;

    float Value() const { return value_; }
    // Clamps to [minValue, maxValue]; the handlers run when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }

    float minValue = 0.0f;
    float maxValue = 1.0f;

private:
    float value_ = 0.0f;
    std::vector<Handler> handlers_;
};

class ScrollView : public Component {
public:
    // 1 at the top of the content, 0 at the bottom.
    float verticalNormalizedPosition = 1.0f;
};

class Dropdown : public Component {
public:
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

// Triggers and bool parameters, as the screens set them. Timed clips are attached as data
// and played by the renderer; the game only ever sets parameters.
class Animator : public Component {
public:
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    // The triggers fired so far, oldest first (what the renderer and tests look at).
    const std::vector<std::string>& Triggers() const { return triggers_; }
    double LastTriggerTime() const { return lastTriggerTime_; }

private:
    std::map<std::string, bool, std::less<>> bools_;
    std::vector<std::string> triggers_;
    double lastTriggerTime_ = -1.0;
};

// A puff of particles. The game sets the start colours (each particle picks a random colour
// between the two) and plays it; the renderer draws it.
class ParticleSystem : public Component {
public:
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
