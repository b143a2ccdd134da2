/*
 * Derives the motor's pitch from the body's velocity in each frame, while the pedal operations set
 * only its volume.
 */
#include "vehicle/CarSoundNew.h"

#include <glm/geometric.hpp>

#include "platform/reflect/Reflection.h"

namespace vehicle {

void CarSoundNew::reflect(platform::Reflection& r) {
    r.operation("GazBas", this, &CarSoundNew::GazBas);
    r.operation("GazBasNO", this, &CarSoundNew::GazBasNO);
    r.field("Motor", Motor);
    r.field("Ship", Ship);
    r.field("currentSpeed", currentSpeed);
    r.field("pitch", pitch);
}

void CarSoundNew::frame() {
    // The factor turns metres per second into km/h. Without a body the last speed stays.
    if (Ship) currentSpeed = glm::length(Ship->velocity()) * 3.6f;
    pitch = currentSpeed / 75;
    // At 37.5 km/h the pitch is 1.5.
    if (Motor) Motor->setPitch(pitch + 1);
}

void CarSoundNew::GazBas() {
    if (Motor) Motor->setVolume(kGasVolume);
}

void CarSoundNew::GazBasNO() {
    if (Motor) Motor->setVolume(kIdleVolume);
}

}  // namespace vehicle
