#include "content/pictures/regions.h"

#include <array>

#include "content/pictures/palette.h"

namespace sandtown::content::art {

const Region& RegionOf(int chapter) {
    static const std::array<Region, 6> regions{{
        // Juna Fields: green meadows over brown soil.
        {Rgb(0xa78652), Rgb(0xc6a874), Rgb(0x7d6038), Rgb(0x9fd3f0), Rgb(0xe9f5dc), Rgb(0x8fc46a), Rgb(0x6fa652),
         pal::kGrass, pal::kRoofRed, pal::kCream},
        // Sanul Mountains: grey-brown rock.
        {Rgb(0x958574), Rgb(0xb3a594), Rgb(0x6c5f52), Rgb(0xa9c6de), Rgb(0xe8e4dc), Rgb(0x9c9a9e), Rgb(0x7e7468),
         Rgb(0xdfe6ea), pal::kRoofBlue, pal::kStone},
        // Dodok Desert: orange sand.
        {Rgb(0xe2a35a), Rgb(0xf2c27f), Rgb(0xb8773a), Rgb(0xf6c889), Rgb(0xfbe8c2), Rgb(0xe9a85f), Rgb(0xd58a45),
         pal::kGreen, pal::kGold, Rgb(0xf1d7ae)},
        // Kipo Tundra: reddish-brown earth.
        {Rgb(0xa5624a), Rgb(0xc0826a), Rgb(0x7a4131), Rgb(0xc9b7c8), Rgb(0xf0dfd2), Rgb(0xb07a66), Rgb(0x8e5a48),
         Rgb(0xe8c79a), Rgb(0xa4403a), Rgb(0xe8d5c0)},
        // Aksul Arctic: icy blue-grey.
        {Rgb(0xa6bfcc), Rgb(0xcbdde6), Rgb(0x7893a3), Rgb(0x8fb6d6), Rgb(0xe6f1f6), Rgb(0xc4d8e4), Rgb(0xe9f2f7),
         pal::kManaLight, pal::kRoofBlue, pal::kWhite},
        // Central Citadel: dark red stone.
        {Rgb(0x80403a), Rgb(0xa35a50), Rgb(0x582825), Rgb(0x6e3a4e), Rgb(0xe7a56f), Rgb(0x8e4a44), Rgb(0x6a302c),
         pal::kGold, pal::kRedDark, Rgb(0xd8b79a)},
    }};
    return regions[(chapter >= 1 && chapter <= 6) ? chapter - 1 : 0];
}

}  // namespace sandtown::content::art
