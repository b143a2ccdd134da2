/*
 * Turns a rigid body's velocity into the text of a speed display.
 */
#include "vehicle/SpeedReadout.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/reflect/Reflection.h"

namespace vehicle {

void SpeedReadout::reflect(platform::Reflection& r) {
    r.field("car", car);
    r.field("digits", digits);
}

void SpeedReadout::frame() {
    if (!car || !digits) return;
    // The length drops the direction, so reversing shows a positive number too; 10 m/s gives 36.
    digits->setText(std::to_string(std::lround(glm::length(car->velocity()) * 3.6f)));
}

}  // namespace vehicle
