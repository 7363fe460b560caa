// The game's one palette: warm sand tones, soft greens, mana blue, red and gold accents, and
// one warm dark brown for every outline. Pictures take their colours from here.
#pragma once

#include "content/pictures/color.h"

namespace sandtown::content::art::pal {

// Fully opaque, because Rgb is given no second argument. The drawing code also strokes bare lines
// with it, such as mouths and brows, so a change here recolours more than the edges of filled
// shapes.
inline constexpr Color kInk = Rgb(0x4a3426);        // outlines
inline constexpr Color kInkSoft = Rgb(0x7a5c44);
// The second argument is the opacity: at 0.30 the ground under a figure still shows through its
// shadow.
inline constexpr Color kShadow = Rgb(0x3c2814, 0.30f);
inline constexpr Color kWhite = Rgb(0xffffff);
inline constexpr Color kCream = Rgb(0xfff6e4);
inline constexpr Color kParchment = Rgb(0xf7e7c6);
inline constexpr Color kParchmentDark = Rgb(0xe6cc9c);

// The sand tones step from light to dark, as do the green, mana, red and gold runs below.
// Gradients pair steps of one run, so keep that order of brightness when retuning a tone.
inline constexpr Color kSandLight = Rgb(0xf3ddb0);
inline constexpr Color kSand = Rgb(0xe3c189);
inline constexpr Color kSandDark = Rgb(0xc89b60);
inline constexpr Color kSandDeep = Rgb(0x9c7044);

inline constexpr Color kGrassLight = Rgb(0xc2de8a);
inline constexpr Color kGrass = Rgb(0x9cc96b);
inline constexpr Color kGreen = Rgb(0x6fa652);
inline constexpr Color kGreenDark = Rgb(0x4b7f3e);

inline constexpr Color kManaLight = Rgb(0xc8f1ff);
inline constexpr Color kMana = Rgb(0x4fb8f0);
inline constexpr Color kManaDeep = Rgb(0x2268c4);
inline constexpr Color kManaNight = Rgb(0x173f86);

inline constexpr Color kRedLight = Rgb(0xff9a7e);
inline constexpr Color kRed = Rgb(0xd9483b);
inline constexpr Color kRedDark = Rgb(0x9a2a26);
inline constexpr Color kRedNight = Rgb(0x5e1a1a);

inline constexpr Color kGoldLight = Rgb(0xffe48e);
inline constexpr Color kGold = Rgb(0xf2b43a);
inline constexpr Color kGoldDark = Rgb(0xb7791f);

inline constexpr Color kWood = Rgb(0xa86f45);
inline constexpr Color kWoodDark = Rgb(0x7a4b2e);
inline constexpr Color kStone = Rgb(0xb9ad9d);
inline constexpr Color kStoneDark = Rgb(0x857a6d);
inline constexpr Color kRoofRed = Rgb(0xd0603f);
inline constexpr Color kRoofBlue = Rgb(0x5d8fc7);
inline constexpr Color kRoofGreen = Rgb(0x6d9f4f);
inline constexpr Color kPlum = Rgb(0x8a5aa8);
inline constexpr Color kPlumLight = Rgb(0xc9a2e0);
inline constexpr Color kTeal = Rgb(0x3f9c99);
inline constexpr Color kGrey = Rgb(0xa7a29a);
inline constexpr Color kGreyDark = Rgb(0x6f6a63);

// Shared by several people; others bring a skin tone of their own in people.cpp, while kSkinShade
// paints the nose on all of them.
inline constexpr Color kSkin = Rgb(0xf8d4b4);
inline constexpr Color kSkinShade = Rgb(0xe8b08c);
inline constexpr Color kBlush = Rgb(0xf08a7a);

}  // namespace sandtown::content::art::pal
