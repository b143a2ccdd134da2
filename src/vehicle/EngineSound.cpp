/*
 * Derives the engine's pitch from the body's speed each frame, while the pedal operations set only
 * the volume.
 */
#include "vehicle/EngineSound.h"

#include <glm/geometric.hpp>

#include "platform/physics/RaycastVehicle.h"
#include "platform/reflect/Reflection.h"

namespace vehicle {

void EngineSound::reflect(platform::Reflection& r) {
    r.operation("GazBas", this, &EngineSound::GazBas);
    r.operation("GazBasNO", this, &EngineSound::GazBasNO);
    r.field("Motor", Motor);
    r.field("Ship", Ship);
    r.field("currentSpeed", currentSpeed);
    r.field("pitch", pitch);
}

void EngineSound::frame() {
    // The factor 3.6 turns m/s into km/h: 20 m/s gives 72, a pitch part of 0.96 and a source pitch
    // of 1.96. Without a body the last speed is kept.
    if (Ship) currentSpeed = glm::length(platform::travelVelocity(*Ship)) * 3.6f;
    pitch = currentSpeed / 75;
    if (Motor) Motor->setPitch(pitch + 1);
}

void EngineSound::GazBas() {
    if (Motor) Motor->setVolume(kGasVolume);
}

void EngineSound::GazBasNO() {
    if (Motor) Motor->setVolume(kIdleVolume);
}

}  // namespace vehicle
