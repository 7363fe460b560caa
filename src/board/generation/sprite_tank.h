// The board pictures of a chapter scene, and the per-cell holder of a stream cell's broken twin.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ui.h"

namespace sandtown {

// Filled in the scene. Stream pieces come in three sets (Top 6, Mid 12, Bot 10), each a blue
// array and a red array of the same size: index i of a set is the blue piece and its broken
// red twin.
class SpriteTank : public engine::Component {
public:
    std::vector<engine::Sprite> BlueTop, BlueMid, BlueBot;
    std::vector<engine::Sprite> RedTop, RedMid, RedBot;
    std::vector<engine::Sprite> House;     // at least 8
    engine::Sprite Monster;
    engine::Sprite Wizard;
    std::vector<engine::Sprite> ManaStone;  // stone cover pieces
};

// On every board cell; a stream cell keeps the picture its cell shows once broken.
class EachPixel : public engine::Component {
public:
    engine::Sprite RedVer;
};

}  // namespace sandtown
