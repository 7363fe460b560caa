// The game's music: one looping track for the menus, one per region and one for the credits.
#pragma once

#include <span>
#include <string_view>

#include "content/sounds/song.h"

namespace sandtown::content::sounds {

struct Track {
    std::string_view name;
    Song (*compose)();
};

std::span<const Track> Tracks();

}  // namespace sandtown::content::sounds
