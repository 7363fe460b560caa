/*
 * Takes the marathon video's ad unit from the current settings.
 */
#include "menus/marathon_offer.h"

#include "foundation/game_settings.h"

namespace sandtown {

std::string AdWatchMarathon::AdUnitId() const { return GameSettings::Current().marathonAdUnit; }

}  // namespace sandtown
