// The shop's item page and its character chooser.
#pragma once

#include "engine/object.h"
#include "engine/world.h"

namespace sandtown {

class ShopSceneManager;

// The item counters, the three item slots and the selected slot's texts and button, on a page
// object that covers the canvas.
engine::Object& BuildShopItemPage(engine::World& world, engine::Object& canvas, ShopSceneManager& shop);

// The chooser of the character that drinks the elixir or gets its fatigue refilled, hidden.
void BuildShopCharacterChooser(engine::Object& canvas, ShopSceneManager& shop);

}  // namespace sandtown
