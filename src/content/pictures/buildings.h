// Little houses: the board's houses, the stage progress houses and the house icon share them.
#pragma once

#include "content/pictures/canvas.h"

namespace sandtown::content::art {

enum class RoofShape { Gable, Hip, Dome, Cone, Thatch, Flat };
enum class Wall { Plain, Logs, Stones, Bricks };

struct HouseStyle {
    Color wall, roof, door;
    RoofShape roofShape = RoofShape::Gable;
    Wall wallPattern = Wall::Plain;
    float width = 0.62f;   // of the area
    float height = 0.42f;  // wall height, of the area
    bool chimney = false;
    bool roundWindow = false;  // in the gable
    bool flowers = false;
    bool awning = false;
    int windows = 2;
    float doorAt = 0.0f;  // -1 .. 1 across the front
};

// How far a stage's house has been built.
enum class BuildStage { Foundation, HalfBuilt, Finished };

// Draws the house standing on the bottom edge of `area`, with a soft shadow under it.
void DrawHouse(Canvas& c, Box area, const HouseStyle& style, BuildStage stage = BuildStage::Finished);

// The eight houses of the board, in order.
HouseStyle BoardHouse(int index);

}  // namespace sandtown::content::art
