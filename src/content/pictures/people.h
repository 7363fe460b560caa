// The cast: how each character looks, and the head, face and clothes that both the full
// figures and the bust portraits are drawn from.
#pragma once

#include "content/pictures/canvas.h"

namespace sandtown::content::art {

enum class Expression { Neutral, Happy, Sad, Angry, Surprised, Thinking, Embarrassed };

enum class Person { Leon, Fabien, Marks, Arkin, Libeka, Jubel, Builder };

struct Look {
    Color skin, hair, eyes, outfit, outfitDark, accent;
};

const Look& LookOf(Person who);

// The head (hair, face, headwear) centred on `centre`, `size` its radius.
void DrawHead(Canvas& c, Person who, Vec2 centre, float size, Expression expression);

// Hair that falls behind the body (drawn before it); nothing for most of the cast.
void DrawHairBehind(Canvas& c, Person who, Vec2 headCentre, float size);

// Neck, shoulders and chest down to the bottom of the canvas, for a bust portrait; the head
// above it has radius `size` about `headCentre`.
void DrawBust(Canvas& c, Person who, Vec2 headCentre, float size);

// The whole standing figure, feet on `floorY`.
void DrawFigure(Canvas& c, Person who, float centreX, float floorY, float headSize);

}  // namespace sandtown::content::art
