/*
 * Adds interface elements as children of a given object, sets their rect and components, and hands
 * back references to those components so that the caller can go on adjusting them. The helpers
 * build on each other: a tappable element is a picture that also takes input, and a number button
 * is a tappable one with an icon and a label inside.
 */
#include "scenes/ui_builders.h"

namespace sandtown::layout {

engine::Image& Picture(engine::Object& parent, std::string name, engine::Rect rect, const std::string& picture,
                       engine::Color color) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.rect = rect;
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = {picture};
    image.color = color;
    // Plain pictures let taps through, so an icon or frame laid over a button does not take its
    // touches.
    image.raycastTarget = false;
    return image;
}

engine::Text& Label(engine::Object& parent, std::string name, engine::Rect rect, std::string text, int fontSize,
                    engine::Color color, engine::Text::Align align) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.rect = rect;
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    return label;
}

engine::Button& Tappable(engine::Object& parent, std::string name, engine::Rect rect, const std::string& picture,
                         std::function<void()> onClick) {
    engine::Image& image = Picture(parent, std::move(name), rect, picture);
    // Picture has just switched this off; without it the button would get no taps.
    image.raycastTarget = true;
    auto& button = image.Owner().AddComponent<engine::Button>();
    // An empty function adds no listener, so a button can be built first and wired later through
    // the returned reference.
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

IconButton IconNumberButton(engine::World& world, engine::Object& parent, std::string name, engine::Rect rect,
                            const std::string& picture, const std::string& icon, engine::Rect iconRect,
                            std::string labelName, engine::Rect labelRect) {
    engine::Button& button = Tappable(parent, std::move(name), rect, picture);
    Picture(button.Owner(), "Icon", iconRect, icon);
    // The text starts empty; the caller fills it in through the returned label.
    engine::Text& label = Label(button.Owner(), std::move(labelName), labelRect, "", 64, colour::kLight);
    label.font = Font(world, "English");
    return {button, label};
}

engine::FontRef Font(engine::World& world, const char* resource) {
    // A font that fails to load tests false here, and the default font takes its place.
    if (engine::FontRef font = world.GetResources().LoadFont(resource)) return font;
    return world.GetResources().DefaultFont();
}

}  // namespace sandtown::layout
