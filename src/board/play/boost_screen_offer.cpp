/*
 * Supplies the advert unit for the boost offer from the current settings.
 */
#include "board/play/boost_screen_offer.h"

#include "foundation/game_settings.h"

namespace sandtown {

std::string BoostScreenAd::AdUnitId() const { return GameSettings::Current().boostScreenAdUnit; }

}  // namespace sandtown
