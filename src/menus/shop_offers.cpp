// The shop offers' advert units.
#include "menus/shop_offers.h"

#include "foundation/game_settings.h"

namespace sandtown {

std::string ADSHOP::AdUnitId() const { return GameSettings::Current().shopFatigueAdUnit; }
std::string ADSHOP2Assemble::AdUnitId() const { return GameSettings::Current().shopAssembleAdUnit; }

}  // namespace sandtown
