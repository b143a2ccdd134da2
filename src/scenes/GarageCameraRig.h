#pragma once
#include "scenes/GarageShopContext.h"

namespace garage {
class ZarvoColor;
}

namespace scenes {

// The garage view: the sway ends and station markers of the camera, the four menu animations that
// bring a section's panel in, the car's animator, a showroom spot that keeps facing the car, and
// the bindings of the section tabs, GARAGE and BACK to ZarvoColor's view operations.
void buildGarageCameraRig(const GarageShopContext& c, garage::ZarvoColor& z);

}  // namespace scenes
