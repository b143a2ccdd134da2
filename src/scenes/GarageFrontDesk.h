#pragma once
#include "scenes/GarageShopContext.h"

namespace scenes {

// The garage's services beside the shops: the daily reward panel, the "Get Free Coins" button
// that opens it (and the interstitial advert, once loaded), the top banner and the
// cross-promotion buttons. Adds the texts it builds to `texts`.
void buildGarageFrontDesk(const GarageShopContext& context, GarageShopTexts& texts);

}  // namespace scenes
