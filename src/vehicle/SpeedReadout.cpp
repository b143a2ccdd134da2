#include "vehicle/SpeedReadout.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/physics/RaycastVehicle.h"
#include "platform/reflect/Reflection.h"

namespace vehicle {

void SpeedReadout::reflect(platform::Reflection& r) {
    r.field("car", car);
    r.field("digits", digits);
}

void SpeedReadout::frame() {
    if (!car || !digits) return;
    digits->setText(std::to_string(std::lround(glm::length(platform::travelVelocity(*car)) * 3.6f)));
}

}  // namespace vehicle
