#pragma once
#include "scenes/GarageShopContext.h"
#include "scenes/PoliceCarModel.h"

namespace platform {
class Scene;
}

namespace scenes {

// Adds the garage's shops and services below what the garage builder made: the shop scripts and
// their item menus, buy dialogues and padlocks, the not-enough panel, the camber sliders, the
// plate and back-text fields, the garage camera's stations, the daily rewards, the free-coins
// button and the advert scripts. Returns the panel texts the Language script rewrites.
GarageShopTexts buildGarageShops(const GarageShopContext& context);

// The world scene's half of the car look: shows the saved paint, tint, spoiler, sticker set,
// light colour, plate and back text on the world's police car (the car built by
// buildPoliceCarModel). Call it from the world scene builder for the police car that drives.
void attachWorldCarLook(platform::Scene& scene, const PoliceCarParts& car);

}  // namespace scenes
