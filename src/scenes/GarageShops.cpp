#include "scenes/GarageShops.h"

namespace scenes {

GarageShopTexts buildGarageShops(const GarageShopContext&) { return {}; }

void attachWorldCarLook(platform::Scene&, const PoliceCarParts&) {}

}  // namespace scenes
