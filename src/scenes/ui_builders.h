// Small helpers that lay out interface elements in the scene builders.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sandtown::layout {

// The engine's names that every builder uses beside these helpers: a builder takes them all
// with `using namespace layout;`.
using engine::Object;
using engine::Rect;

// A child at `rect` with a picture (none: a plain coloured rectangle).
engine::Image& Picture(engine::Object& parent, std::string name, engine::Rect rect, const std::string& picture,
                       engine::Color color = engine::Color::White());

// A child at `rect` with a text element.
engine::Text& Label(engine::Object& parent, std::string name, engine::Rect rect, std::string text, int fontSize,
                    engine::Color color, engine::Text::Align align = engine::Text::Align::Centre);

// A child at `rect` with a picture and a button that runs `onClick`.
engine::Button& Tappable(engine::Object& parent, std::string name, engine::Rect rect, const std::string& picture,
                         std::function<void()> onClick = {});

// The shop's buttons that show a price or a count: an icon at the left and the number beside
// it, in light figures of the English font.
struct IconButton {
    engine::Button& button;
    engine::Text& label;
};
IconButton IconNumberButton(engine::World& world, engine::Object& parent, std::string name, engine::Rect rect,
                            const std::string& picture, const std::string& icon, engine::Rect iconRect,
                            std::string labelName, engine::Rect labelRect);

// A font resource by name (the scenes' own choice of font for fixed texts).
engine::FontRef Font(engine::World& world, const char* resource);

// The colours of the game's interface.
namespace colour {
inline constexpr engine::Color kInk = engine::Color::FromBytes(62, 42, 28);
inline constexpr engine::Color kLight = engine::Color::FromBytes(255, 250, 240);
inline constexpr engine::Color kGold = engine::Color::FromBytes(255, 214, 102);
}  // namespace colour

}  // namespace sandtown::layout
